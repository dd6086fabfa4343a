/*
 * Feeds small JSON objects through the record readers and compares what comes out, as one line of
 * text, with the text expected. A row of the main table carries the JSON, a function that reads
 * and describes it, and the expected text; reads() parses the JSON, calls the function and turns a
 * JsonReadError into a marker text, so refusals are compared like values. A second table checks
 * that the quick reading of a track's lookup keys agrees with the full record. The media rows
 * depend on the base URL set in initTestCase(), which Qt Test runs before the other slots.
 */
#include "data/dtos/artist_detail_dto.h"
#include "data/dtos/band_detail_dto.h"
#include "data/dtos/json_read.h"
#include "data/dtos/library_dto.h"
#include "data/dtos/pending_edit_dto.h"
#include "data/dtos/playlist_dto.h"
#include "data/dtos/release_feed_dto.h"
#include "data/dtos/track_dto.h"
#include "data/utils/storage_path_resolver.h"

#include <QTest>
#include <functional>

using namespace orvane;

// Reads one JSON object and describes the field under test as text.
using Reader = std::function<QString(const JsonValue &)>;
// Lets a table column hold the function, so that a row brings its own reader to reads(). The macro
// specialises a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Reader)

namespace {

// Expected text of rows whose reading must throw JsonReadError. The angle brackets keep it apart
// from the values the rows read.
const QString kFails = QStringLiteral("<fails>");

// Shows an absent value as a text of its own, so it cannot be mistaken for a present but empty
// string.
QString opt(const std::optional<QString> &v) {
    return v ? *v : QStringLiteral("<none>");
}
QString opt(const std::optional<qint64> &v) {
    return v ? QString::number(*v) : QStringLiteral("<none>");
}
QString yes(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
QString status(ModerationStatus s) {
    return ModerationStatusX::name(s);
}

// Goes through both steps, record and entity, so a row sees defaults applied in either one. A
// JsonReadError passes through to reads().
Track track(const JsonValue &v) {
    return TrackDto::fromMap(v).toEntity();
}

} // namespace

// Qt Test fills the table from the slot ending in _data and then runs the slot of the same name
// once per row.
class TestWireRecords : public QObject {
    Q_OBJECT

private slots:
    // Media URLs are made while records are read; "~" stands for this base in the texts below.
    void initTestCase() { StoragePathResolver::setBaseUrl("http://media.test/music-files"); }

    // The readers capture nothing and are copied into the rows, so they stay valid after this
    // function returns. A row may expect a default, a converted value or a failure, and the same
    // kind of bad input is treated differently from field to field; the rows pin down which
    // applies where.
    void reads_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QString>("expected");

        // Duration is a lenient field: numbers and numeric text are accepted, and the unusable
        // values below give 0 instead of a failure.
        const Reader duration = [](const JsonValue &v) {
            return QString::number(track(v).duration.count());
        };
        QTest::newRow("duration as text")
            << QByteArray(R"({"duration":"215"})") << duration << "215";
        QTest::newRow("duration text with blanks and sign")
            << QByteArray(R"({"duration":" +42 "})") << duration << "42";
        QTest::newRow("duration as real rounds")
            << QByteArray(R"({"duration":214.6})") << duration << "215";
        // Tells the rounding rule apart from rounding half up, which would turn -2.5 into -2. It
        // also shows that a negative duration is not clamped to 0.
        QTest::newRow("duration half rounds away from zero")
            << QByteArray(R"({"duration":-2.5})") << duration << "-3";
        QTest::newRow("duration garbage text")
            << QByteArray(R"({"duration":"abc"})") << duration << "0";
        // A boolean is not taken as the number 1.
        QTest::newRow("duration as boolean")
            << QByteArray(R"({"duration":true})") << duration << "0";
        QTest::newRow("duration missing") << QByteArray(R"({})") << duration << "0";
        // 1e300 is far outside the qint64 range, and a plain C++ cast of such a double is
        // undefined, so the reader has to clamp to the largest value.
        QTest::newRow("duration huge real saturates")
            << QByteArray(R"({"duration":1e300})") << duration
            << QString::number(std::numeric_limits<qint64>::max());

