#include "presentation/releases/releases_queries.h"

#include "app/app_scope.h"
#include "data/providers/current_repository.h"
#include "domain/repositories/catalog_repository.h"
#include "presentation/releases/release_grouping.h"
#include "presentation/widgets/catalog_format.h"

#include <stdexcept>

namespace orvane {

namespace {

QCoro::Task<QVariant> loadFeed(std::shared_ptr<CatalogRepository> repository) {
    const ReleaseFeed feed = co_await repository->fetchReleaseFeed(24, 40, true);
    co_return QVariant::fromValue(feed);
}

} // namespace

QCoro::Task<QVariant> ReleaseFeedQuery::fetch() {
    return loadFeed(currentRepository());
}

QVariantMap ReleaseFeedQuery::layout() const {
    return layoutAt(feed(), QDateTime::currentDateTime(), CatalogFormat::currentLanguage());
}

QVariantMap ReleaseFeedQuery::layoutAt(const ReleaseFeed &feed, const QDateTime &now,
                                       const QString &language) {
    const ReleaseFeedLayout l = release_grouping::layout(feed, now);
    const QDate today = release_grouping::calendarDay(now);
    QVariantList groups;
    for (const ReleaseGroupData &g : l.groups) {
        QVariantList artistGroups;
        for (const ArtistTrackGroup &a : release_grouping::_groupTracksByArtist(g.tracks)) {
            artistGroups.append(QVariantMap{{QStringLiteral("key"), a.key},
                                            {QStringLiteral("name"), a.name},
                                            {QStringLiteral("imageUrl"), a.imageUrl.value_or("")},
                                            {QStringLiteral("tracks"), qmlview::list(a.tracks)}});
        }
        groups.append(
            QVariantMap{{QStringLiteral("label"), release_grouping::groupLabel(g, today, language)},
                        {QStringLiteral("albums"), qmlview::list(g.albums)},
                        {QStringLiteral("albumCount"), int(g.albums.size())},
                        {QStringLiteral("artistGroups"), artistGroups}});
    }
    return {{QStringLiteral("today"), qmlview::list(l.today)},
            {QStringLiteral("groups"), groups},
            {QStringLiteral("empty"), l.isEmpty()}};
}

} // namespace orvane
