#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace orvane {

class ApiClient;

// The library's writes to the service: likes, follows, saved and own playlists, play reports
// and the listening history. An instance lives as long as one access token and one user id;
// hold it by shared_ptr until a call's task has finished. The lists are read through
// CatalogRemoteDataSource.
class LibraryRemoteDataSource {
public:
    using UserIdGetter = std::function<std::optional<QString>()>;

    LibraryRemoteDataSource(std::shared_ptr<ApiClient> client, UserIdGetter currentUserId);
    ~LibraryRemoteDataSource();
    LibraryRemoteDataSource(const LibraryRemoteDataSource &) = delete;
    LibraryRemoteDataSource &operator=(const LibraryRemoteDataSource &) = delete;

    const std::shared_ptr<ApiClient> &client() const { return client_; }

    QCoro::Task<> likeTrack(QString trackId);
    QCoro::Task<> unlikeTrack(QString trackId);
    QCoro::Task<> followArtist(QString artistId);
    QCoro::Task<> unfollowArtist(QString artistId);
    QCoro::Task<> savePlaylist(QString playlistId);
    QCoro::Task<> unsavePlaylist(QString playlistId);
    QCoro::Task<QString> createPlaylist(QString title, std::optional<QString> description,
                                        bool isPublic);
    QCoro::Task<> addTrackToPlaylist(QString playlistId, QString trackId);
    QCoro::Task<> removeTrackFromPlaylist(QString playlistId, QString trackId);
    // POST /api/v1/tracks/<id>/play?duration=<seconds>; POST /api/v1/recently-played/.
    QCoro::Task<> reportPlay(QString trackId, int seconds);
    QCoro::Task<> recordRecentlyPlayed(QString trackId);

private:
    // The signed-in user's id; throws without one.
    QString requireUserId() const;

    std::shared_ptr<ApiClient> client_;
    UserIdGetter currentUserId_;
};

} // namespace orvane