        // Shows two facts at once: whether a date was kept, and whether the track counts as
        // released. A track without a date counts as released, hence "undated,true".
        const Reader released = [](const JsonValue &v) {
            const Track t = track(v);
            return QString(t.releaseDate ? "dated" : "undated") + "," + yes(t.isReleased());
        };
        // A number is dropped without a failure, although a wrong type under other keys, such as
        // the title, is refused.
        QTest::newRow("numeric release date is no date")
            << QByteArray(R"({"releaseDate":1700000000})") << released << "undated,true";
        QTest::newRow("future release date")
            << QByteArray(R"({"release_date":"2999-01-01T00:00:00Z"})") << released
            << "dated,false";
        // Six fraction digits and a zone offset must not make the date unreadable; if they did,
        // the first half would say "undated".
        QTest::newRow("date with microseconds and zone")
            << QByteArray(R"({"releaseDate":"2020-05-01T10:00:00.123456+02:00"})") << released
            << "dated,true";
        // Here a bad date is the same as none. The followed artist rows further down refuse one.
        QTest::newRow("unparsable date")
            << QByteArray(R"({"releaseDate":"soon"})") << released << "undated,true";

        // The parts are the artist's id, name and AI flag, then the track's own artistId, then the
        // artist's moderation status. Showing both ids reveals where artistId was taken from.
        const Reader artist = [](const JsonValue &v) {
            const Track t = track(v);
            if (!t.artist)
                return QStringLiteral("<none>");
            return t.artist->id + "|" + t.artist->name + "|" + yes(t.artist->isAi) + "|" +
                   opt(t.artistId) + "|" + status(t.artist->moderationStatus);
        };
        // The number 7 becomes the text "7". An artist built from flat keys is marked as AI and
        // approved, while the artist object two rows below, which has no status either, is
        // pending.
        QTest::newRow("artist from flat keys")
            << QByteArray(R"({"artist_id":7,"artist_name":"Nova"})") << artist
            << "7|Nova|true|7|approved";
        // Ids keep the spelling of the JSON number, so 7.0 and 7 are different ids. Going through
        // a double would lose that.
        QTest::newRow("artist id as real keeps .0") << QByteArray(R"({"artistId":7.0})") << artist
                                                    << "7.0|Unknown artist|true|7.0|approved";
        QTest::newRow("artist object wins, artistId falls back to its id")
            << QByteArray(R"({"artist":{"id":"a1","name":"Ada","isAI":true}})") << artist
            << "a1|Ada|true|a1|pending";
        QTest::newRow("artist as text fails")
            << QByteArray(R"({"artist":"Ada"})") << artist << kFails;
        QTest::newRow("no artist") << QByteArray(R"({"title":"x"})") << artist << "<none>";

        // A title of the wrong type is refused, while a missing or null one gets the default text.
        const Reader title = [](const JsonValue &v) {
            return track(v).title;
        };
        QTest::newRow("numeric title fails") << QByteArray(R"({"title":42})") << title << kFails;
        QTest::newRow("missing title") << QByteArray(R"({})") << title << "Untitled track";
        QTest::newRow("null title") << QByteArray(R"({"title":null})") << title << "Untitled track";

        const Reader moderation = [](const JsonValue &v) {
            const Track t = track(v);
            return status(t.moderationStatus) + "|" + opt(t.moderationNotes);
        };
        QTest::newRow("PUBLISHED is approved") << QByteArray(R"({"moderation_status":"PUBLISHED"})")
                                               << moderation << "approved|<none>";
        QTest::newRow("no status is pending")
            << QByteArray(R"({})") << moderation << "pending|<none>";
        // The order of the two spellings matters when both are present: for the status the camel
        // key is read first, for the notes below the snake key.
        QTest::newRow("camel status wins over snake")
            << QByteArray(R"({"moderationStatus":"draft","moderation_status":"rejected"})")
            << moderation << "draft|<none>";
        // Only an absent or null value moves on to the next key. The 5 throws at once, although
        // the second key holds a usable word.
        QTest::newRow("wrong type under first key fails before the second is tried")
            << QByteArray(R"({"moderationStatus":5,"moderation_status":"rejected"})") << moderation
            << kFails;
        QTest::newRow("notes: snake key first")
            << QByteArray(R"({"moderation_notes":"a","moderationNotes":"b"})") << moderation
            << "pending|a";
        QTest::newRow("notes: camel only when snake is null")
            << QByteArray(R"({"moderation_notes":null,"moderationNotes":"b"})") << moderation
            << "pending|b";

