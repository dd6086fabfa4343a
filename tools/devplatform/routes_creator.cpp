/*
 * Lets signed-in creators list, submit, resubmit and propose edits to their own artists, bands,
 * albums and tracks. A handler reads a JSON or multipart body, checks its fields and the ownership
 * of the records it names, stores uploaded files, writes the rows and answers with the stored
 * record as JSON. New records start as 'PENDING', and so do resubmitted tracks and albums that
 * gain tracks, which keeps them out of the public lists until they are approved. Changes to
 * approved items do not touch the item: they wait in pending_edits. The helpers report bad input
 * by throwing HttpError, so most checks come before the first write.
 */
#include "media_store.h"
#include "platform.h"
#include "records.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace orvane::platform {

namespace {

// A stored upload named by a client: only the last segment counts, and it must be one of the
// caller's uploads. The result is the folder-relative path kept in the record.
QVariant imageRef(Platform &p, const std::optional<QString> &given, const QString &folder,
                  qint64 userId, const char *key) {
    // A missing or blank reference is allowed and gives a null value, which is stored as NULL.
    if (!given || given->trimmed().isEmpty())
        return {};
    // Without a slash lastIndexOf() gives -1, so mid(0) keeps the whole text. With one, "x/y/"
    // followed by a file name leaves just the file name.
    const QString name = given->mid(given->lastIndexOf(u'/') + 1);
    static const QRegularExpression re(QStringLiteral("^u[0-9a-f]{32}\\.(png|jpg|webp)$"));
    // The pattern runs first and lets through just "u", 32 lowercase hex digits and one of three
    // endings, so the name cannot carry a path of its own into the record. The query then ties the
    // upload to this user and to images.
    if (!re.match(name).hasMatch() ||
        !p.db().exists(QStringLiteral("SELECT 1 FROM uploads WHERE name = ? AND user_id = ? AND "
                                      "kind = 'image'"),
                       {name, userId}))
        throw HttpError(
            422, QStringLiteral("\"%1\" does not name an uploaded image").arg(QLatin1String(key)));
    return folder + u'/' + name;
}

// No id is fine and means no genre. An id that matches no row is a 422 and not a 404, since it is
// the request body that is wrong and not the address.
QVariant genreRef(Platform &p, std::optional<qint64> id) {
    if (!id)
        return {};
    if (!p.db().exists(QStringLiteral("SELECT 1 FROM genres WHERE id = ?"), {*id}))
        throw HttpError(422, QStringLiteral("Unknown genre"));
    return *id;
}

// Multipart fields arrive as text, so ids are parsed here. Blank text counts as absent and the
// caller decides whether that is allowed; zero and negative numbers are refused.
std::optional<qint64> idText(const std::optional<QString> &text, const QString &key) {
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 id = text->trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        throw HttpError(422, QStringLiteral("\"%1\" must be an identifier").arg(key));
    return id;
}

// Blank text means no date and is stored as NULL.
QVariant releaseDate(const std::optional<QString> &text) {
    if (!text || text->trimmed().isEmpty())
        return {};
    const QString t = text->trimmed();
    QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid())
            throw HttpError(422, QStringLiteral("\"release_date\" must be a date (YYYY-MM-DD)"));
        dt = QDateTime(d, QTime(0, 0), Qt::UTC);
    }
    // Times are brought to UTC before they are stored: "2024-05-01T12:00:00+02:00" becomes
    // "2024-05-01T10:00:00Z". With one layout and one time zone, the release_date comparisons in
    // the track lists can order the values as text.
    return dt.toUTC().toString(Qt::ISODate);
}

// Takes exactly "true" or "false" in lowercase, and absent or empty text means false. Other values
// such as "1" or "True" give a 422, so a client's mistake is not silently read as false.
bool flag(const std::optional<QString> &text, const QString &key) {
    if (!text || text->isEmpty())
        return false;
    if (*text == QLatin1String("true"))
        return true;
    if (*text == QLatin1String("false"))
        return false;
    throw HttpError(422, QStringLiteral("\"%1\" must be true or false").arg(key));
}

