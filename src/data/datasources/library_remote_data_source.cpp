// The library's writes: likes, follows, saved and own playlists, play reports and the
// listening history.
#include "data/datasources/library_remote_data_source.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure.h"
#include "core/utils/path_segment.h"
#include "data/dtos/json_read.h"
#include "services/api/api_client.h"

namespace orvane {

using namespace jsonread;

namespace {

// Identifiers go into paths as one segment: a stray "/", "?" or ".." cannot reach another
// endpoint with the user's token.
QString seg(const QString &id) {
    return pathSegment(id);
}

// An id sent in a body names one resource as much as one in a path.
JsonOut idValue(const QString &id) {
    // The check runs while the body is being built, so an unusable id stops the call before a
    // request goes out. The callers are coroutines, so the failure reaches whoever awaits their
    // task.
    if (!isUsableId(id))
        throw InvalidIdFailure(id);
    return JsonOut(id.toStdString());
}

// toStdString() gives UTF-8, so titles and descriptions outside ASCII keep their characters.
JsonOut str(const QString &s) {
    return JsonOut(s.toStdString());
}

} // namespace

LibraryRemoteDataSource::LibraryRemoteDataSource(std::shared_ptr<ApiClient> client,
                                                 UserIdGetter currentUserId)
    : client_(std::move(client))
    , currentUserId_(std::move(currentUserId)) {}

LibraryRemoteDataSource::~LibraryRemoteDataSource() = default;

QString LibraryRemoteDataSource::requireUserId() const {
    // An unset getter counts as no user; calling an empty std::function would throw
    // std::bad_function_call instead of the exception below.
    const std::optional<QString> id = currentUserId_ ? currentUserId_() : std::nullopt;
    if (!id || id->isEmpty())
        throw AppException(QStringLiteral("User not authenticated"));
    return *id;
}

// The id is taken by value so that the coroutine frame owns it while the request is pending; a
// reference could outlive the caller's string. The body is a local for the same reason. The other
// writes follow this pattern.
QCoro::Task<> LibraryRemoteDataSource::likeTrack(QString trackId) {
    JsonOut body = JsonOut::object();
    body["track_id"] = idValue(trackId);
    co_await client_->post(QStringLiteral("/api/v1/likes/tracks"), body);
}

QCoro::Task<> LibraryRemoteDataSource::unlikeTrack(QString trackId) {
    co_await client_->del(QStringLiteral("/api/v1/likes/tracks/") + seg(trackId));
}

QCoro::Task<> LibraryRemoteDataSource::followArtist(QString artistId) {
    JsonOut body = JsonOut::object();
    body["artist_id"] = idValue(artistId);
    co_await client_->post(QStringLiteral("/api/v1/follows/artists"), body);
}

QCoro::Task<> LibraryRemoteDataSource::unfollowArtist(QString artistId) {
    co_await client_->del(QStringLiteral("/api/v1/follows/artists/") + seg(artistId));
}

QCoro::Task<> LibraryRemoteDataSource::savePlaylist(QString playlistId) {
    JsonOut body = JsonOut::object();
    body["playlist_id"] = idValue(playlistId);
    co_await client_->post(QStringLiteral("/api/v1/likes/playlists"), body);
}

QCoro::Task<> LibraryRemoteDataSource::unsavePlaylist(QString playlistId) {
    co_await client_->del(QStringLiteral("/api/v1/likes/playlists/") + seg(playlistId));
}

QCoro::Task<QString> LibraryRemoteDataSource::createPlaylist(QString title,
                                                             std::optional<QString> description,
                                                             bool isPublic) {
    // Read before the first co_await, so without a signed-in user nothing is sent.
    const QString userId = requireUserId();
    JsonOut body = JsonOut::object();
    body["title"] = str(title);
    // A missing description is sent as an explicit null, while an empty one is sent as an empty
    // string; the key is present either way.
    body["description"] = description ? str(*description) : JsonOut(nullptr);
    body["is_public"] = isPublic;
    body["user_id"] = str(userId);
    const JsonValue answer = co_await client_->post(QStringLiteral("/api/v1/playlists/"), body);
    // An answer without a readable id gives an empty string rather than an error, so the caller
    // has to test the result before using it as a playlist id.
    co_return any(answer["id"]).value_or(QString());
}

QCoro::Task<> LibraryRemoteDataSource::addTrackToPlaylist(QString playlistId, QString trackId) {
    JsonOut body = JsonOut::object();
    // The playlist id goes out twice, here in the body and again as a path segment below.
    body["playlist_id"] = idValue(playlistId);
    body["track_id"] = idValue(trackId);
    // The position is the same for each added track; the playlist's present length is not looked
    // up.
    body["position"] = 0;
    co_await client_->post(
        QStringLiteral("/api/v1/playlists/") + seg(playlistId) + QStringLiteral("/tracks"), body);
}

QCoro::Task<> LibraryRemoteDataSource::removeTrackFromPlaylist(QString playlistId,
                                                               QString trackId) {
    // Each id is made a segment on its own and the slashes are added around them, so the path
    // keeps its shape. Plain ids p1 and t9 give /api/v1/playlists/p1/tracks/t9.
    co_await client_->del(QStringLiteral("/api/v1/playlists/") + seg(playlistId) +
                          QStringLiteral("/tracks/") + seg(trackId));
}

QCoro::Task<> LibraryRemoteDataSource::reportPlay(QString trackId, int seconds) {
    // The duration travels in the query and no body is passed. It is written as given, in whole
    // seconds: 95 ends the path with ?duration=95.
    co_await client_->post(QStringLiteral("/api/v1/tracks/") + seg(trackId) +
                           QStringLiteral("/play?duration=") + QString::number(seconds));
}

QCoro::Task<> LibraryRemoteDataSource::recordRecentlyPlayed(QString trackId) {
    JsonOut body = JsonOut::object();
    body["track_id"] = idValue(trackId);
    co_await client_->post(QStringLiteral("/api/v1/recently-played/"), body);
}

} // namespace orvane
