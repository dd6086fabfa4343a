/*
 * Fetches the release feed and shapes it for QML in two ways: list models that syncRows() refills
 * when the query changes, and a nested map that layout() computes on request. Both go through
 * release_grouping::layout(), so they follow the same day rules. Today and the language are read
 * when the shape is built, not when the feed was fetched; groupRowsAt() and layoutAt() take them
 * from the caller instead.
 */
#include "presentation/releases/releases_queries.h"

#include "domain/repositories/catalog_repository.h"
#include "presentation/releases/release_grouping.h"
#include "presentation/widgets/catalog_format.h"

#include <stdexcept>

namespace orvane {

namespace {

// The coroutine shares ownership of the repository, which therefore outlives the wait.
QCoro::Task<QVariant> loadFeed(std::shared_ptr<CatalogRepository> repository) {
    const ReleaseFeed feed = co_await repository->fetchReleaseFeed(24, 40, true);
    co_return QVariant::fromValue(feed);
}

// Makes one row per day group: albums stay a flat list with their count, while tracks are split
// again by artist. A missing artist image becomes an empty string.
QList<ReleaseGroupRow> groupRows(const ReleaseFeedLayout &l, const QDate &today,
                                 const QString &language) {
    QList<ReleaseGroupRow> rows;
    for (const ReleaseGroupData &g : l.groups) {
        QVariantList artists;
        for (const ArtistTrackGroup &a : release_grouping::_groupTracksByArtist(g.tracks)) {
            artists.append(QVariant::fromValue(ReleaseArtistRow{
                a.key, a.name, a.imageUrl.value_or(QString()), qmlview::list(a.tracks)}));
        }
        rows.append({release_grouping::groupLabel(g, today, language), qmlview::list(g.albums),
                     int(g.albums.size()), artists});
    }
    return rows;
}

} // namespace

ReleaseFeedQuery::ReleaseFeedQuery(QObject *parent)
    : QueryBase(parent)
    , today_("track", {}, this)
    , groups_(
          "group", [](const ReleaseGroupRow &g) { return g.label; }, this) {
    connect(this, &QueryBase::changed, this, &ReleaseFeedQuery::syncRows);
}

void ReleaseFeedQuery::syncRows() {
    // Without a value the rows already shown are left as they are, not cleared.
    if (!hasValue())
        return;
    // One reading serves both the layout and the labels; two readings on either side of midnight
    // could group by one day and label by the next.
    const QDateTime now = QDateTime::currentDateTime();
    const ReleaseFeedLayout l = release_grouping::layout(feed(), now);
    today_.setItems(l.today);
    groups_.setItems(
        groupRows(l, release_grouping::calendarDay(now), CatalogFormat::currentLanguage()));
}

QList<ReleaseGroupRow> ReleaseFeedQuery::groupRowsAt(const ReleaseFeed &feed, const QDateTime &now,
                                                     const QString &language) {
    return groupRows(release_grouping::layout(feed, now), release_grouping::calendarDay(now),
                     language);
}

QCoro::Task<QVariant> ReleaseFeedQuery::fetch() {
    return loadFeed(catalogRepository());
}

// Reads the clock on each call, so after midnight it can differ from the models, which keep the
// day of their last syncRows().
QVariantMap ReleaseFeedQuery::layout() const {
    return layoutAt(feed(), QDateTime::currentDateTime(), CatalogFormat::currentLanguage());
}

// Gives the same groups as groupRows(), as maps with named entries. A feed with just one album for
// tomorrow yields an empty "today", one group with albumCount 1 and no artistGroups, and "empty"
// false.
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
