/*
 * Turns joined database rows into JSON objects for tracks, artists, bands, albums, genres and
 * playlists. A SELECT text and its writer form a pair: the writer reads columns by position from
 * the query's current row, so a column inserted in the middle shifts the numbers after it. The
 * writers do not advance the query; the caller steps it, as writeList does. Remainders of the
 * record id pick key spellings and value forms, and no state is kept between calls, so the same
 * row and options give the same text again.
 */
#include "records.h"

#include <QStringList>

namespace orvane::platform {

// Columns 0 to 17 come from the track, 18 to 21 from the artist, 22 and 23 from the album, 24 and
// 25 from the band, and 26 is the lyrics. The LEFT JOINs keep a track without artist, album or
// band and give nulls there. An appended condition must use the aliases t, a, al and b, and the
// closing space keeps it apart from the last word.
const QString kTrackSelect = QStringLiteral(
    "SELECT t.id, t.title, t.duration, t.play_count, t.audio, t.image, t.release_date, "
    "t.artist_id, t.album_id, t.band_id, t.genre_id, t.is_lead_single, t.bpm, t.tuning, "
    "t.is_explicit, t.moderation_status, t.moderation_notes, t.track_number, a.name, a.is_ai, "
    "a.is_group, a.image, al.title, al.image, b.name, b.image, t.lyrics "
    "FROM tracks t LEFT JOIN artists a ON a.id = t.artist_id "
    "LEFT JOIN albums al ON al.id = t.album_id LEFT JOIN bands b ON b.id = t.band_id ");

// The artist's own columns are 0 to 21 and the genre name is 22. The extern declarations in
// records.h are what give these constants external linkage; without them a const at namespace
// scope would be local to this file.
const QString kArtistSelect = QStringLiteral(
    "SELECT ar.id, ar.name, ar.is_ai, ar.is_group, ar.is_generated, ar.image, ar.cover, "
    "ar.genre_id, ar.bio, ar.origin_city, ar.origin_state, ar.origin_country, ar.active_from, "
    "ar.active_to, ar.label, ar.fanbase_name, ar.website, ar.followers, ar.monthly_listeners, "
    "ar.moderation_status, ar.moderation_notes, ar.scheduled_release, g.name "
    "FROM artists ar LEFT JOIN genres g ON g.id = ar.genre_id ");

// Close to the artist list but not the same: there are no AI, group or generated flags, so the
// positions differ and the genre name is 18.
const QString kBandSelect = QStringLiteral(
    "SELECT bd.id, bd.name, bd.image, bd.cover, bd.genre_id, bd.bio, bd.origin_city, "
    "bd.origin_state, bd.origin_country, bd.active_from, bd.active_to, bd.label, "
    "bd.fanbase_name, bd.website, bd.followers, bd.monthly_listeners, bd.moderation_status, "
    "bd.moderation_notes, g.name FROM bands bd LEFT JOIN genres g ON g.id = bd.genre_id ");

// Columns 10 to 13 describe the artist, 14 and 15 the band. Both joins are optional, so writeAlbum
// tests the ids in columns 2 and 3 before it uses them.
const QString kAlbumSelect = QStringLiteral(
    "SELECT al.id, al.title, al.artist_id, al.band_id, al.genre_id, al.image, al.release_date, "
    "al.description, al.moderation_status, al.moderation_notes, a.name, a.is_ai, a.is_group, "
    "a.image, b.name, b.image FROM albums al LEFT JOIN artists a ON a.id = al.artist_id "
    "LEFT JOIN bands b ON b.id = al.band_id ");

const QString kGenreSelect =
    QStringLiteral("SELECT id, name, description, image, cover FROM genres ");

// The count is a subquery, so a playlist stays one row without grouping, and an empty one gives 0
// rather than dropping out. It is column 9, after the owner's name.
const QString kPlaylistSelect = QStringLiteral(
    "SELECT p.id, p.title, p.description, p.image, p.is_public, p.is_platform, p.user_id, "
    "p.created_at, u.name, (SELECT COUNT(*) FROM playlist_tracks pt WHERE pt.playlist_id = p.id) "
    "FROM playlists p LEFT JOIN users u ON u.id = p.user_id ");

namespace {

// Some identifiers travel as text, most as numbers.
void writeId(JsonWriter &w, std::string_view key, qint64 id, bool asText) {
    if (asText)
        w.field(key, QString::number(id));
    else
        w.field(key, id);
}

// Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole text comes back.
// "songs/track_6.wav" becomes "track_6.wav".
QString basename(const QString &path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Uppercase status as stored; some approved records say "PUBLISHED", which means the same.
// Creator lists always give the exact status.
QString statusText(const QVariant &stored, qint64 id, const WireOptions &o) {
    const QString s = stored.toString();
    // Approved record 14 reads "PUBLISHED" in a public answer and "APPROVED" in an owner's; record
    // 15 reads "APPROVED" in both. Other statuses pass unchanged.
    return !o.ownerView && s == QLatin1String("APPROVED") && id % 7 == 0
               ? QStringLiteral("PUBLISHED")
               : s;
}

} // namespace

// Only a null selects the generated name; an empty stored text is returned as it is. Track 12
// without an upload gives "songs/track_12.wav", a relative path that writeTrack may still reshape.
QString trackAudioPath(qint64 id, const QVariant &stored) {
    if (!stored.isNull())
        return stored.toString();
    return QStringLiteral("songs/track_%1.wav").arg(id);
}

// Several remainders work independently, so the form of one field does not predict that of
// another. Track 9 has the key "audio_url", a play count given as text and a nested artist, while
// track 5 has "audio_url", a numeric play count and "artist_details".
void writeTrack(JsonWriter &w, const QSqlQuery &q, const WireOptions &o) {
    const qint64 id = q.value(0).toLongLong();
    const bool even = id % 2 == 0;
    w.beginObject();
    // Ids 3, 7 and 11 go out as text, 4 and 5 as numbers.
    writeId(w, "id", id, id % 4 == 3);
    w.field("title", q.value(1).toString());
    // Ids ending in 2 or 7 give the duration as text.
    if (id % 5 == 2)
        w.field("duration", q.value(2).toString());
    else
        w.field("duration", q.value(2).toLongLong());
    if (even)
        w.field("playCount", q.value(3).toLongLong());
    else if (id % 3 == 0)
        w.field("play_count", q.value(3).toString());
    else
        w.field("play_count", q.value(3).toLongLong());

    // Audio as a folder path, a bare name, a rooted path or an absolute URL.
    QString audio = trackAudioPath(id, q.value(4));
    // The order of the tests matters: track 33 is a multiple of both 11 and 3 and gets the
    // absolute URL, but falls through to the bare name when baseUrl is empty. With generated
    // names, track 4 keeps "songs/track_4.wav", track 5 gets "/songs/track_5.wav" and track 6
    // "track_6.wav".
    if (id % 11 == 0 && !o.baseUrl.isEmpty())
        audio = o.baseUrl + QStringLiteral("/music-files/") + audio;
    else if (id % 3 == 0)
        audio = basename(audio);
    else if (id % 3 == 2)
        audio.prepend(u'/');
    w.field(even ? "audioUrl" : "audio_url", audio);
    if (!q.value(5).isNull()) {
        const QString image = q.value(5).toString();
        // The key and the value switch together: even ids give the stored path under "image_url",
        // odd ids only the file name under "imageUrl".
        w.field(even ? "image_url" : "imageUrl", even ? image : basename(image));
    }
    if (!q.value(6).isNull())
        w.field(even ? "release_date" : "releaseDate", q.value(6).toString());

    const qint64 artistId = q.value(7).toLongLong();
    // The test is on the track's own artist_id, not on the joined name. An id whose artist row is
    // absent would still be written, with an empty name and false flags.
    if (!q.value(7).isNull()) {
        if (id % 3 == 0) {
            w.key("artist").beginObject();
            w.field("id", artistId).field("name", q.value(18).toString());
            w.field("isAI", q.value(19).toBool()).field("isGroup", q.value(20).toBool());
            w.optional("imageUrl", q.value(21));
            w.endObject();
            // The flat id repeats the nested one, so a reader of this form may meet both and they
            // must agree.
            w.field("artistId", artistId);
        } else if (id % 3 == 1) {
            w.field("artist_id", artistId).field("artist_name", q.value(18).toString());
            w.field("is_ai", q.value(19).toBool()).field("is_group", q.value(20).toBool());
        } else {
            // For ids such as 5 and 8 the nested object has another name and its id is text,
            // unlike the numeric id inside "artist".
            w.key("artist_details").beginObject();
            w.field("id", QString::number(artistId)).field("name", q.value(18).toString());
            w.field("is_ai", q.value(19).toBool()).field("is_group", q.value(20).toBool());
            w.optional("image_url", q.value(21));
            w.endObject();
        }
    }
    if (!q.value(8).isNull()) {
        const qint64 albumId = q.value(8).toLongLong();
        // One album's tracks all name it the same way, nested or flat.
        if (albumId % 2 == 0) {
            w.key("album").beginObject();
            w.field("id", albumId).field("title", q.value(22).toString());
            w.optional("imageUrl", q.value(23));
            w.endObject();
        } else {
            w.field("album_id", albumId).field("album_title", q.value(22).toString());
            w.optional("album_image_url", q.value(23));
        }
    }
    if (!q.value(9).isNull()) {
        const qint64 bandId = q.value(9).toLongLong();
        // The parity is that of the band id, not of the track id, so tracks of one band agree on
        // the form: band 4 is nested, band 5 is flat.
        if (bandId % 2 == 0) {
            w.key("band").beginObject();
            w.field("id", bandId).field("name", q.value(24).toString());
            w.optional("imageUrl", q.value(25));
            w.endObject();
        } else {
            w.field("band_id", bandId).field("band_name", q.value(24).toString());
            w.optional("band_image_url", q.value(25));
        }
    }
    if (!q.value(10).isNull())
        w.field(even ? "genre_id" : "genreId", q.value(10).toLongLong());
    // A false flag is written only for multiples of 3, so for the rest a missing key means false.
    // Track 4 that is no lead single has no such key; track 6 has "isLeadSingle" set to false.
    if (q.value(11).toBool() || id % 3 == 0)
        w.field(even ? "isLeadSingle" : "is_lead_single", q.value(11).toBool());
    if (!q.value(12).isNull()) {
        if (id % 8 == 1)
            w.field("bpm", q.value(12).toString());
        else
            w.field("bpm", q.value(12).toLongLong());
    }
    w.optional("tuning", q.value(13));
    // Here false is written for odd ids and left out for even ones.
    if (q.value(14).toBool() || id % 2 == 1)
        w.field(even ? "is_explicit" : "isExplicit", q.value(14).toBool());
    w.field(even ? "moderation_status" : "moderationStatus", statusText(q.value(15), id, o));
    if (o.ownerView)
        w.optional(even ? "moderation_notes" : "moderationNotes", q.value(16));
    if (!q.value(17).isNull())
        w.field("track_number", q.value(17).toLongLong());
    // Owner lists get the plain lyrics too, but the timed lines below are for the detail form
    // alone.
    if (o.detail || o.ownerView) {
        w.optional("lyrics", q.value(26));
    }
    if (o.detail) {
        // Timed lines spread over the piece, one every few seconds.
        w.key("lyrics_timestamps").beginArray();
        // Blank lines between verses are dropped, so they take no time slot. Null lyrics give an
        // empty list, and the array is still written, empty.
        const QStringList lines = q.value(26).toString().split(u'\n', Qt::SkipEmptyParts);
        // The duration is in seconds and the step in milliseconds. Dividing by one more than the
        // number of lines leaves a gap before the first line and after the last: 180 seconds and 3
        // lines give a step of 45000 and the times 45000, 90000 and 135000.
        const qint64 step =
            lines.isEmpty() ? 0 : q.value(2).toLongLong() * 1000 / (lines.size() + 1);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            w.beginObject();
            // Neighbouring entries of one array differ: the first has a numeric "timestampMs" with
            // "text", the second a textual "timeMs" with "line".
            if (i % 2)
                w.field("timeMs", QString::number(step * (i + 1)));
            else
                w.field("timestampMs", step * (i + 1));
            w.field(i % 2 ? "line" : "text", lines[i]);
            w.endObject();
        }
        w.endArray();
    }
    w.endObject();
}

// Needs a row of kArtistSelect. Spelling follows the parity of the id, the genre its remainder by
// 3 and the text id its remainder by 5, so artist 15 has a text id and a nested genre.
void writeArtist(JsonWriter &w, const QSqlQuery &q, const WireOptions &o) {
    const qint64 id = q.value(0).toLongLong();
    const bool even = id % 2 == 0;
    w.beginObject();
    writeId(w, "id", id, id % 5 == 0);
    w.field("name", q.value(1).toString());
    w.field(even ? "isAI" : "is_ai", q.value(2).toBool());
    w.field(even ? "is_group" : "isGroup", q.value(3).toBool());
    // A missing key means false, and it can be missing only for odd ids.
    if (q.value(4).toBool() || even)
        w.field(even ? "isGenerated" : "is_generated", q.value(4).toBool());
    if (!q.value(5).isNull())
        w.field(even ? "imageUrl" : "image_url",
                even ? q.value(5).toString() : basename(q.value(5).toString()));
    if (!q.value(6).isNull())
        w.field(even ? "cover_url" : "coverUrl", q.value(6).toString());
    if (!q.value(7).isNull()) {
        const qint64 genreId = q.value(7).toLongLong();
        // Artist 3 gets a nested genre plus a flat "genre_id", artist 4 a flat numeric id with the
        // name, and artist 5 a flat id given as text.
        if (id % 3 == 0) {
            w.key("genre").beginObject();
            w.field("id", genreId).field("name", q.value(22).toString());
            w.endObject();
            w.field("genre_id", genreId);
        } else if (id % 3 == 1) {
            w.field("genre_id", genreId).field("genre_name", q.value(22).toString());
        } else {
            w.field("genreId", QString::number(genreId)).field("genreName", q.value(22).toString());
        }
    }
    w.optional("bio", q.value(8));
    w.optional(even ? "origin_city" : "originCity", q.value(9));
    w.optional(even ? "originState" : "origin_state", q.value(10));
    w.optional(even ? "origin_country" : "originCountry", q.value(11));
    w.optional(even ? "active_from" : "activeFrom", q.value(12));
    w.optional("active_to", q.value(13));
    w.optional("label", q.value(14));
    w.optional("fanbase_name", q.value(15));
    w.optional("website", q.value(16));
    if (id % 4 == 0) {
        w.key("socials").beginObject();
        // The handle is made from the name and not stored: "Blue Harbour" gives "@blueharbour".
        w.field("instagram", QStringLiteral("@") + q.value(1).toString().remove(u' ').toLower());
        w.endObject();
    }
    if (even)
        w.field("followers_count", q.value(17).toLongLong());
    else
        w.field("followersCount", q.value(17).toString());
    w.field(even ? "monthlyListeners" : "monthly_listeners", q.value(18).toLongLong());
    w.field(even ? "moderationStatus" : "moderation_status", statusText(q.value(19), id, o));
    if (o.ownerView)
        w.optional("moderation_notes", q.value(20));
    w.optional("scheduled_release", q.value(21));
    w.endObject();
}

// Needs a row of kBandSelect. Parity alone picks the forms here, and the text ids are the odd
// ones.
void writeBand(JsonWriter &w, const QSqlQuery &q, const WireOptions &o) {
    const qint64 id = q.value(0).toLongLong();
    const bool even = id % 2 == 0;
    w.beginObject();
    writeId(w, "id", id, !even);
    w.field("name", q.value(1).toString());
    // Folder paths: the band list and the band page resolve bare names against different folders.
    w.optional(even ? "imageUrl" : "image_url", q.value(2));
    w.optional(even ? "cover_url" : "coverUrl", q.value(3));
    if (!q.value(4).isNull()) {
        const qint64 genreId = q.value(4).toLongLong();
        if (even) {
            w.key("genre").beginObject();
            w.field("id", genreId).field("name", q.value(18).toString());
            w.endObject();
        } else {
            w.field("genre_id", genreId).field("genre_name", q.value(18).toString());
        }
    }
    w.optional("bio", q.value(5));
    w.optional("origin_city", q.value(6));
    w.optional("origin_state", q.value(7));
    w.optional("origin_country", q.value(8));
    w.optional(even ? "active_from" : "activeFrom", q.value(9));
    w.optional("active_to", q.value(10));
    w.optional("label", q.value(11));
    w.optional("fanbase_name", q.value(12));
    w.optional("website", q.value(13));
    w.field("followers_count", q.value(14).toLongLong());
    if (even)
        w.field("monthly_listeners", q.value(15).toString());
    else
        w.field("monthlyListeners", q.value(15).toLongLong());
    // The status goes out as stored, without statusText, so an approved band never reads
    // "PUBLISHED" here.
    w.field(even ? "moderation_status" : "moderationStatus", q.value(16).toString());
    if (o.ownerView)
        w.optional("moderation_notes", q.value(17));
    w.endObject();
}

// Needs a row of kAlbumSelect. idAsText can only widen the use of text: even ids are text anyway,
// so it makes a difference for odd ids alone.
void writeAlbum(JsonWriter &w, const QSqlQuery &q, const WireOptions &o, bool idAsText) {
    const qint64 id = q.value(0).toLongLong();
    const bool even = id % 2 == 0;
    w.beginObject();
    writeId(w, "id", id, idAsText || even);
    w.field("title", q.value(1).toString());
    w.optional("imageUrl", q.value(5));
    if (!q.value(2).isNull())
        w.field("artist_id", q.value(2).toLongLong());
    // The band wins when an album has both: the artist then shows only as the flat "artist_id"
    // above, with no nested object. An album with neither gets no owner keys.
    if (!q.value(3).isNull()) {
        const qint64 bandId = q.value(3).toLongLong();
        w.field(even ? "band_id" : "bandId", bandId);
        w.key("band").beginObject();
        w.field("id", bandId).field("name", q.value(14).toString());
        w.optional("imageUrl", q.value(15));
        w.endObject();
    } else if (!q.value(2).isNull()) {
        w.key("artist").beginObject();
        w.field("id", q.value(2).toLongLong()).field("name", q.value(10).toString());
        w.optional("imageUrl", q.value(13));
        w.field("isAI", q.value(11).toBool()).field("isGroup", q.value(12).toBool());
        w.endObject();
    }
    if (!q.value(4).isNull())
        w.field(even ? "genreId" : "genre_id", q.value(4).toLongLong());
    w.optional(even ? "releaseDate" : "release_date", q.value(6));
    w.optional("description", q.value(7));
    w.field("moderation_status", q.value(8).toString());
    if (o.ownerView)
        w.optional("moderation_notes", q.value(9));
    w.endObject();
}

// Genre ids stay numeric for both parities; only the image and cover keys change their spelling.
void writeGenre(JsonWriter &w, const QSqlQuery &q) {
    const qint64 id = q.value(0).toLongLong();
    const bool even = id % 2 == 0;
    w.beginObject();
    w.field("id", id).field("name", q.value(1).toString());
    w.optional("description", q.value(2));
    w.optional(even ? "imageUrl" : "image_url", q.value(3));
    w.optional(even ? "cover_url" : "coverUrl", q.value(4));
    w.endObject();
}

// With close = false the caller must add its keys and then call endObject itself, or the JSON
// stays unfinished.
void writePlaylist(JsonWriter &w, const QSqlQuery &q, bool close) {
    const qint64 id = q.value(0).toLongLong();
    const bool even = id % 2 == 0;
    w.beginObject();
    writeId(w, "id", id, !even);
    w.field("title", q.value(1).toString());
    w.optional("description", q.value(2));
    w.optional(even ? "imageUrl" : "image_url", q.value(3));
    w.field(even ? "is_public" : "isPublic", q.value(4).toBool());
    w.field(even ? "isPlatform" : "is_platform", q.value(5).toBool());
    // A playlist without a user gets neither an owner id nor an owner name. Otherwise playlist 2
    // gives a numeric "user_id" and playlist 3 a textual "userId".
    if (!q.value(6).isNull()) {
        if (even)
            w.field("user_id", q.value(6).toLongLong());
        else
            w.field("userId", q.value(6).toString());
        w.optional(even ? "owner_name" : "userName", q.value(8));
    }
    w.field("track_count", q.value(9).toLongLong());
    w.field(even ? "created_at" : "createdAt", q.value(7).toString());
    if (close)
        w.endObject();
}

} // namespace orvane::platform
