#pragma once

#include "core/async/query_base.h"
#include "core/models/gadget_list_model.h"

#include <QVariantList>
#include <functional>

namespace orvane {

// A query's list value as a model owned by the query: it follows each new value row by row
// and keeps the last list while a reload runs (views decide what to show while loading). By
// default the value is read as a QList<T> or as a list of records.
template <typename T>
class QueryListModel : public GadgetListModel<T> {
public:
    using Read = std::function<QList<T>(const QVariant &)>;
    using IdOf = typename GadgetListModel<T>::IdOf;

    QueryListModel(QueryBase *query, QByteArray recordRole, Read read = {}, IdOf idOf = {})
        : GadgetListModel<T>(std::move(recordRole), std::move(idOf), query)
        , read_(read ? std::move(read) : Read(&readList)) {
        QObject::connect(query, &QueryBase::changed, this, [this, query] {
            if (query->hasValue())
                this->setItems(read_(query->value()));
        });
    }

    static QList<T> readList(const QVariant &value) {
        if (value.metaType() == QMetaType::fromType<QList<T>>())
            return value.value<QList<T>>();
        QList<T> out;
        for (const QVariant &v : value.toList()) {
            if (v.metaType() == QMetaType::fromType<T>())
                out.append(v.value<T>());
        }
        return out;
    }

private:
    Read read_;
};

} // namespace orvane