        // These two rows separate "zero" from "nothing". A search that skipped falsy values would
        // return 5 in the first row.
        const Reader playCount = [](const JsonValue &v) {
            return QString::number(track(v).playCount);
        };
        QTest::newRow("zero under first key stops the search")
            << QByteArray(R"({"playCount":0,"play_count":5})") << playCount << "0";
        QTest::newRow("null under first key falls through")
            << QByteArray(R"({"playCount":null,"play_count":5})") << playCount << "5";

        // Replaces the base URL by "~", so the expected texts do not depend on the address set in
        // initTestCase().
        const Reader media = [](const JsonValue &v) {
            const Track t = track(v);
            return opt(t.audioUrl).replace(StoragePathResolver::baseUrl(), "~") + "|" +
                   opt(t.imageUrl).replace(StoragePathResolver::baseUrl(), "~");
        };
        // The audio value t1 has no extension and gets .mp3, while c.png keeps its own name.
        QTest::newRow("media resolved while read")
            << QByteArray(R"({"audio_url":"t1","image_url":"c.png"})") << media
            << "~/songs/t1.mp3|~/songs/c.png";

        // Writes album and band as id:name, or "-" when the track has none.
        const Reader nested = [](const JsonValue &v) {
            const Track t = track(v);
            return (t.album ? t.album->id + ":" + t.album->title : QString("-")) + "|" +
                   (t.band ? t.band->id + ":" + t.band->name : QString("-"));
        };
        // The default title tells which path built the album: "Album" comes from a flat id,
        // "Untitled album" in the next row from a nested object.
        QTest::newRow("short album and band from flat keys")
            << QByteArray(R"({"album_id":3,"band_id":"b","band_name":"Crew"})") << nested
            << "3:Album|b:Crew";
        QTest::newRow("nested album object")
            << QByteArray(R"({"album":{"id":9}})") << nested << "9:Untitled album|-";

        const Reader explicitFlag = [](const JsonValue &v) {
            return yes(track(v).isExplicit);
        };
        // Flags are strict: the text "true" is refused, whereas a duration given as text is
        // converted.
        QTest::newRow("explicit as text fails")
            << QByteArray(R"({"is_explicit":"true"})") << explicitFlag << kFails;

