#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace orvane {

// The signed-in user's library changes: likes, follows, saved and own playlists, and what was
// played. The lists themselves are read through CatalogRepository. Errors arrive as Failure
// (NetworkFailure, RefusedFailure, UnknownFailure, InvalidIdFailure).
class LibraryRepository {
public:
    virtual ~LibraryRepository() = default;

    virtual QCoro::Task<> likeTrack(QString trackId) = 0;
    virtual QCoro::Task<> unlikeTrack(QString trackId) = 0;
    virtual QCoro::Task<> followArtist(QString artistId) = 0;
    virtual QCoro::Task<> unfollowArtist(QString artistId) = 0;
    virtual QCoro::Task<> savePlaylist(QString playlistId) = 0;
    virtual QCoro::Task<> unsavePlaylist(QString playlistId) = 0;
    // Answers the new playlist's identifier.
    virtual QCoro::Task<QString> createPlaylist(QString title, std::optional<QString> description,
                                                bool isPublic) = 0;
    virtual QCoro::Task<> addTrackToPlaylist(QString playlistId, QString trackId) = 0;
    virtual QCoro::Task<> removeTrackFromPlaylist(QString playlistId, QString trackId) = 0;
    // A play of `seconds` counted seconds; the history of the signed-in user.
    virtual QCoro::Task<> reportPlay(QString trackId, int seconds) = 0;
    virtual QCoro::Task<> recordRecentlyPlayed(QString trackId) = 0;
};

} // namespace orvane
