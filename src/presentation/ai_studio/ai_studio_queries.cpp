/*
 * Loads the five studio lists and hands them out typed. Each query's fetch() obtains a repository
 * and passes it to a loader coroutine, which awaits the list and packs it into a QVariant; the
 * typed getter later unpacks that list from value(). The loader and the getter must therefore
 * agree on the element type. Four queries read the studio repository, and the genre query reads
 * the catalog one.
 */
#include "presentation/ai_studio/ai_studio_queries.h"

#include "domain/repositories/catalog_repository.h"
#include "domain/repositories/studio_repository.h"
#include "presentation/ai_studio/ai_studio_controllers.h"

namespace orvane {

namespace {

// The shared_ptr is taken by value, so the coroutine frame itself keeps the repository alive while
// the list is awaited.
QCoro::Task<QVariant> loadMyArtists(std::shared_ptr<StudioRepository> repository) {
    co_return QVariant::fromValue(co_await repository->fetchMyArtists());
}
QCoro::Task<QVariant> loadMyBands(std::shared_ptr<StudioRepository> repository) {
    co_return QVariant::fromValue(co_await repository->fetchMyBands());
}
QCoro::Task<QVariant> loadMyTracks(std::shared_ptr<StudioRepository> repository) {
    co_return QVariant::fromValue(co_await repository->fetchMyTracks());
}
QCoro::Task<QVariant> loadMyPendingEdits(std::shared_ptr<StudioRepository> repository) {
    co_return QVariant::fromValue(co_await repository->fetchMyPendingEdits());
}
QCoro::Task<QVariant> loadGenres(std::shared_ptr<CatalogRepository> repository) {
    co_return QVariant::fromValue(co_await repository->fetchGenres(100));
}

} // namespace

MyArtistsQuery::MyArtistsQuery(QObject *parent)
    : QueryBase(parent) {}
QList<ArtistSummary> MyArtistsQuery::artists() const {
    // Yields an empty list, with no error, when the variant is empty or cannot be converted, so
    // the result alone does not tell "not loaded" from "none".
    return value().value<QList<ArtistSummary>>();
}
QString MyArtistsQuery::key() const {
    return studiokeys::myArtists;
}
QCoro::Task<QVariant> MyArtistsQuery::fetch() {
    return loadMyArtists(requiredScope().studioRepository());
}

MyBandsQuery::MyBandsQuery(QObject *parent)
    : QueryBase(parent) {}
QList<BandSummary> MyBandsQuery::bands() const {
    return value().value<QList<BandSummary>>();
}
QString MyBandsQuery::key() const {
    return studiokeys::myBands;
}
QCoro::Task<QVariant> MyBandsQuery::fetch() {
    return loadMyBands(requiredScope().studioRepository());
}

MyTracksQuery::MyTracksQuery(QObject *parent)
    : QueryBase(parent) {}
QList<Track> MyTracksQuery::tracks() const {
    return value().value<QList<Track>>();
}
QString MyTracksQuery::key() const {
    return studiokeys::myTracks;
}
QCoro::Task<QVariant> MyTracksQuery::fetch() {
    return loadMyTracks(requiredScope().studioRepository());
}

MyPendingEditsQuery::MyPendingEditsQuery(QObject *parent)
    : QueryBase(parent) {}
QList<PendingEdit> MyPendingEditsQuery::edits() const {
    return value().value<QList<PendingEdit>>();
}
QString MyPendingEditsQuery::key() const {
    return studiokeys::myPendingEdits;
}
QCoro::Task<QVariant> MyPendingEditsQuery::fetch() {
    return loadMyPendingEdits(requiredScope().studioRepository());
}

LaunchpadGenresQuery::LaunchpadGenresQuery(QObject *parent)
    : QueryBase(parent) {}
QList<Genre> LaunchpadGenresQuery::genres() const {
    return value().value<QList<Genre>>();
}
QString LaunchpadGenresQuery::key() const {
    return studiokeys::launchpadGenres;
}
// None of the fetch() bodies is a coroutine: the repository is looked up at once in the caller,
// and only the loader can suspend, holding no pointer to the query.
QCoro::Task<QVariant> LaunchpadGenresQuery::fetch() {
    return loadGenres(catalogRepository());
}

} // namespace orvane