// The caller must own the record (a creator's own artist, band, album or track).
void requireOwner(Platform &p, const QString &table, qint64 id, qint64 userId, const char *what) {
    // The table name is pasted into the SQL, as a bind cannot stand for one, so callers must pass
    // a name fixed in code.
    QSqlQuery q =
        p.db().exec(QStringLiteral("SELECT owner_id FROM %1 WHERE id = ?").arg(table), {id});
    if (!q.next())
        throw HttpError(404, QStringLiteral("%1 not found").arg(QLatin1String(what)));
    // A record without an owner belongs to nobody here. NULL needs its own test because
    // toLongLong() would turn it into 0, which could then be compared as if it were a user id.
    if (q.value(0).isNull() || q.value(0).toLongLong() != userId)
        throw HttpError(403,
                        QStringLiteral("%1 belongs to another creator").arg(QLatin1String(what)));
}

QString optionalTrimmed(const std::optional<QString> &t) {
    return t ? t->trimmed() : QString();
}

// Lets optional text be stored as NULL, so that "not given" and "given but blank" look the same in
// the database.
QVariant nullIfEmpty(const QString &s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// Reads a row back after a write, so the answer shows what is stored and not what was sent. The
// select must contain one placeholder, for the id. The writer is a plain function pointer, so the
// artist, band and track routes can share this.
Response oneRow(Platform &p, const QString &select, qint64 id,
                void (*write)(JsonWriter &, const QSqlQuery &, const WireOptions &), int status) {
    QSqlQuery q = p.db().exec(select, {id});
    if (!q.next())
        throw HttpError(404, QStringLiteral("Not found"));
    JsonWriter w;
    write(w, q, WireOptions{p.baseUrl(), false, true});
    return Response::json(w.take(), status);
}

// writeEdit() reads these columns by position, so the two have to change together. The trailing
// space lets callers add their WHERE directly.
const QString kEditSelect =
    QStringLiteral("SELECT id, entity_type, entity_id, status, changes_json, image, admin_notes, "
                   "created_at FROM pending_edits ");

void writeEdit(JsonWriter &w, const QSqlQuery &q) {
    w.beginObject();
    w.field("id", q.value(0).toLongLong()).field("entity_type", q.value(1).toString());
    w.field("entity_id", q.value(2).toString()).field("status", q.value(3).toString());
    // The text goes into the answer unescaped, so the column must hold valid JSON. The
    // pending-edits route sees to that by parsing the client's text and storing its own output of
    // it.
    w.key("changes").raw(q.value(4).toByteArray());
    w.field("has_new_image", !q.value(5).isNull());
    // An edit carries at most one new file, the image, so these two are fixed at false.
    w.field("has_new_cover", false).field("has_new_audio", false);
    w.optional("admin_notes", q.value(6)).field("created_at", q.value(7).toString());
    w.endObject();
}

} // namespace

