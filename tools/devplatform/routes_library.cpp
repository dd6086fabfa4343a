/*
 * Registers the HTTP handlers for a user's library: liked tracks, followed artists, saved and own
 * playlists, listening history and play counts. Each handler parses ids or a JSON body, checks
 * that the target exists and is visible or owned, runs SQL through the platform's database, and
 * writes JSON. State lives in the database, so the handlers share nothing but the Platform
 * reference. The checks come before the writes and report failure by throwing HttpError, so a
 * refused request changes no rows.
 */
#include "platform.h"
#include "records.h"

namespace orvane::platform {

namespace {

// Throws 404 unless the track is approved or belongs to the given user. An unapproved track of
// someone else gets the same 404 as an unknown id. Handlers call it before they write, so it acts
// as a guard and returns nothing.
void requireTrack(Platform &p, qint64 trackId, qint64 userId) {
    if (!p.db().exists(QStringLiteral("SELECT 1 FROM tracks WHERE id = ? AND "
                                      "(moderation_status = 'APPROVED' OR owner_id = ?)"),
                       {trackId, userId}))
        throw HttpError(404, QStringLiteral("Track not found"));
}

// Public playlists, the platform's, and the caller's own.
QString playlistVisible(qint64 userId) {
    // The outer parentheses matter because callers join this text to other conditions with AND;
    // without them the OR arms would escape those conditions. The id is spliced in as a number, so
    // user 7 yields "p.user_id = 7" and adds no placeholder to bind. The surrounding query must
    // alias playlists as p.
    return QStringLiteral("(p.is_public = 1 OR p.is_platform = 1 OR p.user_id = %1)").arg(userId);
}

// Parses the path id and returns it only if the playlist belongs to the caller, so handlers can
// use the result directly in their writes. An unknown id gives 404, and a playlist with another
// owner gives 403.
qint64 ownedPlaylist(Platform &p, const QString &idText, qint64 userId) {
    const qint64 id = parseId(idText);
    QSqlQuery q = p.db().exec(QStringLiteral("SELECT user_id FROM playlists WHERE id = ?"), {id});
    if (!q.next())
        throw HttpError(404, QStringLiteral("Playlist not found"));
    // A NULL owner reads as 0 through toLongLong, so the null test comes first to keep an
    // ownerless playlist from matching on that number.
    if (q.value(0).isNull() || q.value(0).toLongLong() != userId)
        throw HttpError(403, QStringLiteral("Only the owner can change this playlist"));
    return id;
}

// Shared reply for changes that have no data to return; callers pass 201 when something was added.
Response ok(int status = 200) {
    return Response::json(R"({"detail":"OK"})", status);
}

} // namespace

// The handlers capture p by reference, so the Platform must outlive them. Routes with Access::User
// dereference req.userId directly and depend on the router having set it. Public routes use
// value_or(0) instead, so changing a route from User to Public also means changing how it reads
// the user id.
void registerLibraryRoutes(Platform &p) {
    Router &r = p.router();

    // Liked tracks come wrapped under "items".
    r.add("GET", QStringLiteral("/api/v1/likes/tracks"), Access::User, [&p](Request &req) {
        // Likes with the same created_at are ordered by rowid, so the later insert still comes
        // first and the order stays stable.
        QSqlQuery q = p.db().exec(QStringLiteral("SELECT track_id, created_at FROM track_likes "
                                                 "WHERE user_id = ? ORDER BY created_at DESC, "
                                                 "rowid DESC"),
                                  {*req.userId});
        JsonWriter w;
        w.beginObject().key("items").beginArray();
        // Key style and id type alternate with the position in the list, not with the track. For
        // three likes, items 0 and 2 carry "track_id" as a number with "created_at", while item 1
        // carries "trackId" as a string with "createdAt".
        for (int i = 0; q.next(); ++i) {
            w.beginObject();
            if (i % 2)
                w.field("trackId", q.value(0).toString()).field("createdAt", q.value(1).toString());
            else
                w.field("track_id", q.value(0).toLongLong())
                    .field("created_at", q.value(1).toString());
            w.endObject();
        }
        w.endArray().endObject();
        return Response::json(w.take());
    });
    r.add("POST", QStringLiteral("/api/v1/likes/tracks"), Access::User, [&p](Request &req) {
        const qint64 track = requireId(jsonBody(req), QStringLiteral("track_id"));
        requireTrack(p, track, *req.userId);
        // Taken once so that the insert and the reply use the same timestamp.
        const QString now = isoNow();
        p.db().exec(QStringLiteral("INSERT OR IGNORE INTO track_likes (user_id, track_id, "
                                   "created_at) VALUES (?, ?, ?)"),
                    {*req.userId, track, now});
        JsonWriter w;
        w.beginObject().field("track_id", track).field("created_at", now).endObject();
        return Response::json(w.take(), 201);
    });
    r.add("DELETE", QStringLiteral("/api/v1/likes/tracks/{}"), Access::User, [&p](Request &req) {
        const qint64 track = parseId(req.params[0]);
        requireTrack(p, track, *req.userId);
        // The number of deleted rows is not checked, so removing a like that was never there still
        // answers OK.
        p.db().exec(QStringLiteral("DELETE FROM track_likes WHERE user_id = ? AND track_id = ?"),
                    {*req.userId, track});
        return ok();
    });

    // Followed artists come wrapped under "data", each with its artist object.
    r.add("GET", QStringLiteral("/api/v1/follows/artists"), Access::User, [&p](Request &req) {
        QSqlQuery f = p.db().exec(QStringLiteral("SELECT artist_id, created_at FROM artist_follows "
                                                 "WHERE user_id = ? ORDER BY created_at DESC, "
                                                 "rowid DESC"),
                                  {*req.userId});
        // The follows are read in full before the loop below starts a separate artist query for
        // each of them.
        QList<QPair<qint64, QString>> follows;
        while (f.next())
            follows.append({f.value(0).toLongLong(), f.value(1).toString()});
        JsonWriter w;
        const WireOptions o{p.baseUrl(), false, false};
        w.beginObject().key("data").beginArray();
        for (qsizetype i = 0; i < follows.size(); ++i) {
            // The select constant has to end in whitespace, since WHERE is appended to it
            // directly. No approval filter applies here, so a followed artist is listed whatever
            // its moderation status.
            QSqlQuery a =
                p.db().exec(kArtistSelect + QStringLiteral("WHERE ar.id = ?"), {follows[i].first});
            w.beginObject();
            if (a.next()) {
                w.key("artist");
                writeArtist(w, a, o);
            } else {
                // With no artist row left for the follow, the element carries the bare id in place
                // of the artist object, and the list keeps its length.
                w.field("artist_id", follows[i].first);
            }
            w.field(i % 2 ? "createdAt" : "created_at", follows[i].second);
            w.endObject();
        }
        w.endArray().endObject();
        return Response::json(w.take());
    });
    r.add("POST", QStringLiteral("/api/v1/follows/artists"), Access::User, [&p](Request &req) {
        const qint64 artist = requireId(jsonBody(req), QStringLiteral("artist_id"));
        // Owners may follow their own artist before approval; for others an unapproved artist is
        // reported as not found.
        if (!p.db().exists(QStringLiteral("SELECT 1 FROM artists WHERE id = ? AND "
                                          "(moderation_status = 'APPROVED' OR owner_id = ?)"),
                           {artist, *req.userId}))
            throw HttpError(404, QStringLiteral("Artist not found"));
        const QString now = isoNow();
        p.db().exec(QStringLiteral("INSERT OR IGNORE INTO artist_follows (user_id, artist_id, "
                                   "created_at) VALUES (?, ?, ?)"),
                    {*req.userId, artist, now});
        JsonWriter w;
        w.beginObject().field("artist_id", artist).field("created_at", now).endObject();
        return Response::json(w.take(), 201);
    });
    r.add("DELETE", QStringLiteral("/api/v1/follows/artists/{}"), Access::User, [&p](Request &req) {
        const qint64 artist = parseId(req.params[0]);
        // Only existence is checked here, not approval, so a user can still unfollow an artist
        // that has since lost its approved status.
        if (!p.db().exists(QStringLiteral("SELECT 1 FROM artists WHERE id = ?"), {artist}))
            throw HttpError(404, QStringLiteral("Artist not found"));
        p.db().exec(QStringLiteral("DELETE FROM artist_follows WHERE user_id = ? AND "
                                   "artist_id = ?"),
                    {*req.userId, artist});
        return ok();
    });

    // Saved playlists: a bare list, each element with its playlist object.
    r.add("GET", QStringLiteral("/api/v1/likes/playlists"), Access::User, [&p](Request &req) {
        // The playlist columns plus the moment it was saved.
        const QString select = QString(kPlaylistSelect)
                                   .replace(QStringLiteral(" FROM playlists p"),
                                            QStringLiteral(", s.created_at FROM playlists p"));
        // The extra column is added by text replacement, which works only while kPlaylistSelect
        // contains " FROM playlists p" exactly as written. The visibility test is applied again on
        // reading, so a saved playlist that its owner later makes private drops out of the list
        // while its save row remains.
        QSqlQuery q = p.db().exec(
            select +
                QStringLiteral("JOIN playlist_saves s ON s.playlist_id = p.id "
                               "WHERE s.user_id = ? AND ") +
                playlistVisible(*req.userId) + QStringLiteral(" ORDER BY s.created_at DESC"),
            {*req.userId});
        JsonWriter w;
        w.beginArray();
        while (q.next()) {
            w.beginObject().key("playlist");
            writePlaylist(w, q);
            w.field("playlist_id", q.value(0).toLongLong());
            // Index 10 is the appended save time, which relies on kPlaylistSelect having exactly
            // ten columns, 0 to 9. Adding or removing a column there means changing this index
            // too.
            w.field("created_at", q.value(10).toString());
            w.endObject();
        }
        w.endArray();
        return Response::json(w.take());
    });
    r.add("POST", QStringLiteral("/api/v1/likes/playlists"), Access::User, [&p](Request &req) {
        const qint64 playlist = requireId(jsonBody(req), QStringLiteral("playlist_id"));
        // A playlist can be saved only if the caller can see it; a private one of another user
        // gives the same 404 as an unknown id.
        if (!p.db().exists(QStringLiteral("SELECT 1 FROM playlists p WHERE p.id = ? AND ") +
                               playlistVisible(*req.userId),
                           {playlist}))
            throw HttpError(404, QStringLiteral("Playlist not found"));
        p.db().exec(QStringLiteral("INSERT OR IGNORE INTO playlist_saves (user_id, playlist_id, "
                                   "created_at) VALUES (?, ?, ?)"),
                    {*req.userId, playlist, isoNow()});
        return ok(201);
    });
    r.add("DELETE", QStringLiteral("/api/v1/likes/playlists/{}"), Access::User, [&p](Request &req) {
        const qint64 playlist = parseId(req.params[0]);
        // Visibility is deliberately not part of this test: a save can be removed even after the
        // playlist has become private.
        if (!p.db().exists(QStringLiteral("SELECT 1 FROM playlists WHERE id = ?"), {playlist}))
            throw HttpError(404, QStringLiteral("Playlist not found"));
        p.db().exec(QStringLiteral("DELETE FROM playlist_saves WHERE user_id = ? AND "
                                   "playlist_id = ?"),
                    {*req.userId, playlist});
        return ok();
    });

    r.add("GET", QStringLiteral("/api/v1/playlists"), Access::Public, [&p](Request &req) {
        // Signed-out callers count as user 0, which leaves them the public and platform playlists
        // as long as no playlist is owned by id 0. Platform playlists come first because
        // is_platform sorts 1 before 0.
        QSqlQuery q = p.db().exec(kPlaylistSelect + QStringLiteral("WHERE ") +
                                  playlistVisible(req.userId.value_or(0)) +
                                  QStringLiteral(" ORDER BY p.is_platform DESC, p.id"));
        return Response::json(
            writeList(q, [](JsonWriter &w, const QSqlQuery &row) { writePlaylist(w, row); }));
    });
    r.add("POST", QStringLiteral("/api/v1/playlists"), Access::User, [&p](Request &req) {
        const QJsonObject body = jsonBody(req);
        // Trimmed before the length check, so surrounding spaces neither count towards the limit
        // nor reach the database.
        const QString title = requireText(body, QStringLiteral("title")).trimmed();
        const auto description = optText(body, QStringLiteral("description"));
        // A playlist is public unless the body says otherwise.
        const bool isPublic = optBool(body, QStringLiteral("is_public")).value_or(true);
        // The body may name the owner, but only as the caller; the insert takes the id from the
        // session in either case.
        const auto owner = optId(body, QStringLiteral("user_id"));
        if (owner && *owner != *req.userId)
            throw HttpError(403, QStringLiteral("Playlists can only be created for yourself"));
        // QString::size counts UTF-16 units, so a character outside the basic plane, such as most
        // emoji, uses two of the 100.
        if (title.size() > 100 || (description && description->size() > 1000))
            throw HttpError(422, QStringLiteral("The title or description is too long"));
        // is_platform is fixed at 0, so this route cannot create a platform playlist. A missing
        // description is bound as an empty QVariant and stored as NULL, distinct from an empty
        // string.
        const qint64 id = p.db().insert(
            QStringLiteral("INSERT INTO playlists (title, description, is_public, is_platform, "
                           "user_id, created_at) VALUES (?, ?, ?, 0, ?, ?)"),
            {title, description ? QVariant(*description) : QVariant(), isPublic ? 1 : 0,
             *req.userId, isoNow()});
        // The new row is read back through the shared select so that the reply has the same shape
        // as the other playlist replies. A QSqlQuery starts before its first record, hence the
        // next() call before writing.
        QSqlQuery q = p.db().exec(kPlaylistSelect + QStringLiteral("WHERE p.id = ?"), {id});
        q.next();
        JsonWriter w;
        writePlaylist(w, q);
        return Response::json(w.take(), 201);
    });
    r.add("GET", QStringLiteral("/api/v1/playlists/{}"), Access::Public, [&p](Request &req) {
        const qint64 id = parseId(req.params[0]);
        QSqlQuery q = p.db().exec(kPlaylistSelect + QStringLiteral("WHERE p.id = ? AND ") +
                                      playlistVisible(req.userId.value_or(0)),
                                  {id});
        if (!q.next())
            throw HttpError(404, QStringLiteral("Playlist not found"));
        JsonWriter w;
        // Passing false leaves the JSON object open so that "tracks" can be added to it; the
        // endObject below closes it.
        writePlaylist(w, q, false);
        // Only approved tracks are listed, even for the owner. Since requireTrack lets owners add
        // their own unapproved tracks, such a track keeps its place in the playlist but appears
        // here only once approved.
        QSqlQuery t = p.db().exec(
            kTrackSelect + QStringLiteral("JOIN playlist_tracks pt ON pt.track_id = t.id "
                                          "WHERE pt.playlist_id = ? AND "
                                          "t.moderation_status = 'APPROVED' "
                                          "ORDER BY pt.position"),
            {id});
        const WireOptions o{p.baseUrl(), false, false};
        w.key("tracks").beginArray();
        while (t.next())
            writeTrack(w, t, o);
        w.endArray().endObject();
        return Response::json(w.take());
    });
    r.add("DELETE", QStringLiteral("/api/v1/playlists/{}"), Access::User, [&p](Request &req) {
        const qint64 id = ownedPlaylist(p, req.params[0], *req.userId);
        // The three deletes belong together, so they share one transaction. Dependent rows go
        // first, so at no point does a track entry or save refer to a playlist that is already
        // gone.
        Transaction tx(p.db());
        p.db().exec(QStringLiteral("DELETE FROM playlist_tracks WHERE playlist_id = ?"), {id});
        p.db().exec(QStringLiteral("DELETE FROM playlist_saves WHERE playlist_id = ?"), {id});
        p.db().exec(QStringLiteral("DELETE FROM playlists WHERE id = ?"), {id});
        tx.commit();
        return ok();
    });
    // The client always sends "position": 0; tracks are appended in the order they are added.
    r.add("POST", QStringLiteral("/api/v1/playlists/{}/tracks"), Access::User, [&p](Request &req) {
        const qint64 id = ownedPlaylist(p, req.params[0], *req.userId);
        const QJsonObject body = jsonBody(req);
        const qint64 track = requireId(body, QStringLiteral("track_id"));
        // "playlist_id" is optional in the body, but when present it must agree with the id in the
        // path.
        if (const auto named = optId(body, QStringLiteral("playlist_id")); named && *named != id)
            throw HttpError(422, QStringLiteral("\"playlist_id\" does not match the address"));
        // The result is dropped on purpose: the position stored is the one computed in the insert
        // below.
        optInt(body, QStringLiteral("position"));
        requireTrack(p, track, *req.userId);
        Transaction tx(p.db());
        // The new position is one past the highest in this playlist; COALESCE turns the NULL of an
        // empty playlist into 0, so the first track gets 1. Removal leaves gaps: with positions 1,
        // 2 and 3, removing 2 and adding a track gives 4. Only the order of positions matters to
        // the reader, not that they are contiguous.
        p.db().exec(QStringLiteral("INSERT OR IGNORE INTO playlist_tracks (playlist_id, track_id, "
                                   "position) VALUES (?, ?, (SELECT COALESCE(MAX(position), 0) + 1 "
                                   "FROM playlist_tracks WHERE playlist_id = ?))"),
                    {id, track, id});
        tx.commit();
        return ok(201);
    });
    r.add("DELETE", QStringLiteral("/api/v1/playlists/{}/tracks/{}"), Access::User,
          [&p](Request &req) {
              const qint64 id = ownedPlaylist(p, req.params[0], *req.userId);
              const qint64 track = parseId(req.params[1]);
              QSqlQuery q = p.db().exec(QStringLiteral("DELETE FROM playlist_tracks WHERE "
                                                       "playlist_id = ? AND track_id = ?"),
                                        {id, track});
              // Unlike removing a like or a follow, removing a track that is not in the playlist
              // is an error, detected by the delete having touched no row.
              if (q.numRowsAffected() == 0)
                  throw HttpError(404, QStringLiteral("The track is not in this playlist"));
              return ok();
          });

    // Listening history: a bare list, newest first.
    r.add("GET", QStringLiteral("/api/v1/recently-played"), Access::User, [&p](Request &req) {
        // A missing or empty limit means 50. Otherwise "abc" and "0" are refused with 422, while
        // "2000" is accepted and cut to 500.
        int limit = 50;
        if (const QString l = req.queryValue(QStringLiteral("limit")); !l.isEmpty()) {
            bool okNum = false;
            limit = l.toInt(&okNum);
            if (!okNum || limit < 1)
                throw HttpError(422, QStringLiteral("\"limit\" must be a positive whole number"));
            limit = qMin(limit, 500);
        }
        QSqlQuery q = p.db().exec(QStringLiteral("SELECT id, track_id, played_at FROM plays WHERE "
                                                 "user_id = ? ORDER BY id DESC LIMIT ?"),
                                  {*req.userId, limit});
        return Response::json(writeList(q, [](JsonWriter &w, const QSqlQuery &row) {
            // The key depends on the row's own id, not its position in the list, so a given play
            // keeps the same key in every reply: id 8 gives "played_at" and id 7 gives "playedAt".
            const bool odd = row.value(0).toLongLong() % 2;
            w.beginObject();
            w.field("id", row.value(0).toLongLong()).field("track_id", row.value(1).toLongLong());
            w.field(odd ? "playedAt" : "played_at", row.value(2).toString());
            w.endObject();
        }));
    });
    r.add("POST", QStringLiteral("/api/v1/recently-played"), Access::User, [&p](Request &req) {
        const qint64 track = requireId(jsonBody(req), QStringLiteral("track_id"));
        requireTrack(p, track, *req.userId);
        const QString now = isoNow();
        // A plain insert, so playing the same track again adds another history entry. The track's
        // play_count is not touched here; the play route below raises it.
        p.db().exec(QStringLiteral("INSERT INTO plays (user_id, track_id, played_at) "
                                   "VALUES (?, ?, ?)"),
                    {*req.userId, track, now});
        JsonWriter w;
        w.beginObject().field("track_id", track).field("played_at", now).endObject();
        return Response::json(w.take(), 201);
    });

    // Play reports count for signed-out listeners too.
    r.add("POST", QStringLiteral("/api/v1/tracks/{}/play"), Access::Public, [&p](Request &req) {
        const qint64 track = parseId(req.params[0]);
        bool okNum = false;
        const int duration = req.queryValue(QStringLiteral("duration")).toInt(&okNum);
        // The parameter is required, because an empty string fails toInt. The range runs from 0 to
        // 86400 inclusive, a full day in seconds.
        if (!okNum || duration < 0 || duration > 24 * 3600)
            throw HttpError(422, QStringLiteral("\"duration\" must be a number of seconds"));
        requireTrack(p, track, req.userId.value_or(0));
        // The increment happens inside SQL, so simultaneous reports cannot overwrite each other
        // with a stale count. The reply then reads the stored value back instead of computing it.
        p.db().exec(QStringLiteral("UPDATE tracks SET play_count = play_count + 1 WHERE id = ?"),
                    {track});
        JsonWriter w;
        w.beginObject()
            .field(
                "play_count",
                p.db()
                    .scalar(QStringLiteral("SELECT play_count FROM tracks WHERE id = ?"), {track})
                    .toLongLong())
            .endObject();
        return Response::json(w.take());
    });
}

} // namespace orvane::platform
