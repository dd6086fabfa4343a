/*
 * Passes each change to the library straight to the data source and lets surfaceVoid, or surface
 * where a value comes back, turn errors into Failures. The methods are not coroutines: the request
 * starts with the call, and the returned task holds its own share of ds_. Nothing is retried or
 * cached here, and a denial is an error like the others, with no quiet fallback.
 */
#include "data/repositories/library_repository_impl.h"

#include "data/datasources/library_remote_data_source.h"
#include "data/repositories/repository_tasks.h"

namespace orvane {

using namespace repository;

LibraryRepositoryImpl::LibraryRepositoryImpl(std::shared_ptr<LibraryRemoteDataSource> dataSource)
    : ds_(std::move(dataSource)) {}

// The id goes on unchecked, as in the methods below, so an empty one reaches the data source as it
// is.
QCoro::Task<> LibraryRepositoryImpl::likeTrack(QString trackId) {
    return surfaceVoid(ds_, ds_->likeTrack(trackId));
}
QCoro::Task<> LibraryRepositoryImpl::unlikeTrack(QString trackId) {
    return surfaceVoid(ds_, ds_->unlikeTrack(trackId));
}
QCoro::Task<> LibraryRepositoryImpl::followArtist(QString artistId) {
    return surfaceVoid(ds_, ds_->followArtist(artistId));
}
QCoro::Task<> LibraryRepositoryImpl::unfollowArtist(QString artistId) {
    return surfaceVoid(ds_, ds_->unfollowArtist(artistId));
}
QCoro::Task<> LibraryRepositoryImpl::savePlaylist(QString playlistId) {
    return surfaceVoid(ds_, ds_->savePlaylist(playlistId));
}
QCoro::Task<> LibraryRepositoryImpl::unsavePlaylist(QString playlistId) {
    return surfaceVoid(ds_, ds_->unsavePlaylist(playlistId));
}
QCoro::Task<QString> LibraryRepositoryImpl::createPlaylist(QString title,
                                                           std::optional<QString> description,
                                                           bool isPublic) {
    // The data source answers with a QString that is passed on unchanged, hence the conversion
    // that returns its argument.
    return surface<QString>(ds_, ds_->createPlaylist(title, description, isPublic),
                            [](const QString &id) { return id; });
}
QCoro::Task<> LibraryRepositoryImpl::addTrackToPlaylist(QString playlistId, QString trackId) {
    return surfaceVoid(ds_, ds_->addTrackToPlaylist(playlistId, trackId));
}
QCoro::Task<> LibraryRepositoryImpl::removeTrackFromPlaylist(QString playlistId, QString trackId) {
    return surfaceVoid(ds_, ds_->removeTrackFromPlaylist(playlistId, trackId));
}
QCoro::Task<> LibraryRepositoryImpl::reportPlay(QString trackId, int seconds) {
    return surfaceVoid(ds_, ds_->reportPlay(trackId, seconds));
}
// Independent of reportPlay: neither call makes the other, so a caller that wants both has to make
// both.
QCoro::Task<> LibraryRepositoryImpl::recordRecentlyPlayed(QString trackId) {
    return surfaceVoid(ds_, ds_->recordRecentlyPlayed(trackId));
}

} // namespace orvane
