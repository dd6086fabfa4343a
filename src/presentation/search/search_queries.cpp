/*
 * Turns a search text into a catalog request and the answer into a list of records for QML. Each
 * fetch() only starts one of the free coroutines, handing it the repository pointer and the
 * current text by value, so the coroutine touches no member of the query while it is suspended.
 * setQuery stores a new text before announcing it, so whatever runs next reads the new one.
 */
#include "presentation/search/search_queries.h"

#include "domain/repositories/catalog_repository.h"

#include <stdexcept>

namespace orvane {

namespace {

// Free coroutines: they own copies of everything they use. The value is a list of records
// (a QVariantList), ready for QML.
QCoro::Task<QVariant> tracks(std::shared_ptr<CatalogRepository> repository, QString query) {
    // The parameters live in the coroutine's own frame, so a setQuery during this wait cannot
    // change the text being searched.
    const QList<Track> found = co_await repository->searchTracks(query, SearchQueryBase::kLimit);
    co_return qmlview::list(found);
}

QCoro::Task<QVariant> artists(std::shared_ptr<CatalogRepository> repository, QString query) {
    const QList<ArtistSummary> found =
        co_await repository->searchArtists(query, SearchQueryBase::kLimit);
    co_return qmlview::list(found);
}

QCoro::Task<QVariant> albums(std::shared_ptr<CatalogRepository> repository, QString query) {
    const QList<AlbumSummary> found =
        co_await repository->searchAlbums(query, SearchQueryBase::kLimit);
    co_return qmlview::list(found);
}

QCoro::Task<QVariant> bands(std::shared_ptr<CatalogRepository> repository, QString query) {
    const QList<BandSummary> found =
        co_await repository->searchBands(query, SearchQueryBase::kLimit);
    co_return qmlview::list(found);
}

QCoro::Task<QVariant> playlists(std::shared_ptr<CatalogRepository> repository, QString query) {
    const QList<PlaylistSummary> found =
        co_await repository->searchPlaylists(query, SearchQueryBase::kLimit);
    co_return qmlview::list(found);
}

} // namespace

void SearchQueryBase::setQuery(const QString &query) {
    // Compared untrimmed: "abba" and "abba " count as different texts here, though the repository
    // trims both to the same search.
    if (query == query_)
        return;
    query_ = query;
    emit queryChanged();
    // Comes after query_ is stored, since fetch() copies the text from there.
    parametersChanged();
}

QCoro::Task<QVariant> SearchTracksQuery::fetch() {
    return tracks(catalogRepository(), query_);
}

QCoro::Task<QVariant> SearchArtistsQuery::fetch() {
    return artists(catalogRepository(), query_);
}

QCoro::Task<QVariant> SearchAlbumsQuery::fetch() {
    return albums(catalogRepository(), query_);
}

QCoro::Task<QVariant> SearchBandsQuery::fetch() {
    return bands(catalogRepository(), query_);
}

QCoro::Task<QVariant> SearchPlaylistsQuery::fetch() {
    return playlists(catalogRepository(), query_);
}

} // namespace orvane