        // Track page: lyrics and the fixed status.
        const Reader detail = [](const JsonValue &v) {
            const TrackDetail d = TrackDetailDto::fromMap(v).toEntity();
            QStringList lines;
            for (const auto &l : d.lyricLines)
                lines << QString::number(l.timestampMs) + "=" + l.text;
            return status(d.moderationStatus) + "|" + yes(d.isExplicit) + "|" + lines.join(';');
        };
        // Of the four entries two survive: 0=intro, and 2000=outro, whose time is text and whose
        // words stand under "line". The entry with blank text and the one that is not an object
        // are dropped. The REJECTED status and the explicit flag in the JSON do not reach the
        // entity, which shows approved and false.
        QTest::newRow("lyric lines")
            << QByteArray(
                   R"({"moderation_status":"REJECTED","is_explicit":true,"lyrics_timestamps":[
                {"timestampMs":0,"text":"intro"},{"timeMs":1000,"text":"   "},
                {"time":"2000","line":"outro"},"skipped"]})")
            << detail << "approved|false|0=intro;2000=outro";
        // The list itself must have the right type; leniency applies only to single entries inside
        // it.
        QTest::newRow("lyric timestamps not a list fails")
            << QByteArray(R"({"lyrics_timestamps":{"a":1}})") << detail << kFails;

        // Artists: genre object or keys.
        const Reader genre = [](const JsonValue &v) {
            const ArtistSummaryDto a = ArtistSummaryDto::fromMap(v);
            return opt(a.genreName) + "|" + opt(a.genreId);
        };
        // The name inside the object wins over the flat "Pop", and its numeric id becomes text.
        QTest::newRow("genre object")
            << QByteArray(R"({"genre":{"id":3,"name":"Synthwave"},"genre_name":"Pop"})") << genre
            << "Synthwave|3";
        // A genre that is plain text is passed over here, and the flat keys fill in. The artist
        // page refuses the same input.
        QTest::newRow("genre text falls back to keys")
            << QByteArray(R"({"genre":"rock","genre_name":"Pop","genre_id":4})") << genre
            << "Pop|4";
        // The artist page reads the genre from the object alone, so the flat keys that serve the
        // summary have no effect.
        const Reader artistPageGenre = [](const JsonValue &v) {
            return opt(ArtistDetailDto::fromMap(v).genreName);
        };
        QTest::newRow("artist page: genre object")
            << QByteArray(R"({"genre":{"name":"Synthwave"}})") << artistPageGenre << "Synthwave";
        QTest::newRow("artist page: genre text fails")
            << QByteArray(R"({"genre":"rock","genre_name":"Pop"})") << artistPageGenre << kFails;
        QTest::newRow("artist page: flat genre keys not used")
            << QByteArray(R"({"genre_name":"Pop"})") << artistPageGenre << "<none>";
        const Reader activeFrom = [](const JsonValue &v) {
            return opt(ArtistDetailDto::fromMap(v).activeFrom);
        };
        // 1999.0 is refused although its value is whole; the year is not rounded as the counts
        // below are.
        QTest::newRow("year as real fails")
            << QByteArray(R"({"active_from":1999.0})") << activeFrom << kFails;
        const Reader counts = [](const JsonValue &v) {
            const ArtistDetailDto d = ArtistDetailDto::fromMap(v);
            return opt(d.followersCount) + "|" + opt(d.monthlyListeners);
        };
        // Numeric text is converted, but garbage gives an absent count, not 0 as it does for a
        // duration.
        QTest::newRow("counts: text, garbage, missing")
            << QByteArray(R"({"followers_count":"12","monthlyListeners":"many"})") << counts
            << "12|<none>";
        QTest::newRow("counts: real rounds")
            << QByteArray(R"({"followersCount":2.5})") << counts << "3|<none>";

        // Album releases.
        const Reader release = [](const JsonValue &v) {
            // Reads the artist as the release shows it, whether the JSON had an artist or a band.
            const AlbumRelease r = AlbumReleaseDto::fromMap(v).toEntity();
            if (!r.artist)
                return r.album.title + "|<none>";
            return r.album.title + "|" + r.artist->name + "|" + yes(r.artist->isGroup) + "|" +
                   yes(r.artist->isAi);
        };
        // The band takes the artist's place and is marked as a group. Its is_ai value is not
        // carried over, so the last part stays false.
        QTest::newRow("album release from a band")
            << QByteArray(R"({"title":"LP","band":{"id":2,"name":"Crew","is_ai":true}})") << release
            << "LP|Crew|true|false";
        // The snake key is_ai is ignored in this artist object, so the flag keeps its default of
        // false.
        QTest::newRow("album release keeps only camel artist keys")
            << QByteArray(R"({"artist":{"id":1,"name":"Ada","is_ai":true,"isGroup":false}})")
            << release << "Untitled album|Ada|false|false";
        QTest::newRow("album release without artist")
            << QByteArray(R"({"title":"LP"})") << release << "LP|<none>";

        // Playlists.
        const Reader summary = [](const JsonValue &v) {
            const PlaylistSummaryDto p = PlaylistSummaryDto::fromMap(v);
            return yes(p.isPublic) + "|" + QString::number(p.trackCount);
        };
        // A given track_count of 12 wins over the three listed tracks, and a missing is_public
        // means public.
        QTest::newRow("playlist public by default, counted by track_count")
            << QByteArray(R"({"track_count":12,"tracks":[{},{},{}]})") << summary << "true|12";
        // Without track_count the length of the list is used.
        QTest::newRow("playlist counted by tracks")
            << QByteArray(R"({"is_public":false,"tracks":[{},{},{}]})") << summary << "false|3";
        QTest::newRow("playlist tracks as text fails")
            << QByteArray(R"({"tracks":"x"})") << summary << kFails;
        const Reader page = [](const JsonValue &v) {
            const PlaylistDetail p = PlaylistDetailDto::fromMap(v).toEntity();
            return QString::number(p.trackCount) + "|" + QString::number(p.totalDuration.count()) +
                   "|" + opt(p.userId) + "|" + opt(p.ownerName);
        };
        // Unlike the summary, the page ignores the track_count of 12 and counts the tracks it
        // holds. Durations are converted one by one before they are added: 10 + 20 + 1 = 31, as
        // 1.4 rounds to 1.
        QTest::newRow("playlist page counts its tracks")
            << QByteArray(R"({"track_count":12,"user_id":5,"owner_name":"Mo","tracks":[
                {"duration":10},{"duration":"20"},{"duration":1.4}]})")
            << page << "3|31|5|Mo";

        // Saved playlists.
        const Reader saved = [](const JsonValue &v) {
            // The second argument is the id of the current user, as text; ownership comes from
            // comparing it with the playlist's user id.
            const LibraryPlaylistDto d = LibraryPlaylistDto::fromLikedMap(v, QStringLiteral("5"));
            return d.playlist.id + "|" + d.playlist.title + "|" + yes(d.isOwned);
        };
        // The JSON has the number 5, which must be turned into text before it can equal the user
        // id "5".
        QTest::newRow("saved playlist of the user is owned")
            << QByteArray(R"({"playlist":{"id":"p","title":"Mine","user_id":5}})") << saved
            << "p|Mine|true";
        QTest::newRow("saved playlist of another user")
            << QByteArray(R"({"playlist":{"id":"p","title":"Theirs","userId":"6"}})") << saved
            << "p|Theirs|false";
        // A missing playlist object does not fail: the result has an empty id, the default title
        // and no owner match.
        QTest::newRow("saved element without playlist object")
            << QByteArray(R"({"createdAt":"2024-01-01"})") << saved << "|Untitled playlist|false";

        // Followed artists.
        const Reader followed = [](const JsonValue &v) {
            const ArtistSummary a = FollowedArtistDto::fromMap(v).toEntity().artist;
            return a.id + "|" + a.name + "|" + yes(a.isAi);
        };
        // An empty artist object must not block the flat id. The name is then the default, and the
        // AI flag is true as for a track's flat artist.
        QTest::newRow("followed artist from flat keys")
            << QByteArray(R"({"artist":{},"artist_id":9,"createdAt":"2024-01-02T03:04:05Z"})")
            << followed << "9|Unknown artist|true";
        // A date without a time is enough, and the snake spelling of the key is accepted too.
        QTest::newRow("followed artist object")
            << QByteArray(R"({"artist":{"id":"a","name":"Ada"},"created_at":"2024-01-02"})")
            << followed << "a|Ada|false";
        // The follow date is required, so its absence refuses the whole record even though the
        // artist is complete.
        QTest::newRow("followed artist without a date fails")
            << QByteArray(R"({"artist":{"id":"a","name":"Ada"}})") << followed << kFails;
        QTest::newRow("followed artist with a garbage date fails")
            << QByteArray(R"({"artist_id":1,"createdAt":"yesterday"})") << followed << kFails;

        // Pending edits.
        const Reader edit = [](const JsonValue &v) {
            const PendingEdit e = PendingEditDto::fromMap(v).toEntity();
            return e.entityType + "|" + e.entityId + "|" + e.status;
        };
        // A missing status is filled with PENDING in capitals.
        QTest::newRow("pending edit without status")
            << QByteArray(R"({"entity_type":"artist","entity_id":"12"})") << edit
            << "artist|12|PENDING";
        // Entity ids must be text already. Elsewhere in this table a numeric id is converted.
        QTest::newRow("pending edit with numeric entity id fails")
            << QByteArray(R"({"entity_type":"artist","entity_id":12})") << edit << kFails;

        // Bands.
        const Reader bandList = [](const JsonValue &v) {
            const BandSummaryDto b = BandSummaryDto::fromListMap(v);
            return b.name + "|" + opt(b.imageUrl).replace(StoragePathResolver::baseUrl(), "~");
        };
        // The bare file name is resolved under artists, not under songs as a track's image is.
        QTest::newRow("band list reader uses the artists' folder")
            << QByteArray(R"({"image_url":"b.png"})") << bandList << "Band|~/artists/b.png";
        const Reader bandPage = [](const JsonValue &v) {
            // "req" stands for the id the page was asked for; it is used when the answer brings
            // none.
            const BandDetail b = BandDetailDto::fromMap(v, QStringLiteral("req")).toEntity();
            return b.id + "|" + b.name + "|" + opt(b.genreName) + "|" + opt(b.originCity);
        };
        // The camel spelling originCity is not read, so the city stays absent.
        QTest::newRow("band page falls back to the requested id")
            << QByteArray(R"({"genre":{"name":"Pop"},"originCity":"Oslo"})") << bandPage
            << "req|Band|Pop|<none>";
        const Reader member = [](const JsonValue &v) {
            const ArtistMember m = ArtistMemberDto::fromMap(v).toEntity();
            return m.artist.id + "|" + m.artist.name + "|" + opt(m.role) + "|" + opt(m.startYear);
        };
        // The numeric id becomes text, and the missing name becomes "Artist", a default different
        // from the track's "Unknown artist".
        QTest::newRow("band member")
            << QByteArray(R"({"artistId":4,"role":"bass","start_year":2020})") << member
            << "4|Artist|bass|2020";
    }

    // Only JsonReadError counts as an expected refusal; another exception escapes and fails the
    // test.
    void reads() {
        QFETCH(QByteArray, json);
        QFETCH(Reader, read);
        QFETCH(QString, expected);
        // Parsed outside the try, so a row with broken JSON cannot pass as an expected failure.
        const JsonValue value = JsonValue::parse(json);
        QString actual;
        try {
            actual = read(value);
        } catch (const JsonReadError &) {
            actual = kFails;
        }
        QCOMPARE(actual, expected);
    }

    // The lookup values read alone are those of the whole record.
    void trackKeysMatchTheRecord_data() {
        // There is no expected column: the full record read from the same JSON is the expectation.
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("artist object")
            << QByteArray(R"({"id":1,"title":"T","artist":{"id":2,"name":"N"},"album_id":3})");
        // The id 4.0 must keep its spelling in both readings, or lookups by album would miss.
        QTest::newRow("artist details")
            << QByteArray(R"({"artist_details":{"id":2},"albumId":4.0})");
        QTest::newRow("null artist falls through to details")
            << QByteArray(R"({"artist":null,"artist_details":{"name":"D"}})");
        QTest::newRow("flat artist") << QByteArray(R"({"artist_id":2,"artist_name":"F"})");
        // Both readings must put in the same default name, otherwise a search by artist would
        // differ from what the record shows.
        QTest::newRow("flat artist without a name") << QByteArray(R"({"artistId":"a"})");
        QTest::newRow("name without artist id") << QByteArray(R"({"artist_name":"F"})");
        QTest::newRow("album object wins over flat id")
            << QByteArray(R"({"album":{"id":9.0,"title":"A"},"album_id":3})");
        QTest::newRow("album object without id") << QByteArray(R"({"album":{}})");
        QTest::newRow("nothing") << QByteArray(R"({})");
        QTest::newRow("null title and real id") << QByteArray(R"({"id":1.0,"title":null})");
    }

    // A change to key order, defaults or id conversion in fromMap() has to be made in readKeys()
    // as well, or this comparison breaks.
    void trackKeysMatchTheRecord() {
        QFETCH(QByteArray, json);
        const JsonValue map = JsonValue::parse(json);
        const TrackDto record = TrackDto::fromMap(map);
        const TrackKeys keys = TrackDto::readKeys(map);
        QCOMPARE(keys.id, record.id);
        QCOMPARE(keys.title, record.title);
        // Turns the optional artist into an optional name, so "no artist" stays distinct from an
        // artist with a default name.
        QCOMPARE(keys.artistName,
                 record.artist ? std::optional<QString>(record.artist->name) : std::nullopt);
        QCOMPARE(keys.albumId,
                 record.album ? std::optional<QString>(record.album->id) : std::nullopt);
    }

    // The number, text, null and nested list are passed over, leaving the two objects in their
    // order.
    void lists_skipNonObjects() {
        const JsonValue list = JsonValue::parse(QByteArray(R"([{"id":1},2,"x",null,[],{"id":2}])"));
        const auto objects = jsonread::objects(list);
        // A failed QCOMPARE leaves the test here, so the index below is reached only when there
        // are two objects.
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects[1]["id"].textForm(), QStringLiteral("2"));
        // Skipping is for elements only; an object in place of the list itself must throw.
        QVERIFY_THROWS_EXCEPTION(JsonReadError, jsonread::requireListObjects(
                                                    JsonValue::parse(QByteArray(R"({"a":1})"))));
    }

    // A placeholder made from an id alone must still count as released, and its title differs from
    // the "Untitled track" of a record without one.
    void placeholderTrackIsReleased() {
        const Track t = TrackDto::placeholder(QStringLiteral("x")).toEntity();
        QCOMPARE(t.title, QStringLiteral("Unknown"));
        QCOMPARE(t.duration.count(), 0);
        QVERIFY(t.isReleased());
    }
};

// Runs the test with a core application and no GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWireRecords)
#include "tst_wire_records.moc"
