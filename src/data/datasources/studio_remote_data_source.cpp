// The creator studio's calls: new profiles and albums as JSON, uploads, releases, resubmissions
// and edits as multipart requests, and the creator's own lists.
#include "data/datasources/studio_remote_data_source.h"

#include "core/errors/app_exception.h"
#include "core/utils/path_segment.h"
#include "data/dtos/json_read.h"
#include "services/api/api_client.h"

#include <variant>

namespace orvane {

using namespace jsonread;

namespace {

// Identifiers go into paths as one segment: a stray "/", "?" or ".." cannot reach another
// endpoint with the user's token.
QString seg(const QString &id) {
    return pathSegment(id);
}

JsonOut str(const QString &s) {
    return JsonOut(s.toStdString());
}

// Treats an absent value and an empty string alike, so that an untouched form field leaves its key
// out of the request instead of sending an empty value.
bool nonEmpty(const std::optional<QString> &s) {
    return s && !s->isEmpty();
}

} // namespace

StudioRemoteDataSource::StudioRemoteDataSource(std::shared_ptr<ApiClient> client)
    : client_(std::move(client)) {}

StudioRemoteDataSource::~StudioRemoteDataSource() = default;

// Name and flags are sent with each profile, while the optional keys appear only when they hold
// something. `in` is taken by value, so the coroutine owns its strings for as long as it runs.
QCoro::Task<ArtistSummaryDto> StudioRemoteDataSource::createArtistProfile(ArtistProfileInput in) {
    JsonOut body = JsonOut::object();
    body["name"] = str(in.name);
    body["is_ai"] = in.isAi;
    body["is_group"] = false;
    body["moderation_status"] = "PENDING";
    // Trimming comes before the emptiness test, so a bio of spaces or line breaks counts as none
    // and its key is left out.
    const QString bio = in.bio.value_or(QString()).trimmed();
    if (!bio.isEmpty())
        body["bio"] = str(bio);
    if (nonEmpty(in.genreId))
        body["genre_id"] = str(*in.genreId);
    if (nonEmpty(in.imageUrl))
        body["image_url"] = str(*in.imageUrl);
    if (nonEmpty(in.coverUrl))
        body["cover_url"] = str(*in.coverUrl);
    const JsonValue answer = co_await client_->post(QStringLiteral("/api/v1/artists/"), body);
    co_return ArtistSummaryDto::fromMap(requireObject(answer, "artist"));
}

QCoro::Task<BandSummaryDto> StudioRemoteDataSource::createBandProfile(BandProfileInput in) {
    JsonOut body = JsonOut::object();
    body["name"] = str(in.name);
    const QString bio = in.bio.value_or(QString()).trimmed();
    if (!bio.isEmpty())
        body["bio"] = str(bio);
    if (nonEmpty(in.genreId))
        body["genre_id"] = str(*in.genreId);
    if (nonEmpty(in.imageUrl))
        body["image_url"] = str(*in.imageUrl);
    if (nonEmpty(in.originCity))
        body["origin_city"] = str(*in.originCity);
    if (nonEmpty(in.originCountry))
        body["origin_country"] = str(*in.originCountry);
    // Tested for presence only: a value that is set is sent as it is, with no range check here.
    if (in.activeFrom)
        body["active_from"] = *in.activeFrom;
    const JsonValue answer = co_await client_->post(QStringLiteral("/api/v1/bands/"), body);
    co_return BandSummaryDto::fromMap(requireObject(answer, "band"));
}

// The band is named by the path and the artist by the body, so only the band id has to pass
// through seg().
QCoro::Task<> StudioRemoteDataSource::addBandMember(BandMemberInput in) {
    JsonOut body = JsonOut::object();
    body["artist_id"] = str(in.artistId);
    if (nonEmpty(in.role))
        body["role"] = str(*in.role);
    co_await client_->post(
        QStringLiteral("/api/v1/bands/") + seg(in.bandId) + QStringLiteral("/members"), body);
}

// Hands back the JSON object itself rather than a DTO, so the caller reads the fields it needs,
// such as the new album's id for submitAlbumTracks.
QCoro::Task<JsonValue> StudioRemoteDataSource::createAlbum(AlbumInput in) {
    JsonOut body = JsonOut::object();
    body["title"] = str(in.title);
    body["artist_id"] = str(in.artistId);
    if (nonEmpty(in.genreId))
        body["genre_id"] = str(*in.genreId);
    if (in.releaseDate)
        body["release_date"] = str(*in.releaseDate);
    if (nonEmpty(in.bandId))
        body["band_id"] = str(*in.bandId);
    const JsonValue answer = co_await client_->post(QStringLiteral("/api/v1/albums/"), body);
    co_return requireObject(answer, "album");
}

// No user id is sent in the path or the query, unlike createPlaylist in the library's data source,
// which puts one in its body. The other three lists here are asked for in the same way.
QCoro::Task<QList<ArtistSummaryDto>> StudioRemoteDataSource::fetchMyArtists() {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/artists/my"));
    co_return readAll<ArtistSummaryDto>(requireListObjects(answer, "my artists"),
                                        &ArtistSummaryDto::fromMap);
}

QCoro::Task<QList<BandSummaryDto>> StudioRemoteDataSource::fetchMyBands() {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/bands/my"));
    co_return readAll<BandSummaryDto>(requireListObjects(answer, "my bands"),
                                      &BandSummaryDto::fromMap);
}

QCoro::Task<QList<TrackDto>> StudioRemoteDataSource::fetchMyTracks() {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/tracks/my"));
    co_return readAll<TrackDto>(requireListObjects(answer, "my tracks"), &TrackDto::fromMap);
}

QCoro::Task<QList<PendingEditDto>> StudioRemoteDataSource::fetchMyPendingEdits() {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/pending-edits/my"));
    co_return readAll<PendingEditDto>(requireListObjects(answer, "pending edits"),
                                      &PendingEditDto::fromMap);
}

// --- multipart ---

namespace {

// HTTP header names are case-insensitive, so "content-type" is found as well as "Content-Type".
// The first match wins, and an absent header gives an empty value.
QByteArray headerValue(const QList<QPair<QByteArray, QByteArray>> &headers,
                       const QByteArray &name) {
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// A file part whose body is read from the file as the request goes out.
MultipartPart filePart(const QString &field, const UploadFile &file) {
    // The content member stays empty because the path stands in for it. Text fields are built the
    // other way round, with bytes and no file name.
    return MultipartPart{field, {}, file.name, file.path};
}

} // namespace

// The one way out for the multipart calls below. A success comes back as a checked JSON object, an
// HTTP error gets a message that names the operation, and other errors pass through. Parts, query
// and control are moved into the request, so the callers must not use them afterwards.
QCoro::Task<JsonValue> StudioRemoteDataSource::_sendMultipart(QString path,
                                                              std::optional<QueryParams> query,
                                                              QList<MultipartPart> parts,
                                                              QString failurePrefix,
                                                              UploadControl control) {
    // Declared outside the try block so that the check of the answer at the end stays out of the
    // handler: a malformed answer is not reported as a failed HTTP request.
    JsonValue answer;
    try {
        answer = co_await client_->postMultipart(std::move(path), std::move(parts),
                                                 std::move(query), std::move(control));
    } catch (const AppException &e) {
        // Errors below 400 are rethrown unchanged, with their own type. What follows relies on an
        // error of 400 or above carrying an HttpResponseCause, so ApiClient has to keep to that
        // pairing.
        if (e.statusCode() < 400)
            throw;
        // The same error, its message naming the operation; the answer stays its cause.
        const auto &response = std::get<HttpResponseCause>(*e.cause());
        // The Content-Type goes along with the raw bytes, as it may say how they are to be
        // decoded.
        const QString body =
            ApiClient::decodeBody(response.body, headerValue(response.headers, "Content-Type"));
        // For an upload answered with 413 the message starts "Upload failed: HTTP 413 — ",
        // followed by the clipped body text. Passing the cause on keeps the full response
        // available to callers.
        throw AppException(failurePrefix + QString::number(response.statusCode) +
                               QStringLiteral(" — ") + clippedText(body),
                           e.cause());
    }
    co_return requireObject(answer, "answer");
}

QCoro::Task<QString> StudioRemoteDataSource::uploadFile(UploadFileInput in) {
    QueryParams query;
    query.append({QStringLiteral("folder"), in.folder});
    query.append({QStringLiteral("min_width"), in.minWidth});
    query.append({QStringLiteral("min_height"), in.minHeight});
    QList<MultipartPart> parts;
    parts.append(filePart(QStringLiteral("file"), in.file));
    const JsonValue answer = co_await _sendMultipart(
        QStringLiteral("/api/v1/storage/upload"), std::move(query), std::move(parts),
        QStringLiteral("Upload failed: HTTP "), std::move(in.control));
    // Only the file name is returned, not the stored path: "covers/2024/a.png" has its last slash
    // at 11, so the result is "a.png". A path without a slash is returned whole, and a missing one
    // gives an empty string.
    QString path = text(answer["path"], "path").value_or(QString());
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        path = path.mid(slash + 1);
    co_return path;
}

QCoro::Task<TrackDto> StudioRemoteDataSource::submitTrackRelease(TrackReleaseInput in) {
    QList<MultipartPart> parts;
    // Adds a UTF-8 text part to `parts`, which it holds by reference. Parts go out in the order of
    // the calls, and all of them have to be made before `parts` is moved into the request.
    auto field = [&](const char *name, const QString &value) {
        parts.append(MultipartPart{QString::fromLatin1(name), value.toUtf8(), std::nullopt});
    };
    field("title", in.title);
    // Form parts carry text, so numbers and flags are written out: a duration of 215 becomes
    // "215", and a flag becomes "true" or "false".
    field("duration", QString::number(in.duration));
    field("artist_id", in.artistId);
    field("is_explicit", in.isExplicit ? QStringLiteral("true") : QStringLiteral("false"));
    if (nonEmpty(in.genreId))
        field("genre_id", *in.genreId);
    if (in.releaseDate)
        field("release_date", *in.releaseDate);
    // Lyrics that are only white space are left out, and others lose their outer blanks but keep
    // inner line breaks.
    const QString lyrics = in.lyrics.value_or(QString()).trimmed();
    if (!lyrics.isEmpty())
        field("lyrics", lyrics);
    if (nonEmpty(in.musicAuthor))
        field("music_author", *in.musicAuthor);
    if (nonEmpty(in.lyricsAuthor))
        field("lyrics_author", *in.lyricsAuthor);
    if (in.cover)
        parts.append(filePart(QStringLiteral("cover_file"), *in.cover));
    // The audio part is added in each case, whereas the cover above is optional.
    parts.append(filePart(QStringLiteral("audio_file"), in.audio));
    const JsonValue answer = co_await _sendMultipart(
        QStringLiteral("/api/v1/tracks/submit"), std::nullopt, std::move(parts),
        QStringLiteral("Submit failed: HTTP "), std::move(in.control));
    // _sendMultipart has already passed the answer through requireObject, so it can be read
    // directly.
    co_return TrackDto::fromMap(answer);
}

QCoro::Task<JsonValue> StudioRemoteDataSource::submitAlbumTracks(AlbumTracksInput in) {
    QList<MultipartPart> parts;
    // The metadata arrives as ready text and is sent unchanged; it is not compared with the number
    // of audio files.
    parts.append(
        MultipartPart{QStringLiteral("tracks_meta"), in.tracksMeta.toUtf8(), std::nullopt});
    if (in.cover)
        parts.append(filePart(QStringLiteral("cover_file"), *in.cover));
    // The files share one field name, so only their order tells them apart besides their file
    // names. Keep the list's order here.
    for (const UploadFile &audio : in.audio)
        parts.append(filePart(QStringLiteral("audio_files"), audio));
    co_return co_await _sendMultipart(
        QStringLiteral("/api/v1/albums/") + seg(in.albumId) + QStringLiteral("/tracks"),
        std::nullopt, std::move(parts), QStringLiteral("Album submit failed: HTTP "),
        std::move(in.control));
}

// Title, explicit flag and lyrics are sent each time, even when empty, so cleared lyrics go out as
// an empty field. This differs from submitTrackRelease, which leaves empty lyrics out.
QCoro::Task<TrackDto> StudioRemoteDataSource::resubmitTrack(TrackResubmitInput in) {
    QList<MultipartPart> parts;
    auto field = [&](const char *name, const QString &value) {
        parts.append(MultipartPart{QString::fromLatin1(name), value.toUtf8(), std::nullopt});
    };
    field("title", in.title);
    // Only presence counts here, so a genre id that is set but empty is still sent, while an unset
    // one leaves the field out.
    if (in.genreId)
        field("genre_id", *in.genreId);
    field("is_explicit", in.isExplicit ? QStringLiteral("true") : QStringLiteral("false"));
    field("lyrics", in.lyrics);
    if (in.cover)
        parts.append(filePart(QStringLiteral("cover_file"), *in.cover));
    // A resubmission may come without new audio or a new cover; then the request simply has no
    // such part.
    if (in.audio)
        parts.append(filePart(QStringLiteral("audio_file"), *in.audio));
    const JsonValue answer = co_await _sendMultipart(
        QStringLiteral("/api/v1/tracks/") + seg(in.trackId) + QStringLiteral("/resubmit"),
        std::nullopt, std::move(parts), QStringLiteral("Resubmit failed: HTTP "),
        std::move(in.control));
    co_return TrackDto::fromMap(answer);
}

QCoro::Task<PendingEditDto> StudioRemoteDataSource::createPendingEdit(PendingEditInput in) {
    QList<MultipartPart> parts;
    parts.append(
        MultipartPart{QStringLiteral("entity_type"), in.entityType.toUtf8(), std::nullopt});
    // The id travels as form content and not in the path, so it needs no seg().
    parts.append(MultipartPart{QStringLiteral("entity_id"), in.entityId.toUtf8(), std::nullopt});
    // A form part holds flat bytes, so the whole set of changes is serialised into this one field.
    parts.append(
        MultipartPart{QStringLiteral("changes_json"), toJsonBytes(in.changes), std::nullopt});
    if (in.image)
        parts.append(filePart(QStringLiteral("image_file"), *in.image));
    const JsonValue answer = co_await _sendMultipart(
        QStringLiteral("/api/v1/pending-edits/"), std::nullopt, std::move(parts),
        QStringLiteral("Failed to create pending edit: HTTP "), std::move(in.control));
    co_return PendingEditDto::fromMap(answer);
}

} // namespace orvane
