#pragma once

#include "presentation/track/track_rules.h"
#include "presentation/widgets/catalog_list_models.h"

#include <QtQml/qqmlregistration.h>

namespace orvane {

// The track page's performers (TrackRules.performers) as rows: when the band's members arrive
// and the lead member joins the list, the tiles already shown stay as they are. The whole
// record is the role "performer".
class TrackPerformerListModel : public SourcedListModel<TrackPerformer> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit TrackPerformerListModel(QObject *parent = nullptr)
        : SourcedListModel("performer", parent) {}
    void setSource(const QVariantList &list) {
        assignSource(list);
        emit sourceChanged();
    }

signals:
    void sourceChanged();
};

} // namespace orvane