void registerCreatorRoutes(Platform &p) {
    Router &r = p.router();
    // The third option is true for answers to the owner, where the public catalogue routes pass
    // false.
    const auto ownerOpts = [&p] {
        return WireOptions{p.baseUrl(), false, true};
    };

    // There is no moderation condition, so creators also see their pending and rejected records,
    // newest first.
    r.add("GET", QStringLiteral("/api/v1/artists/my"), Access::User, [&p, ownerOpts](Request &req) {
        QSqlQuery q =
            p.db().exec(kArtistSelect + QStringLiteral("WHERE ar.owner_id = ? ORDER BY ar.id DESC"),
                        {*req.userId});
        const WireOptions o = ownerOpts();
        return Response::json(
            writeList(q, [&o](JsonWriter &w, const QSqlQuery &row) { writeArtist(w, row, o); }));
    });
    r.add("GET", QStringLiteral("/api/v1/bands/my"), Access::User, [&p, ownerOpts](Request &req) {
        QSqlQuery q =
            p.db().exec(kBandSelect + QStringLiteral("WHERE bd.owner_id = ? ORDER BY bd.id DESC"),
                        {*req.userId});
        const WireOptions o = ownerOpts();
        return Response::json(
            writeList(q, [&o](JsonWriter &w, const QSqlQuery &row) { writeBand(w, row, o); }));
    });
    r.add("GET", QStringLiteral("/api/v1/tracks/my"), Access::User, [&p, ownerOpts](Request &req) {
        QSqlQuery q =
            p.db().exec(kTrackSelect + QStringLiteral("WHERE t.owner_id = ? ORDER BY t.id DESC"),
                        {*req.userId});
        const WireOptions o = ownerOpts();
        return Response::json(
            writeList(q, [&o](JsonWriter &w, const QSqlQuery &row) { writeTrack(w, row, o); }));
    });
    r.add("GET", QStringLiteral("/api/v1/pending-edits/my"), Access::User, [&p](Request &req) {
        QSqlQuery q = p.db().exec(
            kEditSelect + QStringLiteral("WHERE user_id = ? ORDER BY id DESC"), {*req.userId});
        return Response::json(
            writeList(q, [](JsonWriter &w, const QSqlQuery &row) { writeEdit(w, row); }));
    });

    r.add("POST", QStringLiteral("/api/v1/artists"), Access::User, [&p](Request &req) {
        const QJsonObject b = jsonBody(req);
        const QString name = requireText(b, QStringLiteral("name")).trimmed();
        if (name.size() > 100)
            throw HttpError(422, QStringLiteral("The name is too long"));
        // An artist counts as AI unless the request says otherwise, while is_group is false by
        // default.
        const bool ai = optBool(b, QStringLiteral("is_ai")).value_or(true);
        const bool group = optBool(b, QStringLiteral("is_group")).value_or(false);
        optText(b, QStringLiteral("moderation_status")); // every new profile starts pending
        const QString bio = optionalTrimmed(optText(b, QStringLiteral("bio")));
        const qint64 user = *req.userId;
        // The genre and image checks throw on a bad reference, so they run before the INSERT and a
        // refused request leaves no row behind.
        const QVariant genre = genreRef(p, optId(b, QStringLiteral("genre_id")));
        const QVariant image = imageRef(p, optText(b, QStringLiteral("image_url")),
                                        QStringLiteral("artists"), user, "image_url");
        const QVariant cover = imageRef(p, optText(b, QStringLiteral("cover_url")),
                                        QStringLiteral("artists"), user, "cover_url");
        // The values are matched to the question marks by position, and 'PENDING' is written into
        // the SQL itself, so it has no bind. A new column needs its placeholder and its value at
        // the same place in both lists.
        const qint64 id = p.db().insert(
            QStringLiteral("INSERT INTO artists (name, is_ai, is_group, image, cover, genre_id, "
                           "bio, owner_id, moderation_status, submitted_at) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'PENDING', ?)"),
            {name, ai ? 1 : 0, group ? 1 : 0, image, cover, genre, nullIfEmpty(bio), user,
             nowSecs()});
        return oneRow(p, kArtistSelect + QStringLiteral("WHERE ar.id = ?"), id, writeArtist, 201);
    });

    r.add("POST", QStringLiteral("/api/v1/bands"), Access::User, [&p](Request &req) {
        const QJsonObject b = jsonBody(req);
        const QString name = requireText(b, QStringLiteral("name")).trimmed();
        if (name.size() > 100)
            throw HttpError(422, QStringLiteral("The name is too long"));
        const qint64 user = *req.userId;
        const QVariant genre = genreRef(p, optId(b, QStringLiteral("genre_id")));
        const QVariant image = imageRef(p, optText(b, QStringLiteral("image_url")),
                                        QStringLiteral("bands"), user, "image_url");
        const auto activeFrom = optInt(b, QStringLiteral("active_from"));
        // Both ends are allowed, so 1900 and 2100 pass and 1899 does not. A missing year is stored
        // as NULL.
        if (activeFrom && (*activeFrom < 1900 || *activeFrom > 2100))
            throw HttpError(422, QStringLiteral("\"active_from\" must be a year"));
        const qint64 id = p.db().insert(
            QStringLiteral("INSERT INTO bands (name, image, genre_id, bio, origin_city, "
                           "origin_country, active_from, owner_id, moderation_status, "
                           "submitted_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'PENDING', ?)"),
            {name, image, genre, nullIfEmpty(optionalTrimmed(optText(b, QStringLiteral("bio")))),
             nullIfEmpty(optionalTrimmed(optText(b, QStringLiteral("origin_city")))),
             nullIfEmpty(optionalTrimmed(optText(b, QStringLiteral("origin_country")))),
             activeFrom ? QVariant(*activeFrom) : QVariant(), user, nowSecs()});
        return oneRow(p, kBandSelect + QStringLiteral("WHERE bd.id = ?"), id, writeBand, 201);
    });

    r.add("POST", QStringLiteral("/api/v1/bands/{}/members"), Access::User, [&p](Request &req) {
        const qint64 band = parseId(req.params[0]);
        // Ownership is settled before the body is read, so a caller who does not own the band gets
        // a 404 or 403 whatever the body holds.
        requireOwner(p, QStringLiteral("bands"), band, *req.userId, "Band");
        const QJsonObject b = jsonBody(req);
        const qint64 artist = requireId(b, QStringLiteral("artist_id"));
        const QString role = optionalTrimmed(optText(b, QStringLiteral("role")));
        // The artist may be one that is approved or one of the caller's own. Another creator's
        // unapproved artist gives the same "Unknown artist" as an id that does not exist.
        if (!p.db().exists(QStringLiteral("SELECT 1 FROM artists WHERE id = ? AND "
                                          "(moderation_status = 'APPROVED' OR owner_id = ?)"),
                           {artist, *req.userId}))
            throw HttpError(422, QStringLiteral("Unknown artist"));
        // Adding the same artist twice is a conflict, even with a different role.
        if (p.db().exists(QStringLiteral("SELECT 1 FROM band_members WHERE band_id = ? AND "
                                         "artist_id = ?"),
                          {band, artist}))
            throw HttpError(409, QStringLiteral("The artist is already a member"));
        p.db().exec(QStringLiteral("INSERT INTO band_members (band_id, artist_id, role) "
                                   "VALUES (?, ?, ?)"),
                    {band, artist, nullIfEmpty(role)});
        return Response::json(R"({"detail":"OK"})", 201);
    });

    r.add("POST", QStringLiteral("/api/v1/albums"), Access::User, [&p](Request &req) {
        const QJsonObject b = jsonBody(req);
        const QString title = requireText(b, QStringLiteral("title")).trimmed();
        if (title.size() > 200)
            throw HttpError(422, QStringLiteral("The title is too long"));
        const qint64 artist = requireId(b, QStringLiteral("artist_id"));
        // An album can be filed only under an artist the caller owns, and under a band only if the
        // caller owns that too.
        requireOwner(p, QStringLiteral("artists"), artist, *req.userId, "Artist");
        const QVariant genre = genreRef(p, optId(b, QStringLiteral("genre_id")));
        const QVariant release = releaseDate(optText(b, QStringLiteral("release_date")));
        const auto band = optId(b, QStringLiteral("band_id"));
        if (band)
            requireOwner(p, QStringLiteral("bands"), *band, *req.userId, "Band");
        // The album starts without tracks; they are added by the albums/{}/tracks route, which
        // also sets submitted_at anew.
        const qint64 id = p.db().insert(
            QStringLiteral("INSERT INTO albums (title, artist_id, band_id, genre_id, release_date, "
                           "owner_id, moderation_status, submitted_at) "
                           "VALUES (?, ?, ?, ?, ?, ?, 'PENDING', ?)"),
            {title, artist, band ? QVariant(*band) : QVariant(), genre, release, *req.userId,
             nowSecs()});
        QSqlQuery q = p.db().exec(kAlbumSelect + QStringLiteral("WHERE al.id = ?"), {id});
        q.next();
        JsonWriter w;
        // writeAlbum() gets a fourth argument here, which the function pointer of oneRow() has no
        // room for, so this route reads its row back by itself.
        writeAlbum(w, q, WireOptions{p.baseUrl(), false, true}, true);
        return Response::json(w.take(), 201);
    });

    r.add("POST", QStringLiteral("/api/v1/tracks/submit"), Access::User, [&p](Request &req) {
        const QList<FormPart> parts = parseMultipart(req);
        const qint64 user = *req.userId;
        const QString title = optionalTrimmed(formText(parts, QStringLiteral("title")));
        // The title is trimmed first, so one made of spaces counts as missing.
        if (title.isEmpty() || title.size() > 200)
            throw HttpError(422, QStringLiteral("\"title\" is required (at most 200 characters)"));
        const auto artist =
            idText(formText(parts, QStringLiteral("artist_id")), QStringLiteral("artist_id"));
        if (!artist)
            throw HttpError(422, QStringLiteral("\"artist_id\" is required"));
        requireOwner(p, QStringLiteral("artists"), *artist, user, "Artist");
        // The client's duration is checked but not stored: the row gets the seconds that
        // storeAudio() reports for the file.
        if (const auto d = formText(parts, QStringLiteral("duration"))) {
            bool ok = false;
            // toInt() has to run before ok is read, and the || guarantees that order. On failure
            // it returns 0, so the first test passes and !ok catches the error. Empty text fails
            // too, so the field must be left out or hold a number.
            if (d->toInt(&ok) < 0 || !ok)
                throw HttpError(422, QStringLiteral("\"duration\" must be whole seconds"));
        }
        const bool explicitFlag =
            flag(formText(parts, QStringLiteral("is_explicit")), QStringLiteral("is_explicit"));
        const QVariant genre = genreRef(
            p, idText(formText(parts, QStringLiteral("genre_id")), QStringLiteral("genre_id")));
        const QVariant release = releaseDate(formText(parts, QStringLiteral("release_date")));
        // File work starts after the text fields above are checked, so a bad title, artist, genre
        // or date is refused before anything is stored.
        const FormPart *audio = findPart(parts, QStringLiteral("audio_file"));
        if (!audio || !audio->isFile())
            throw HttpError(422, QStringLiteral("\"audio_file\" is required"));
        int seconds = 0;
        const QString audioName =
            p.media().storeAudio(audio->data, p.settings().audioUploadCap, &seconds);
        // Stays null when no cover is sent, and the column is then NULL.
        QVariant image;
        if (const FormPart *cover = findPart(parts, QStringLiteral("cover_file"));
            cover && cover->isFile())
            image = QStringLiteral("songs/") +
                    p.media().storeImage(cover->data, 0, 0, p.settings().imageUploadCap).name;
        // Paths are kept relative to the media folder: audio and cover both get the "songs/"
        // prefix, even though the table is called tracks.
        const qint64 id = p.db().insert(
            QStringLiteral("INSERT INTO tracks (title, duration, audio, image, release_date, "
                           "artist_id, genre_id, is_explicit, lyrics, music_author, lyrics_author, "
                           "owner_id, moderation_status, submitted_at) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'PENDING', ?)"),
            {title, seconds, QStringLiteral("songs/") + audioName, image, release, *artist, genre,
             explicitFlag ? 1 : 0,
             nullIfEmpty(optionalTrimmed(formText(parts, QStringLiteral("lyrics")))),
             nullIfEmpty(optionalTrimmed(formText(parts, QStringLiteral("music_author")))),
             nullIfEmpty(optionalTrimmed(formText(parts, QStringLiteral("lyrics_author")))), user,
             nowSecs()});
        return oneRow(p, kTrackSelect + QStringLiteral("WHERE t.id = ?"), id, writeTrack, 201);
    });

    r.add(
        "POST", QStringLiteral("/api/v1/albums/{}/tracks"), Access::User,
        [&p, ownerOpts](Request &req) {
            const qint64 album = parseId(req.params[0]);
            // Checked before the multipart body is parsed, so files sent for someone else's album
            // are not looked at.
            requireOwner(p, QStringLiteral("albums"), album, *req.userId, "Album");
            const QList<FormPart> parts = parseMultipart(req);
            const auto metaText = formText(parts, QStringLiteral("tracks_meta"));
            QJsonParseError pe{};
            const QJsonDocument meta =
                QJsonDocument::fromJson(metaText.value_or(QString()).toUtf8(), &pe);
            // Missing text becomes an empty string here, which is no valid JSON, so it ends in the
            // same 422 as a broken or empty array.
            if (pe.error != QJsonParseError::NoError || !meta.isArray() || meta.array().isEmpty())
                throw HttpError(422,
                                QStringLiteral("\"tracks_meta\" must be a non-empty JSON array"));
            const QList<const FormPart *> audio = findParts(parts, QStringLiteral("audio_files"));
            // Files and entries are paired by position alone: the first file belongs to the first
            // entry. Three entries with two files are refused, as there would be no telling which
            // one is missing.
            if (audio.size() != meta.array().size())
                throw HttpError(422,
                                QStringLiteral("Send one audio file per track in \"tracks_meta\""));
            QSqlQuery a =
                p.db().exec(QStringLiteral("SELECT artist_id, band_id, genre_id, release_date "
                                           "FROM albums WHERE id = ?"),
                            {album});
            a.next();
            // The new tracks take artist, band, genre and release date from the album, in this
            // order, which the INSERT below reads by index. The values are copied so that the
            // query can be finished before the writes begin.
            const QVariantList albumValues{a.value(0), a.value(1), a.value(2), a.value(3)};
            a.finish();
            // Check every part before anything is stored or written.
            struct Entry {
                QString title;
                bool explicitFlag;
                QVariant musicAuthor, lyricsAuthor;
                int number;
            };
            QList<Entry> entries;
            for (qsizetype i = 0; i < audio.size(); ++i) {
                if (!meta.array()[i].isObject())
                    throw HttpError(422,
                                    QStringLiteral("Each \"tracks_meta\" entry must be an object"));
                const QJsonObject m = meta.array()[i].toObject();
                const QString title = requireText(m, QStringLiteral("title")).trimmed();
                const auto number = optInt(m, QStringLiteral("track_number"));
                // An entry without a track_number takes its place in the array, counted from 1:
                // the third entry gets 3.
                entries.append(
                    {title, optBool(m, QStringLiteral("is_explicit")).value_or(false),
                     nullIfEmpty(optionalTrimmed(optText(m, QStringLiteral("music_author")))),
                     nullIfEmpty(optionalTrimmed(optText(m, QStringLiteral("lyrics_author")))),
                     int(number.value_or(i + 1))});
                if (!audio[i]->isFile())
                    throw HttpError(422, QStringLiteral("\"audio_files\" must be files"));
            }
            // The one cover serves the whole request: it is stored once, and both the new tracks
            // and the album point to it.
            QVariant cover;
            if (const FormPart *c = findPart(parts, QStringLiteral("cover_file")); c && c->isFile())
                cover = QStringLiteral("albums/") +
                        p.media().storeImage(c->data, 0, 0, p.settings().imageUploadCap).name;
            // Runs parallel to entries: stored[i] is the file name and length for entries[i].
            // Files are stored before the transaction opens, so the slow work does not hold it
            // open.
            QList<QPair<QString, int>> stored;
            for (const FormPart *part : audio) {
                int seconds = 0;
                const QString name =
                    p.media().storeAudio(part->data, p.settings().audioUploadCap, &seconds);
                stored.append({name, seconds});
            }
            // The tracks and the change to the album are committed together, so readers do not
            // find an album with just some of the new tracks.
            Transaction tx(p.db());
            QList<qint64> ids;
            for (qsizetype i = 0; i < entries.size(); ++i) {
                ids.append(p.db().insert(
                    QStringLiteral(
                        "INSERT INTO tracks (title, duration, audio, image, release_date, "
                        "artist_id, album_id, band_id, genre_id, track_number, is_explicit, "
                        "music_author, lyrics_author, owner_id, moderation_status, "
                        "submitted_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "'PENDING', ?)"),
                    {entries[i].title, stored[i].second, QStringLiteral("songs/") + stored[i].first,
                     cover, albumValues[3], albumValues[0], album, albumValues[1], albumValues[2],
                     entries[i].number, entries[i].explicitFlag ? 1 : 0, entries[i].musicAuthor,
                     entries[i].lyricsAuthor, *req.userId, nowSecs()}));
            }
            // New tracks send the album back to moderation, so an approved album leaves the public
            // list until it is approved again. Old notes are cleared since they were about the
            // earlier state. COALESCE keeps the present image when no cover was sent.
            p.db().exec(
                QStringLiteral("UPDATE albums SET submitted_at = ?, image = COALESCE(?, image), "
                               "moderation_status = 'PENDING', moderation_notes = NULL "
                               "WHERE id = ?"),
                {nowSecs(), cover, album});
            tx.commit();
            JsonWriter w;
            const WireOptions o = ownerOpts();
            w.beginObject().field("album_id", QString::number(album)).key("tracks").beginArray();
            // The rows are read back after the commit, in the order of the entries, so the answer
            // holds the ids and values as stored.
            for (const qint64 id : ids) {
                QSqlQuery t = p.db().exec(kTrackSelect + QStringLiteral("WHERE t.id = ?"), {id});
                if (t.next())
                    writeTrack(w, t, o);
            }
            w.endArray().endObject();
            return Response::json(w.take(), 201);
        });

    r.add("POST", QStringLiteral("/api/v1/tracks/{}/resubmit"), Access::User, [&p](Request &req) {
        const qint64 id = parseId(req.params[0]);
        requireOwner(p, QStringLiteral("tracks"), id, *req.userId, "Track");
        // The update below sets the status to 'PENDING', so a second resubmit ends here with a 409
        // until the track is rejected again.
        if (p.db()
                .scalar(QStringLiteral("SELECT moderation_status FROM tracks WHERE id = ?"), {id})
                .toString() != QLatin1String("REJECTED"))
            throw HttpError(409, QStringLiteral("Only rejected tracks can be resubmitted"));
        const QList<FormPart> parts = parseMultipart(req);
        const QString title = optionalTrimmed(formText(parts, QStringLiteral("title")));
        if (title.isEmpty() || title.size() > 200)
            throw HttpError(422, QStringLiteral("\"title\" is required (at most 200 characters)"));
        const auto genreText = formText(parts, QStringLiteral("genre_id"));
        const QVariant genre = genreRef(p, idText(genreText, QStringLiteral("genre_id")));
        const bool explicitFlag =
            flag(formText(parts, QStringLiteral("is_explicit")), QStringLiteral("is_explicit"));
        const QString lyrics = optionalTrimmed(formText(parts, QStringLiteral("lyrics")));
        // These stay null when no new file is sent, which the UPDATE takes as "keep the old one".
        QVariant audio, image;
        int seconds = 0;
        if (const FormPart *f = findPart(parts, QStringLiteral("audio_file")); f && f->isFile())
            audio = QStringLiteral("songs/") +
                    p.media().storeAudio(f->data, p.settings().audioUploadCap, &seconds);
        if (const FormPart *f = findPart(parts, QStringLiteral("cover_file")); f && f->isFile())
            image = QStringLiteral("songs/") +
                    p.media().storeImage(f->data, 0, 0, p.settings().imageUploadCap).name;
        // Form fields and files behave differently: a genre or lyrics left out of the form are
        // cleared and is_explicit falls back to false, while audio and image keep their old
        // values. The duration changes only if new audio reported more than 0 seconds; seconds is
        // bound twice because the CASE uses it twice.
        p.db().exec(QStringLiteral("UPDATE tracks SET title = ?, genre_id = ?, is_explicit = ?, "
                                   "lyrics = ?, audio = COALESCE(?, audio), "
                                   "duration = CASE WHEN ? > 0 THEN ? ELSE duration END, "
                                   "image = COALESCE(?, image), moderation_status = 'PENDING', "
                                   "moderation_notes = NULL, submitted_at = ? WHERE id = ?"),
                    {title, genreText ? genre : QVariant(), explicitFlag ? 1 : 0,
                     nullIfEmpty(lyrics), audio, seconds, seconds, image, nowSecs(), id});
        return oneRow(p, kTrackSelect + QStringLiteral("WHERE t.id = ?"), id, writeTrack, 200);
    });

    r.add("POST", QStringLiteral("/api/v1/pending-edits"), Access::User, [&p](Request &req) {
        const QList<FormPart> parts = parseMultipart(req);
        const QString type = formText(parts, QStringLiteral("entity_type")).value_or(QString());
        // Maps the entity type to its table and to the folder for its images, which differ for
        // tracks: table "tracks", folder "songs". The client's text is only a key here, so the
        // table name that goes into the SQL comes from this list.
        static const QHash<QString, QPair<QString, QString>> kinds{
            {QStringLiteral("ARTIST"), {QStringLiteral("artists"), QStringLiteral("artists")}},
            {QStringLiteral("BAND"), {QStringLiteral("bands"), QStringLiteral("bands")}},
            {QStringLiteral("TRACK"), {QStringLiteral("tracks"), QStringLiteral("songs")}}};
        if (!kinds.contains(type))
            throw HttpError(422, QStringLiteral("\"entity_type\" must be ARTIST, BAND or TRACK"));
        const auto entity =
            idText(formText(parts, QStringLiteral("entity_id")), QStringLiteral("entity_id"));
        if (!entity)
            throw HttpError(422, QStringLiteral("\"entity_id\" is required"));
        const QString table = kinds[type].first;
        requireOwner(p, table, *entity, *req.userId, "The item");
        // Items that are pending or rejected do not take edits; a rejected track has its own
        // resubmit route.
        if (p.db()
                .scalar(QStringLiteral("SELECT moderation_status FROM %1 WHERE id = ?").arg(table),
                        {*entity})
                .toString() != QLatin1String("APPROVED"))
            throw HttpError(409, QStringLiteral("Only approved items take edits"));
        // An array or a bare value is refused even if it is valid JSON, because the changes must
        // be an object.
        QJsonParseError pe{};
        const QJsonDocument changes = QJsonDocument::fromJson(
            formText(parts, QStringLiteral("changes_json")).value_or(QString()).toUtf8(), &pe);
        if (pe.error != QJsonParseError::NoError || !changes.isObject())
            throw HttpError(422, QStringLiteral("\"changes_json\" must be a JSON object"));
        // The image waits in the edit's own row, so the item keeps its present picture for now.
        QVariant image;
        if (const FormPart *f = findPart(parts, QStringLiteral("image_file")); f && f->isFile())
            image = kinds[type].second + u'/' +
                    p.media().storeImage(f->data, 0, 0, p.settings().imageUploadCap).name;
        // The item itself is not changed. The parsed object is written out again in compact form,
        // so the column holds JSON that writeEdit() can paste into an answer as it is.
        const qint64 id = p.db().insert(
            QStringLiteral("INSERT INTO pending_edits (user_id, entity_type, entity_id, "
                           "changes_json, image, status, created_at, submitted_at) "
                           "VALUES (?, ?, ?, ?, ?, 'PENDING', ?, ?)"),
            {*req.userId, type, *entity, QString::fromUtf8(changes.toJson(QJsonDocument::Compact)),
             image, isoNow(), nowSecs()});
        QSqlQuery q = p.db().exec(kEditSelect + QStringLiteral("WHERE id = ?"), {id});
        q.next();
        JsonWriter w;
        writeEdit(w, q);
        return Response::json(w.take(), 201);
    });
}

} // namespace orvane::platform
