/*
 * Loads the lists of the home and browse pages. Each fetch() hands the current repository to a
 * coroutine, which awaits a single repository call and returns the answer as a QVariant. Track
 * lists pass through HomeRules on the way, so they can come out shorter than the number requested.
 */
#include "presentation/home/home_queries.h"

#include "core/async/query_scope.h"
#include "domain/repositories/catalog_repository.h"
#include "presentation/home/home_rules.h"

#include <stdexcept>

namespace orvane {

namespace {

// Free coroutines: they own copies of everything they use.
QCoro::Task<QVariant> loadReleasedTrending(std::shared_ptr<CatalogRepository> repository,
                                           int limit) {
    // The limit counts tracks before the filter: if 3 of 100 fetched tracks are unreleased, 97 are
    // returned and no others are requested in their place. The clock is read after the await, so
    // release is judged when the answer arrives, not when the request starts.
    const QList<Track> tracks = co_await repository->fetchTrendingTracks(limit);
    co_return QVariant::fromValue(HomeRules::releasedOnly(tracks, QDateTime::currentDateTime()));
}

QCoro::Task<QVariant> loadAiArtists(std::shared_ptr<CatalogRepository> repository, int limit) {
    const QList<ArtistSummary> artists = co_await repository->fetchAiArtists(limit);
    // The packed type has to match the one artists() asks for, because QVariant::value() yields an
    // empty list when it cannot convert.
    co_return QVariant::fromValue(artists);
}

QCoro::Task<QVariant> loadGenres(std::shared_ptr<CatalogRepository> repository, int limit) {
    const QList<Genre> list = co_await repository->fetchGenres(limit);
    co_return QVariant::fromValue(list);
}

QCoro::Task<QVariant> loadReleases(std::shared_ptr<CatalogRepository> repository) {
    const ReleaseFeed feed = co_await repository->fetchReleaseFeed(12, 20);
    co_return QVariant::fromValue(feed);
}

QCoro::Task<QVariant> loadContinueListening(std::shared_ptr<CatalogRepository> repository) {
    // Twelve entries are requested for at most 4 tracks, which leaves room for repeats and
    // unreleased tracks. Twelve plays of only 3 different tracks still give 3.
    const QList<RecentlyPlayedEntry> history = co_await repository->fetchRecentlyPlayed(12);
    co_return QVariant::fromValue(
        HomeRules::continueListening(history, QDateTime::currentDateTime()));
}

QCoro::Task<QVariant> loadMadeForYou(std::shared_ptr<CatalogRepository> repository) {
    const QList<Track> tracks = co_await repository->fetchMadeForYou(10);
    co_return QVariant::fromValue(HomeRules::releasedOnly(tracks, QDateTime::currentDateTime()));
}

QCoro::Task<QVariant> loadPlatformPlaylists(std::shared_ptr<CatalogRepository> repository) {
    const QList<PlaylistSummary> list = co_await repository->fetchPlatformPlaylists(100);
    co_return QVariant::fromValue(list);
}

} // namespace

QCoro::Task<QVariant> TrendingTracksAllQuery::fetch() {
    return loadReleasedTrending(catalogRepository(), 100);
}

AiArtistsQuery::AiArtistsQuery(QObject *parent)
    : QueryBase(parent)
    , model_(this, "artist")
    , solo_(this, "artist", [](const QVariant &value) {
        // Derived from the same 8 fetched artists as model_, without a second request: if 2 of
        // them are groups, this list has 6 rows.
        return HomeRules::soloArtists(QueryListModel<ArtistSummary>::readList(value), kSoloLimit);
    }) {}

QCoro::Task<QVariant> AiArtistsQuery::fetch() {
    return loadAiArtists(catalogRepository(), 8);
}

QCoro::Task<QVariant> AiArtistsAllQuery::fetch() {
    return loadAiArtists(catalogRepository(), 100);
}

QCoro::Task<QVariant> GenresQuery::fetch() {
    return loadGenres(catalogRepository(), 12);
}

// The model needs two functions here because the value is a whole feed, not a list: one takes the
// albums out of it, the other finds a row's id, which sits inside the nested album.
RecentReleasesQuery::RecentReleasesQuery(QObject *parent)
    : QueryBase(parent)
    , albums_(
          this, "release", [](const QVariant &value) { return value.value<ReleaseFeed>().albums; },
          [](const AlbumRelease &r) { return r.album.id; }) {}

QCoro::Task<QVariant> RecentReleasesQuery::fetch() {
    return loadReleases(catalogRepository());
}

// Without a scope the id is empty, which makes ready() false just as for a guest.
QString ContinueListeningQuery::userId() const {
    QueryScope *s = scope();
    return s ? s->userId() : QString();
}

QCoro::Task<QVariant> ContinueListeningQuery::fetch() {
    return loadContinueListening(catalogRepository());
}

QCoro::Task<QVariant> MadeForYouQuery::fetch() {
    return loadMadeForYou(catalogRepository());
}

QCoro::Task<QVariant> PlatformPlaylistsAllQuery::fetch() {
    return loadPlatformPlaylists(catalogRepository());
}

} // namespace orvane
