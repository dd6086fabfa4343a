#pragma once

#include "domain/entities/library.h"
#include "presentation/library/library_state_controller.h"

#include <QCoroTask>
#include <QList>

namespace orvane {

// The listening history shown by the recent page: loaded at creation and on refresh(), newest
// first. It is not told about new plays; AppScope has it follow the session (followSession).
class RecentlyPlayedController : public LibraryListController<RecentlyPlayedEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The history belongs to AppScope")
    Q_PROPERTY(QVariantList tracks READ tracksVariant NOTIFY stateChanged)

public:
    static constexpr int kDefaultLimit = 50;

    explicit RecentlyPlayedController(RepositoryGetter repository, QObject *parent = nullptr);

    QVariantList tracksVariant() const;

    void refresh() override { refreshWithLimit(kDefaultLimit); }
    Q_INVOKABLE void refreshWithLimit(int limit);

private:
    QCoro::Task<QList<RecentlyPlayedEntry>> fetch(CatalogRepository &repository) override;

    int limit_ = kDefaultLimit;
};

} // namespace orvane
