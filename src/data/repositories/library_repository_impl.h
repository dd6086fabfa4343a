/*
 * Declares the library's write side over one shared data source. Methods return a task that
 * finishes when the change has gone through or throws a Failure; only createPlaylist yields a
 * value.
 */
#pragma once

#include "domain/repositories/library_repository.h"

#include <memory>

namespace orvane {

// Declared only, since the class holds nothing but a shared_ptr to it.
class LibraryRemoteDataSource;

// Forwards the library's changes to its data source and turns every error into a Failure.
class LibraryRepositoryImpl : public LibraryRepository {
public:
    // The data source must not be null, as the methods use it unchecked.
    explicit LibraryRepositoryImpl(std::shared_ptr<LibraryRemoteDataSource> dataSource);

    const std::shared_ptr<LibraryRemoteDataSource> &dataSource() const { return ds_; }

    QCoro::Task<> likeTrack(QString trackId) override;
    QCoro::Task<> unlikeTrack(QString trackId) override;
    QCoro::Task<> followArtist(QString artistId) override;
    QCoro::Task<> unfollowArtist(QString artistId) override;
    QCoro::Task<> savePlaylist(QString playlistId) override;
    QCoro::Task<> unsavePlaylist(QString playlistId) override;
    QCoro::Task<QString> createPlaylist(QString title, std::optional<QString> description,
                                        bool isPublic) override;
    QCoro::Task<> addTrackToPlaylist(QString playlistId, QString trackId) override;
    QCoro::Task<> removeTrackFromPlaylist(QString playlistId, QString trackId) override;
    QCoro::Task<> reportPlay(QString trackId, int seconds) override;
    QCoro::Task<> recordRecentlyPlayed(QString trackId) override;

private:
    // Shared with each running task, so a change under way can outlive this repository.
    std::shared_ptr<LibraryRemoteDataSource> ds_;
};

} // namespace orvane
