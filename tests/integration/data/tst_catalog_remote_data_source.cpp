// The catalogue data source against a real HTTP server on loopback: what goes on the wire,
// the caches, and the page compositions.
#include "core/errors/app_exception.h"
#include "core/errors/failure.h"
#include "data/datasources/catalog_remote_data_source.h"
#include "data/datasources/library_remote_data_source.h"
#include "data/datasources/studio_remote_data_source.h"
#include "data/dtos/json_read.h"
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "services/api/api_client.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

// The three data sources of one session, over one transport.
struct Sources {
    // In these tests the catalogue source does the reading, the user's own playlists, likes and
    // history included, while the other two do the writing.
    std::shared_ptr<CatalogRemoteDataSource> catalog;
    std::shared_ptr<LibraryRemoteDataSource> library;
    std::shared_ptr<StudioRemoteDataSource> studio;
};

using Call = std::function<QCoro::Task<>(Sources &)>;
// Lets a Call travel through a test data column, which stores its values as QVariant. The macro
// specialises a Qt template and therefore has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(Call)

namespace {

// Blocks the test until the coroutine has ended and hands back its result. An exception thrown in
// the coroutine comes out here too, which is what errorOf and the try block of
// unusableIdsAreRefused build on.
template <typename T>
T run(QCoro::Task<T> &&task) {
    return orvane::test::await(std::move(task));
}

// A file to upload with these bytes, in a folder that lasts the whole run.
UploadFile fileWith(const QString &name, const QByteArray &bytes) {
    // Being static, the folder is removed when the program ends. A second call with the same name
    // overwrites the earlier file, so files used together need different names, as 1.wav, 2.wav
    // and 3.wav have in the submitAlbumTracks row.
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return UploadFile{path, name};
}

// The field names of a multipart body, in order ("name" or "name:filename").
QStringList partNames(const QByteArray &body) {
    // The file name group is optional and stays empty for plain fields. A title field is therefore
    // listed as "title", and a cover as "cover_file:c.png".
    static const QRegularExpression re(
        QStringLiteral(
            R"re(Content-Disposition: form-data; name="([^"]*)"(?:; filename="([^"]*)")?)re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    auto it = re.globalMatch(QString::fromUtf8(body));
    while (it.hasNext()) {
        const auto m = it.next();
        names << (m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + ":" + m.captured(2));
    }
    return names;
}

// The text of one multipart field.
QString partText(const QByteArray &body, const QString &name) {
    // The closing quote belongs to the marker: without it, a search for "lyrics" could stop at
    // "lyrics_author".
    const QByteArray marker = "name=\"" + name.toUtf8() + "\"";
    const qsizetype at = body.indexOf(marker);
    // A missing field gets its own text, so that it cannot be mistaken for a field sent with an
    // empty value.
    if (at < 0)
        return QStringLiteral("<absent>");
    // A blank line ends the headers of a part, and the 4 skips its "\r\n\r\n". The value then runs
    // up to the next "\r\n--", which begins the following boundary, so this suits only values
    // without that sequence.
    const qsizetype start = body.indexOf("\r\n\r\n", at) + 4;
    const qsizetype end = body.indexOf("\r\n--", start);
    return QString::fromUtf8(body.mid(start, end - start));
}

// A JSON list of `n` tracks with ids 1..n; each title is padded to `titleLength` characters.
QByteArray trackList(int n, int titleLength = 8) {
    QByteArray out = "[";
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            out += ',';
        // Padding only ever lengthens: with the default of 8, "Track 1" becomes "Track 1." and
        // "Track 100" keeps its nine characters. With 100, an element with a four-digit id takes
        // 122 bytes, so 4,000 of them make about 490 kB.
        const QByteArray title = ("Track " + QByteArray::number(i)).leftJustified(titleLength, '.');
        out += "{\"id\":" + QByteArray::number(i) + ",\"title\":\"" + title + "\"}";
    }
    return out + "]";
}

// What the call of a data row read: the ids of its records, in order.
QStringList g_ids;

// The ids of records, in order.
template <typename T>
QStringList idsOf(const QList<T> &records) {
    QStringList ids;
    for (const T &r : records)
        ids << r.id;
    return ids;
}

// The counterpart of trackList: firstIds(3) gives "1", "2", "3". These are strings, because the
// records hold their ids as text even where the JSON has numbers.
QStringList firstIds(int n) {
    QStringList ids;
    for (int i = 1; i <= n; ++i)
        ids << QString::number(i);
    return ids;
}

// Turns the outcome of a call into text that can be compared. Handlers are tried in order, so the
// two specific ones stand before std::exception, which would otherwise take whatever derives from
// it. A read error becomes a fixed marker, since its wording is not what these tests check.
QString errorOf(std::function<void()> call) {
    try {
        call();
    } catch (const AppException &e) {
        return e.message();
    } catch (const JsonReadError &) {
        return QStringLiteral("<read error>");
    } catch (const std::exception &e) {
        return QStringLiteral("<other> ") + QString::fromUtf8(e.what());
    }
    // Empty means that nothing was thrown; tests that accept any error therefore just check that
    // the result is not empty.
    return {};
}

} // namespace

// QTest calls init before every test function and every data row, so each row starts with an empty
// request record, no scripted answers, and token and user back at their defaults. Routes scripted
// in one test never reach another.
class TestCatalogRemoteDataSource : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    // The callbacks passed to the sources capture this and not the value, so a test can change the
    // token or the user after its sources are built and the next call of the callback gives the
    // new one.
    std::optional<QString> token;
    std::optional<QString> user;

    // Each source starts with empty caches. A test that wants to see a changed server answer
    // therefore makes a new source, and one that checks caching has to keep the same one.
    std::shared_ptr<CatalogRemoteDataSource> makeSource() {
        auto client = std::make_shared<ApiClient>(server->baseUrl(), [this] { return token; });
        return std::make_shared<CatalogRemoteDataSource>(client, [this] { return user; });
    }
    // All three sources share one client, hence one token callback. The studio source is given no
    // user id; the other two need it for what belongs to the signed-in user.
    Sources makeSources() {
        auto client = std::make_shared<ApiClient>(server->baseUrl(), [this] { return token; });
        auto userId = [this] {
            return user;
        };
        return {std::make_shared<CatalogRemoteDataSource>(client, userId),
                std::make_shared<LibraryRemoteDataSource>(client, userId),
                std::make_shared<StudioRemoteDataSource>(client)};
    }

private slots:
    void init() {
        server = std::make_unique<TestHttpServer>();
        // Answers every route a test does not script, so the write tests need no set-up of their
        // own. It is an object and not a list, which is why tests that load whole pages script
        // their list routes or set another fallback.
        server->setFallback(
            [](const RecordedRequest &) { return ScriptedResponse::json(R"({"id":"new"})"); });
        token = QStringLiteral("tok");
        user = QStringLiteral("u1");
    }

    // Each row holds a call and the exact request it must cause. The body is compared byte for
    // byte, so the order of the keys counts as well as their values.
    void writes_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("likeTrack")
            << Call([](auto &ds) { return ds.library->likeTrack("t1"); }) << QByteArray("POST")
            << "/api/v1/likes/tracks" << QByteArray(R"({"track_id":"t1"})");
        QTest::newRow("unlikeTrack")
            << Call([](auto &ds) { return ds.library->unlikeTrack("t1"); }) << QByteArray("DELETE")
            << "/api/v1/likes/tracks/t1" << QByteArray();
        QTest::newRow("followArtist")
            << Call([](auto &ds) { return ds.library->followArtist("a1"); }) << QByteArray("POST")
            << "/api/v1/follows/artists" << QByteArray(R"({"artist_id":"a1"})");
        QTest::newRow("unfollowArtist")
            << Call([](auto &ds) { return ds.library->unfollowArtist("a1"); })
            << QByteArray("DELETE") << "/api/v1/follows/artists/a1" << QByteArray();
        QTest::newRow("savePlaylist")
            << Call([](auto &ds) { return ds.library->savePlaylist("p1"); }) << QByteArray("POST")
            << "/api/v1/likes/playlists" << QByteArray(R"({"playlist_id":"p1"})");
        QTest::newRow("unsavePlaylist")
            << Call([](auto &ds) { return ds.library->unsavePlaylist("p1"); })
            << QByteArray("DELETE") << "/api/v1/likes/playlists/p1" << QByteArray();
        // createPlaylist gives back the new id while a Call gives back nothing, so the lambda
        // awaits it and drops the result. A missing description is sent as null, unlike the blank
        // profile fields further down, whose keys are left out.
        QTest::newRow("createPlaylist without description")
            << Call([](Sources &ds) -> QCoro::Task<> {
                   // As a local of the coroutine, the title lives on while the call is suspended.
                   const QString title = QStringLiteral("Mix");
                   co_await ds.library->createPlaylist(title, std::nullopt, false);
               })
            << QByteArray("POST") << "/api/v1/playlists/"
            << QByteArray(R"({"title":"Mix","description":null,"is_public":false,"user_id":"u1"})");
        QTest::newRow("addTrackToPlaylist always at 0")
            << Call([](auto &ds) { return ds.library->addTrackToPlaylist("p1", "t9"); })
            << QByteArray("POST") << "/api/v1/playlists/p1/tracks"
            << QByteArray(R"({"playlist_id":"p1","track_id":"t9","position":0})");
        QTest::newRow("removeTrackFromPlaylist")
            << Call([](auto &ds) { return ds.library->removeTrackFromPlaylist("p1", "t9"); })
            << QByteArray("DELETE") << "/api/v1/playlists/p1/tracks/t9" << QByteArray();
        QTest::newRow("createArtistProfile leaves out blanks")
            << Call([](Sources &ds) -> QCoro::Task<> {
                   // The values go in by position: bio, cover, genre, image, the AI flag and the
                   // name. Spaces only, no value and an empty string have the same effect: bio,
                   // cover_url and genre_id are all missing from the body.
                   ArtistProfileInput in{"   ", std::nullopt, "", "img.png", true, "Nova"};
                   co_await ds.studio->createArtistProfile(in);
               })
            << QByteArray("POST") << "/api/v1/artists/"
            << QByteArray(
                   R"({"name":"Nova","is_ai":true,"is_group":false,"moderation_status":"PENDING","image_url":"img.png"})");
        QTest::newRow("createArtistProfile full")
            << Call([](Sources &ds) -> QCoro::Task<> {
                   // With every field filled, this row fixes the full key order, and shows that
                   // the bio is trimmed: " Bio " goes out as "Bio".
                   ArtistProfileInput in{" Bio ", "c.png", "g1", "i.png", false, "Nova"};
                   co_await ds.studio->createArtistProfile(in);
               })
            << QByteArray("POST") << "/api/v1/artists/"
            << QByteArray(
                   R"({"name":"Nova","is_ai":false,"is_group":false,"moderation_status":"PENDING","bio":"Bio","genre_id":"g1","image_url":"i.png","cover_url":"c.png"})");
        QTest::newRow("createBandProfile")
            << Call([](Sources &ds) -> QCoro::Task<> {
                   // The year becomes a JSON number and " x " is trimmed to "x". The empty fourth
                   // value and the absent last one leave no key behind.
                   BandProfileInput in{2021, " x ", "g", "", "Crew", "Oslo", std::nullopt};
                   co_await ds.studio->createBandProfile(in);
               })
            << QByteArray("POST") << "/api/v1/bands/"
            << QByteArray(
                   R"({"name":"Crew","bio":"x","genre_id":"g","origin_city":"Oslo","active_from":2021})");
        QTest::newRow("addBandMember without role") << Call([](auto &ds) {
            // "b1" goes into the path and only "a1" into the body; the empty role leaves no key.
            return ds.studio->addBandMember(BandMemberInput{"a1", "b1", ""});
        }) << QByteArray("POST") << "/api/v1/bands/b1/members"
                                                    << QByteArray(R"({"artist_id":"a1"})");
        QTest::newRow("createAlbum")
            << Call([](Sources &ds) -> QCoro::Task<> {
                   AlbumInput in{"a1", "b1", "", "2025-01-02", "LP"};
                   co_await ds.studio->createAlbum(in);
               })
            << QByteArray("POST") << "/api/v1/albums/"
            << QByteArray(
                   R"({"title":"LP","artist_id":"a1","release_date":"2025-01-02","band_id":"b1"})");
        // If the dot segment were resolved, the request would go to /api/v1/likes/admin. The
        // recorded path still has the whole id behind the tracks prefix.
        QTest::newRow("identifiers stay one path segment")
            << Call([](auto &ds) { return ds.library->unlikeTrack("../admin"); })
            << QByteArray("DELETE") << "/api/v1/likes/tracks/../admin" << QByteArray();
    }
    void writes() {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        auto ds = makeSources();
        // A suspended coroutine lambda still refers to its closure and to the sources passed by
        // reference. Both are locals here and run returns only when the task is done, so neither
        // can go too early.
        run(call(ds));
        QCOMPARE(server->requests().size(), 1);
        const RecordedRequest &r = server->requests().first();
        QCOMPARE(r.method, method);
        QCOMPARE(r.path, path);
        QCOMPARE(r.query, QString());
        QCOMPARE(r.body, body);
        // The token comes from init; any write that bypassed the shared client's token callback
        // would show here.
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer tok"));
    }

    // An id that cannot name one resource never reaches the wire: URL resolution would drop a
    // dot segment, and "/playlists/5/tracks/.." would delete the playlist itself.
    void unusableIdsAreRefused_data() {
        using IdCall = std::function<QCoro::Task<>(Sources &, QString)>;
        // The id is taken by value, so a coroutine keeps its own copy in its frame instead of a
        // reference to the caller's string.
        QTest::addColumn<Call>("call");
        const QList<std::pair<const char *, IdCall>> operations = {
            {"fetchTrackDetail",
             [](Sources &ds, QString id) -> QCoro::Task<> {
                 co_await ds.catalog->fetchTrackDetail(id);
             }},
            {"fetchAlbum",
             [](Sources &ds, QString id) -> QCoro::Task<> {
                 co_await ds.catalog->fetchAlbum(id);
             }},
            {"fetchArtistDetail",
             [](Sources &ds, QString id) -> QCoro::Task<> {
                 co_await ds.catalog->fetchArtistDetail(id);
             }},
            {"fetchBandDetail",
             [](Sources &ds, QString id) -> QCoro::Task<> {
                 co_await ds.catalog->fetchBandDetail(id);
             }},
            {"fetchGenreDetail",
             [](Sources &ds, QString id) -> QCoro::Task<> {
                 co_await ds.catalog->fetchGenreDetail(id);
             }},
            {"fetchPlaylist",
             [](Sources &ds, QString id) -> QCoro::Task<> {
                 co_await ds.catalog->fetchPlaylist(id);
             }},
            {"likeTrack",
             [](Sources &ds, QString id) {
                 // This id would travel in the body and not in the path, yet it is refused like
                 // the others. The same holds for followArtist, savePlaylist and the track of
                 // addTrackToPlaylist.
                 return ds.library->likeTrack(id);
             }},
            {"unlikeTrack",
             [](Sources &ds, QString id) {
                 return ds.library->unlikeTrack(id);
             }},
            {"followArtist",
             [](Sources &ds, QString id) {
                 return ds.library->followArtist(id);
             }},
            {"unfollowArtist",
             [](Sources &ds, QString id) {
                 return ds.library->unfollowArtist(id);
             }},
            {"savePlaylist",
             [](Sources &ds, QString id) {
                 return ds.library->savePlaylist(id);
             }},
            {"unsavePlaylist",
             [](Sources &ds, QString id) {
                 return ds.library->unsavePlaylist(id);
             }},
            {"addTrackToPlaylist: playlist",
             [](Sources &ds, QString id) {
                 // Calls with two ids get a row for each of them, with a usable value in the other
                 // place, so a failure points to the id that was not checked.
                 return ds.library->addTrackToPlaylist(id, QStringLiteral("t1"));
             }},
            {"addTrackToPlaylist: track",
             [](Sources &ds, QString id) {
                 return ds.library->addTrackToPlaylist(QStringLiteral("5"), id);
             }},
            {"removeTrackFromPlaylist: playlist",
             [](Sources &ds, QString id) {
                 return ds.library->removeTrackFromPlaylist(id, QStringLiteral("t1"));
             }},
            {"removeTrackFromPlaylist: track",
             [](Sources &ds, QString id) {
                 return ds.library->removeTrackFromPlaylist(QStringLiteral("5"), id);
             }},
            {"addBandMember",
             [](Sources &ds, QString id) -> QCoro::Task<> {
                 // The band id is the one under test, since it becomes part of the path; the
                 // artist id is an ordinary one, so it cannot be the cause of the refusal.
                 BandMemberInput in;
                 in.bandId = id;
                 in.artistId = QStringLiteral("a1");
                 co_await ds.studio->addBandMember(in);
             }},
            {"submitAlbumTracks",
             [](Sources &ds, QString id) -> QCoro::Task<> {
                 AlbumTracksInput in;
                 in.albumId = id;
                 in.tracksMeta = QStringLiteral("[]");
                 co_await ds.studio->submitAlbumTracks(in);
             }},
            {"resubmitTrack",
             [](Sources &ds, QString id) -> QCoro::Task<> {
                 TrackResubmitInput in;
                 in.trackId = id;
                 in.title = QStringLiteral("T");
                 co_await ds.studio->resubmitTrack(in);
             }},
        };
        // Nineteen operations with three ids each give 57 rows, named like: fetchAlbum "..". The
        // lambda copies op and converts id at once, because the rows run after this function has
        // returned and the operations list is gone.
        for (const auto &[name, op] : operations) {
            for (const char *id : {"", ".", ".."}) {
                QTest::addRow("%s \"%s\"", name, id)
                    << Call([op, id = QString::fromLatin1(id)](Sources &ds) { return op(ds, id); });
            }
        }
    }

    void unusableIdsAreRefused() {
        QFETCH(Call, call);
        auto ds = makeSources();
        try {
            run(call(ds));
            // Reached only if nothing was thrown. Just InvalidIdFailure is caught below, so
            // another exception, such as a network error, does not pass for a refusal.
            QFAIL("the call went through");
        } catch (const InvalidIdFailure &e) {
            QVERIFY(e.message().startsWith(QStringLiteral("Invalid id")));
        }
        // The refusal has to come before sending: an error raised after a request had gone out
        // would leave a count of 1.
        QCOMPARE(server->requests().size(), 0);
    }

    void createPlaylistAnswersTheNewId() {
        server->on("POST", "/api/v1/playlists/", ScriptedResponse::json(R"({"id":77})"));
        auto ds = makeSources();
        // The service answers with the number 77, and the caller gets it as text.
        QCOMPARE(run(ds.library->createPlaylist("Mix", QStringLiteral("d"), true)),
                 QStringLiteral("77"));
        QCOMPARE(
            server->requests().first().body,
            QByteArray(R"({"title":"Mix","description":"d","is_public":true,"user_id":"u1"})"));
    }

    void signedOutSendsNothing() {
        // Signed out has two forms here. First the callback gives no user at all.
        user.reset();
        auto ds = makeSources();
        QCOMPARE(errorOf([&] { run(ds.catalog->fetchLibraryPlaylists()); }),
                 QStringLiteral("User not authenticated"));
        QCOMPARE(errorOf([&] { run(ds.library->createPlaylist("x", std::nullopt, true)); }),
                 QStringLiteral("User not authenticated"));
        // Now it gives a value, but an empty one, which must count as signed out too. The sources
        // built above are used again, since they ask the callback and hold no user of their own.
        user = QString();
        QCOMPARE(errorOf([&] { run(ds.catalog->fetchLibraryPlaylists()); }),
                 QStringLiteral("User not authenticated"));
        QCOMPARE(server->requests().size(), 0);
    }

    void libraryPlaylists() {
        server->on("GET", "/api/v1/playlists/", ScriptedResponse::json(R"([
            {"id":"p1","title":"Own","user_id":"u1"},{"id":"p2","title":"Other","user_id":"u2"},
            {"id":"p3","title":"Own too","userId":"u1"}])"));
        server->on("GET", "/api/v1/likes/playlists", ScriptedResponse::json(R"([
            {"playlist":{"id":"p2","title":"Other","user_id":"u2"}},
            {"playlist":{"id":"p1","title":"Own","user_id":"u1"}}])"));
        auto ds = makeSource();
        const auto entries = run(ds->fetchLibraryPlaylists());
        QStringList seen;
        for (const auto &e : entries)
            seen << e.playlist.id + (e.isOwned ? "+" : "-");
        // The user's own playlists come first, found by user_id or userId, so p1 and p3 but not
        // p2. The saved ones follow in the order of the likes. p1 is in both groups and is listed
        // twice, marked as owned each time.
        QCOMPARE(seen, QStringList({"p1+", "p3+", "p2-", "p1+"}));
    }

    void multipartParts_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("parts");

        QTest::newRow("uploadFile") << Call([](Sources &ds) -> QCoro::Task<> {
            UploadFileInput in{fileWith("a.png", "PNG"), "artists", 300, 400};
            co_await ds.studio->uploadFile(in);
        }) << "/api/v1/storage/upload"
                                    << QStringList{"file:a.png"};
        QTest::newRow("submitTrackRelease with cover")
            << Call([](Sources &ds) -> QCoro::Task<> {
                   // The expected order of the parts is not the order of these assignments: the
                   // title leads although it is set last, and the cover comes before the audio
                   // although the audio is set first.
                   TrackReleaseInput in;
                   in.artistId = "a1";
                   in.audio = fileWith("s.wav", "RIFF");
                   in.cover = fileWith("c.png", "PNG");
                   in.duration = 215;
                   in.genreId = QStringLiteral("g1");
                   in.isExplicit = true;
                   in.lyrics = QStringLiteral("  la la  ");
                   in.lyricsAuthor = QStringLiteral("L");
                   in.musicAuthor = QStringLiteral("M");
                   in.releaseDate = QStringLiteral("2025-01-01");
                   in.title = "Song";
                   co_await ds.studio->submitTrackRelease(in);
               })
            << "/api/v1/tracks/submit"
            << QStringList{"title",         "duration",         "artist_id",       "is_explicit",
                           "genre_id",      "release_date",     "lyrics",          "music_author",
                           "lyrics_author", "cover_file:c.png", "audio_file:s.wav"};
        QTest::newRow("submitTrackRelease minimal")
            << Call([](Sources &ds) -> QCoro::Task<> {
                   TrackReleaseInput in;
                   in.artistId = "a1";
                   in.audio = fileWith("s.wav", "RIFF");
                   // Lyrics made of spaces only leave no part. Duration and the explicit flag are
                   // not set here and are sent all the same.
                   in.lyrics = QStringLiteral("   ");
                   in.title = "Song";
                   co_await ds.studio->submitTrackRelease(in);
               })
            << "/api/v1/tracks/submit"
            << QStringList{"title", "duration", "artist_id", "is_explicit", "audio_file:s.wav"};
        QTest::newRow("submitAlbumTracks") << Call([](Sources &ds) -> QCoro::Task<> {
            AlbumTracksInput in;
            in.albumId = QStringLiteral("al1");
            // The files share one field name, audio_files, so their order in the body is all that
            // tells the tracks apart. It has to be the order of this list.
            in.audio << fileWith("1.wav", "A") << fileWith("2.wav", "B") << fileWith("3.wav", "C");
            in.cover = fileWith("c.png", "P");
            in.tracksMeta = QStringLiteral(R"([{"title":"x"}])");
            co_await ds.studio->submitAlbumTracks(in);
        }) << "/api/v1/albums/al1/tracks"
                                           << QStringList{"tracks_meta", "cover_file:c.png",
                                                          "audio_files:1.wav", "audio_files:2.wav",
                                                          "audio_files:3.wav"};
        QTest::newRow("resubmitTrack text only")
            << Call([](Sources &ds) -> QCoro::Task<> {
                   TrackResubmitInput in;
                   in.genreId = QString(""); // sent as it is
                   // Empty lyrics still make a part here, whereas a new release drops blank ones.
                   // For the genre, empty and absent differ: this row sends genre_id, the next one
                   // leaves it unset and sends none.
                   in.lyrics = "";
                   in.title = "Again";
                   in.trackId = "t5";
                   co_await ds.studio->resubmitTrack(in);
               })
            << "/api/v1/tracks/t5/resubmit"
            << QStringList{"title", "genre_id", "is_explicit", "lyrics"};
        QTest::newRow("resubmitTrack with files") << Call([](Sources &ds) -> QCoro::Task<> {
            TrackResubmitInput in;
            in.audio = fileWith("a.wav", "A");
            in.cover = fileWith("c.png", "C");
            in.lyrics = "x";
            in.title = "Again";
            in.trackId = "t5";
            co_await ds.studio->resubmitTrack(in);
        }) << "/api/v1/tracks/t5/resubmit"
                                                  << QStringList{"title", "is_explicit", "lyrics",
                                                                 "cover_file:c.png",
                                                                 "audio_file:a.wav"};
        QTest::newRow("createPendingEdit")
            << Call([](Sources &ds) -> QCoro::Task<> {
                   PendingEditInput in;
                   // All changes go into the one field changes_json instead of one part each;
                   // multipartValues checks its content.
                   in.changes["bio"] = "new";
                   in.changes["name"] = "N";
                   in.entityId = "12";
                   in.entityType = "artist";
                   in.image = fileWith("i.png", "I");
                   co_await ds.studio->createPendingEdit(in);
               })
            << "/api/v1/pending-edits/"
            << QStringList{"entity_type", "entity_id", "changes_json", "image_file:i.png"};
    }
    void multipartParts() {
        QFETCH(Call, call);
        QFETCH(QString, path);
        QFETCH(QStringList, parts);
        auto ds = makeSources();
        run(call(ds));
        QCOMPARE(server->requests().size(), 1);
        const RecordedRequest &r = server->requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, path);
        QCOMPARE(partNames(r.body), parts);
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer tok"));
        // Only the start is compared, because the boundary that follows is not fixed by the test.
        QVERIFY(r.header("Content-Type").startsWith("multipart/form-data"));
    }

    void multipartValues() {
        auto ds = makeSources();
        TrackReleaseInput in;
        in.artistId = "a1";
        in.audio = fileWith("s.wav", "RIFF");
        in.duration = 215;
        in.lyrics = QStringLiteral("  la la  ");
        in.title = "Song";
        run(ds.studio->submitTrackRelease(in));
        const QByteArray body = server->requests().first().body;
        QCOMPARE(partText(body, "duration"), QStringLiteral("215"));
        // The flag was never set on the input, so this is its default, sent as the word "false".
        QCOMPARE(partText(body, "is_explicit"), QStringLiteral("false"));
        QCOMPARE(partText(body, "lyrics"), QStringLiteral("la la"));
        QVERIFY(body.contains("Content-Type: application/octet-stream"));

        // Without this, first() below would still be the track release and not the edit.
        server->clearRequests();
        PendingEditInput edit;
        // The name is set before the bio on purpose. The expected JSON keeps that order, which a
        // container sorted by key would turn round.
        edit.changes["name"] = "N";
        edit.changes["bio"] = "B";
        edit.entityId = "7";
        edit.entityType = "band";
        run(ds.studio->createPendingEdit(edit));
        QCOMPARE(partText(server->requests().first().body, "changes_json"),
                 QStringLiteral(R"({"name":"N","bio":"B"})"));
    }

    void upload_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        // Holds either outcome of the upload: a plain text is the returned name, a text that
        // starts with "!" is an error message.
        QTest::addColumn<QString>("expected");
        QTest::newRow("path keeps the file name")
            << QByteArray(R"({"path":"artists/2024/abc.png"})") << 200 << "abc.png";
        QTest::newRow("bare name") << QByteArray(R"({"path":"abc.png"})") << 200 << "abc.png";
        // An answer without a path is no error: the result is simply empty.
        QTest::newRow("no path") << QByteArray(R"({})") << 200 << "";
        // The message carries both the status and the text of the answer, so what the service says
        // about a refused file reaches the caller.
        QTest::newRow("error status")
            << QByteArray("too large") << 413 << "!Upload failed: HTTP 413 — too large";
        QTest::newRow("answer not an object") << QByteArray("[]") << 200 << "!<read error>";
    }
    void upload() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, expected);
        server->on("POST", "/api/v1/storage/upload",
                   ScriptedResponse::text(answer, "application/json", status));
        auto ds = makeSources();
        QString actual;
        // errorOf takes a callable without a result, so the returned name leaves through the
        // captured variable. It stays empty if the upload throws.
        const QString error = errorOf([&] {
            actual = run(ds.studio->uploadFile(
                UploadFileInput{fileWith("a.png", "PNG"), "albums", 300, 400}));
        });
        QCOMPARE(error.isEmpty() ? actual : "!" + error, expected);
        // The last two values of UploadFileInput are the height and then the width: 300, 400 must
        // come out as min_width=400 and min_height=300. Swapped values would still compile, so
        // this comparison is what notices them.
        QCOMPARE(server->requests().first().query,
                 QStringLiteral("folder=albums&min_width=400&min_height=300"));
    }

    void multipartWithoutTokenIsNotRetried() {
        // With no token there is nothing to refresh: the 401 goes straight to the caller as an
        // error, after one request without an Authorization header.
        token.reset();
        server->on("POST", "/api/v1/pending-edits/",
                   ScriptedResponse::text("no", "text/plain", 401));
        auto ds = makeSources();
        PendingEditInput in;
        in.entityId = "1";
        in.entityType = "artist";
        QCOMPARE(errorOf([&] { run(ds.studio->createPendingEdit(in)); }),
                 QStringLiteral("Failed to create pending edit: HTTP 401 — no"));
        QCOMPARE(server->requests().size(), 1);
        QVERIFY(!server->requests().first().hasHeader("Authorization"));
    }

    // Uploads share the transport: a dropped connection is its "Network error".
    void multipartConnectionDropIsANetworkError() {
        ScriptedResponse drop;
        drop.dropConnection = true;
        server->on("POST", "/api/v1/storage/upload", drop);
        auto ds = makeSources();
        QCOMPARE(
            errorOf([&] {
                run(ds.studio->uploadFile(UploadFileInput{fileWith("a.png", "x"), "albums", 1, 1}));
            }),
            QStringLiteral("Network error"));
    }

    // An upload sent with an expired access token is refreshed once and sent again.
    void uploadWithAnExpiredTokenRefreshesOnce() {
        // The two answers are used in turn: the first attempt gets the 401, the repeated one gets
        // the path.
        server->on("POST", "/api/v1/storage/upload",
                   ScriptedResponse::json(R"({"detail":"Token expired"})", 401));
        server->on("POST", "/api/v1/storage/upload",
                   ScriptedResponse::json(R"({"path":"artists/2024/new.png"})"));
        int refreshes = 0;
        // The client is built here because those of makeSource and makeSources have no refresh
        // callback. This one changes the token member, which the token callback then reads for the
        // second attempt.
        auto client = std::make_shared<ApiClient>(
            server->baseUrl(), [this] { return token; },
            [this, &refreshes](std::optional<QString>) -> QCoro::Task<std::optional<QString>> {
                ++refreshes;
                token = QStringLiteral("fresh");
                co_return token;
            });
        StudioRemoteDataSource ds(client);
        QCOMPARE(run(ds.uploadFile(UploadFileInput{fileWith("a.png", "PNG"), "artists", 300, 400})),
                 QStringLiteral("new.png"));
        QCOMPARE(refreshes, 1);
        const auto uploads = server->requestsTo("/api/v1/storage/upload");
        QCOMPARE(uploads.size(), 2);
        QCOMPARE(uploads.at(0).header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(uploads.at(1).header("Authorization"), QByteArray("Bearer fresh"));
        // The repeated request must carry the whole upload again, with file name, bytes and query.
        // Reusing file data already read to its end would show up here as an empty part.
        QCOMPARE(partNames(uploads.at(1).body), QStringList{"file:a.png"});
        QCOMPARE(partText(uploads.at(1).body, "file"), QStringLiteral("PNG"));
        QCOMPARE(uploads.at(1).query,
                 QStringLiteral("folder=artists&min_width=400&min_height=300"));
    }

    void trackCacheServesTwoUses() {
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json(R"([
            {"id":1,"title":"Rock On","artist":{"id":"a","name":"X"}},
            {"id":2,"title":"Calm","artist":{"id":"b","name":"Rockers"}},
            {"id":3,"title":"Other"}, "junk"])"));
        auto ds = makeSource();
        const auto first = run(ds->searchTracks("rock"));
        // "calm" finds track 2 by its title, where "rock" had found it by its artist Rockers. Both
        // searches use one fetched list, in which the "junk" element is passed over without
        // failing the fill.
        const auto second = run(ds->searchTracks("calm"));
        QCOMPARE(first.size(), 2); // by title and by artist name
        QCOMPARE(second.size(), 1);
        QCOMPARE(server->requestsTo("/api/v1/tracks/").size(), 1);
    }

    void failedFillIsTriedAgain() {
        // The failed answer must not be kept as the cache's content: the second search asks again
        // and gets the list, so the route is requested twice.
        server->on("GET", "/api/v1/artists/", ScriptedResponse::json("oops", 500));
        server->on("GET", "/api/v1/artists/",
                   ScriptedResponse::json(R"([{"id":1,"name":"Rock Planet"}])"));
        auto ds = makeSource();
        QCOMPARE(errorOf([&] { run(ds->searchArtists("rock")); }),
                 QStringLiteral("HTTP 500: oops"));
        const auto found = run(ds->searchArtists("ROCK"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().name, QStringLiteral("Rock Planet"));
        QCOMPARE(server->requestsTo("/api/v1/artists/").size(), 2);
    }

    void searchCapsAt25() {
        QByteArray list = "[";
        // All 40 titles match, so the size of 25 can only come from the cap.
        for (int i = 0; i < 40; ++i)
            list += (i ? "," : "") + QByteArray(R"({"id":)") + QByteArray::number(i) +
                    R"(,"title":"Song"})";
        list += "]";
        server->on("GET", "/api/v1/albums/", ScriptedResponse::json(list));
        auto ds = makeSource();
        QCOMPARE(run(ds->searchAlbums("song")).size(), 25);
    }

    void albumPage_data() {
        QTest::addColumn<QByteArray>("album");
        QTest::addColumn<QByteArray>("tracks");
        // The whole page in one line: album id, title, artist id and name, track ids, number of
        // tracks, total duration, and whether there is a release date.
        QTest::addColumn<QString>("expected");
        const QByteArray artists = "";
        // t1 matches by album_id and t2 by albumId; t3 belongs to another album. The durations are
        // the number 100 and the text "20", which add up to 120.
        QTest::newRow("tracks by album_id, artist found")
            << QByteArray(
                   R"({"id":"al1","title":"LP","artist_id":"a1","release_date":"2024-02-03"})")
            << QByteArray(
                   R"([{"id":"t1","album_id":"al1","duration":100},{"id":"t2","albumId":"al1","duration":"20"},{"id":"t3","album_id":"x"}])")
            << "al1|LP|a1:Ada|t1,t2|2|120|dated";
        // The album answer has no id, so the page takes the requested one. No track has a flat
        // album key, which brings in the nested objects. The artist id zz is not in the list and
        // gets the name "Unknown artist".
        QTest::newRow("second pass over nested albums")
            << QByteArray(R"({"title":"LP","artist_id":"zz"})")
            << QByteArray(
                   R"([{"id":"t1","album":{"id":"al1"}},{"id":"t2","album":{"id":"other"}}])")
            << "al1|LP|zz:Unknown artist|t1|1|0|undated";
        // Without any artist id the name is "Unknown", not the "Unknown artist" of an id that was
        // not found. The title falls back to "Album".
        QTest::newRow("album without artist id")
            << QByteArray(R"({"id":"al1"})") << QByteArray(R"([])")
            << "al1|Album|:Unknown||0|0|undated";
    }
    void albumPage() {
        QFETCH(QByteArray, album);
        QFETCH(QByteArray, tracks);
        QFETCH(QString, expected);
        server->on("GET", "/api/v1/albums/al1", ScriptedResponse::json(album));
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json(tracks));
        server->on("GET", "/api/v1/artists/",
                   ScriptedResponse::json(R"([{"id":"a1","name":"Ada"}])"));
        auto ds = makeSource();
        const AlbumDetail d = run(ds->fetchAlbum("al1")).toEntity();
        QStringList ids;
        for (const auto &t : d.tracks)
            ids << t.id;
        const QString actual = QStringList{d.id,
                                           d.title,
                                           d.artist.id + ":" + d.artist.name,
                                           ids.join(','),
                                           QString::number(d.trackCount),
                                           QString::number(d.totalDuration.count()),
                                           d.releaseDate ? "dated" : "undated"}
                                   .join('|');
        QCOMPARE(actual, expected);
    }

    void artistPageStartsItsRequestsTogether() {
        // The artist answer is slow; the track lists must be asked for while it is pending.
        QElapsedTimer clock;
        qint64 artistAsked = -1;
        QList<qint64> othersAsked;
        server->on("GET", "/api/v1/artists/a1", [&](const RecordedRequest &) {
            artistAsked = clock.elapsed();
            ScriptedResponse r = ScriptedResponse::json(
                R"({"id":"a1","name":"Ada","genre":{"name":"Pop"},"monthly_listeners":"5"})");
            // The delay is larger than the 1,000 ms allowed below. Requests that waited for this
            // answer would come at least 1,500 ms after it was asked for and fail the check, while
            // a slow machine still has a margin.
            r.delayMs = 1500;
            return r;
        });
        server->setFallback([&](const RecordedRequest &r) {
            // The prefix covers the popular and the upcoming list, hence the two times expected
            // below. The album list is not timed.
            if (r.path.startsWith("/api/v1/tracks/"))
                othersAsked << clock.elapsed();
            if (r.path == "/api/v1/albums/")
                return ScriptedResponse::json(
                    R"([{"id":"al1","artist_id":"a1"},{"id":"al2","artist":{"id":"a1"}},{"id":"al3","artistId":"a1"}])");
            return ScriptedResponse::json(R"([{"id":"t1"}])");
        });
        // Started before the first request, because the handlers read the clock and an unstarted
        // timer has no valid elapsed time.
        clock.start();
        auto ds = makeSource();
        const ArtistDetail d = run(ds->fetchArtistDetail("a1")).toEntity();
        QCOMPARE(othersAsked.size(), 2);
        for (qint64 at : othersAsked)
            QVERIFY2(at - artistAsked < 1000, "track lists waited for the artist answer");
        const auto tracksQuery = server->requestsTo("/api/v1/tracks/popular");
        QCOMPARE(tracksQuery.size(), 1);
        QCOMPARE(tracksQuery.first().query, QStringLiteral("artist_id=a1&limit=10"));
        QCOMPARE(server->requestsTo("/api/v1/tracks/upcoming").first().query,
                 QStringLiteral("artist_id=a1"));
        QCOMPARE(d.genreName, std::optional<QString>("Pop"));
        // The service sent the count as the text "5"; the page holds a number.
        QCOMPARE(d.monthlyListeners, std::optional<qint64>(5));
        QStringList albums;
        for (const auto &a : d.albums)
            albums << a.id;
        QCOMPARE(albums, QStringList({"al1", "al3"})); // nested artist objects do not match
    }

    void pageFailsWhenOneRequestFails() {
        server->on("GET", "/api/v1/artists/a1", ScriptedResponse::json(R"({"id":"a1"})"));
        // One failed part fails the whole page with that part's error, rather than giving a page
        // with an empty upcoming list.
        server->on("GET", "/api/v1/tracks/upcoming", ScriptedResponse::json("down", 503));
        auto ds = makeSource();
        QCOMPARE(errorOf([&] { run(ds->fetchArtistDetail("a1")); }),
                 QStringLiteral("HTTP 503: down"));
    }

    void bandPageFailsWhenMembersFail() {
        server->on("GET", "/api/v1/bands/b1",
                   ScriptedResponse::json(R"({"id":"b1","name":"Crew"})"));
        server->on("GET", "/api/v1/tracks/popular", ScriptedResponse::json("[]"));
        // The band itself and its popular tracks load; the members alone fail, and that is enough
        // to lose the page.
        server->on("GET", "/api/v1/bands/b1/members", ScriptedResponse::json("no", 500));
        auto ds = makeSource();
        QCOMPARE(errorOf([&] { run(ds->fetchBandDetail("b1")); }), QStringLiteral("HTTP 500: no"));
    }

    void bandPage() {
        server->on("GET", "/api/v1/bands/b1", ScriptedResponse::json(R"({"name":"Crew"})"));
        server->on("GET", "/api/v1/tracks/popular", ScriptedResponse::json(R"([{"id":"t"}])"));
        server->on(
            "GET", "/api/v1/bands/b1/members",
            ScriptedResponse::json(R"([{"artist_id":1,"artist_name":"Ada","role":"vox"},3])"));
        server->on(
            "GET", "/api/v1/albums/",
            ScriptedResponse::json(R"([{"id":"x","band_id":"b1"},{"id":"y","bandId":"b2"}])"));
        auto ds = makeSource();
        const BandDetail d = run(ds->fetchBandDetail("b1")).toEntity();
        // The answer had no id, so the page uses the one it was asked for. The stray 3 among the
        // members is dropped, and only album x has this band's id.
        QCOMPARE(d.id, QStringLiteral("b1"));
        QCOMPARE(d.members.size(), 1);
        QCOMPARE(d.members.first().artist.name, QStringLiteral("Ada"));
        QCOMPARE(d.albums.size(), 1);
        QCOMPARE(d.albums.first().title, QStringLiteral("Album"));
        QCOMPARE(server->requestsTo("/api/v1/tracks/popular").first().query,
                 QStringLiteral("band_id=b1&limit=10"));
    }

    void genrePage() {
        server->on("GET", "/api/v1/genres/g1",
                   ScriptedResponse::json(R"({"id":"g1","name":"Pop"})"));
        server->on("GET", "/api/v1/tracks/popular", ScriptedResponse::json(R"([{"id":"t"}])"));
        server->on(
            "GET", "/api/v1/artists/",
            ScriptedResponse::json(R"([{"id":1,"genre_id":"g1"},{"id":2,"genre":{"id":"g1"}}])"));
        server->on("GET", "/api/v1/albums/",
                   ScriptedResponse::json(R"([{"id":5,"genreId":"g1"},{"id":6,"genre_id":"g2"}])"));
        server->on("GET", "/api/v1/bands/", ScriptedResponse::json(R"([{"id":8},{"id":9}])"));
        auto ds = makeSource();
        const GenreDetail d = run(ds->fetchGenreDetail("g1")).toEntity();
        // Only the flat genre_id counts: artist 2 has g1 in a nested genre object and is not
        // listed.
        QCOMPARE(d.artists.size(), 1);
        QCOMPARE(d.albums.size(), 1);
        QCOMPARE(d.bands.size(), 2); // every band, not narrowed
        QCOMPARE(server->requestsTo("/api/v1/tracks/popular").first().query,
                 QStringLiteral("genre_id=g1&limit=20"));
    }

    // A long band list gives the page its first few bands, not every band of the catalogue;
    // a refused band anywhere still fails the page.
    void genrePageBandsAreTheFirstFew() {
        server->on("GET", "/api/v1/genres/g1",
                   ScriptedResponse::json(R"({"id":"g1","name":"Pop"})"));
        server->on("GET", "/api/v1/tracks/popular", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/artists/", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/albums/", ScriptedResponse::json("[]"));
        // The closing bracket is left off here, so that the second half of the test can append one
        // more band to the same text.
        QByteArray bands = "[";
        for (int i = 0; i < 40; ++i)
            bands += (i ? ",{\"id\":" : "{\"id\":") + QByteArray::number(i) + "}";
        server->on("GET", "/api/v1/bands/", ScriptedResponse::json(bands + "]"));
        const GenreDetail d = run(makeSource()->fetchGenreDetail("g1")).toEntity();
        QCOMPARE(d.bands.size(), 25);
        QCOMPARE(d.bands.first().id, QStringLiteral("0"));
        QCOMPARE(d.bands.last().id, QStringLiteral("24"));

        // The refused band is the 41st, far behind the 25 that the page shows, and its name is a
        // number. A new source is used because the first one already holds the good list.
        server->replace("GET", "/api/v1/bands/",
                        ScriptedResponse::json(bands + R"(,{"id":40,"name":7}])"));
        QVERIFY(!errorOf([&] { run(makeSource()->fetchGenreDetail("g1")); }).isEmpty());
    }

    void likedTracksEnvelope_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("expected");
        // The track list below has id 1 twice, and the later title "One" is the one that counts.
        // Id 9 is not in the list: its like is kept, with the title "Unknown".
        QTest::newRow("list") << QByteArray(R"([{"track_id":1},{"trackId":"9"}])")
                              << QStringList{"1:One", "9:Unknown"};
        QTest::newRow("data envelope")
            << QByteArray(R"({"data":[{"track_id":2}]})") << QStringList{"2:Two"};
        // items is preferred even though data is present too; reading data would have given an
        // empty result.
        QTest::newRow("items envelope wins")
            << QByteArray(R"({"items":[{"track_id":1}],"data":[]})") << QStringList{"1:One"};
        QTest::newRow("object without list") << QByteArray(R"({"total":0})") << QStringList{};
        // An answer that is neither a list nor an object counts as no likes and raises no error.
        QTest::newRow("text") << QByteArray(R"("nothing")") << QStringList{};
    }
    void likedTracksEnvelope() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, expected);
        server->on("GET", "/api/v1/likes/tracks", ScriptedResponse::json(answer));
        server->on(
            "GET", "/api/v1/tracks/",
            ScriptedResponse::json(
                R"([{"id":1,"title":"Old"},{"id":1,"title":"One"},{"id":2,"title":"Two"}])"));
        auto ds = makeSource();
        QStringList actual;
        for (const auto &e : run(ds->fetchLikedTracks()))
            actual << e.track.id + ":" + e.track.title;
        QCOMPARE(actual, expected);
    }

    void badLikesEnvelopeFailsBeforeTheTrackList() {
        server->on("GET", "/api/v1/likes/tracks", ScriptedResponse::json(R"({"items":"x"})"));
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json(R"([{"id":1}])"));
        auto ds = makeSource();
        QVERIFY(!errorOf([&] { run(ds->fetchLikedTracks()); }).isEmpty());
        // The likes are read before the track list is asked for, so an items field that is not a
        // list costs no further request.
        QCOMPARE(server->requestsTo("/api/v1/tracks/").size(), 0);
    }

    // Lists of 2,000 items and more are read on a worker thread: the same answers as short ones,
    // in the same order.
    void longLibraryListsKeepTheirOrder_data() {
        QTest::addColumn<QByteArray>("wrapperStart");
        QTest::addColumn<QByteArray>("wrapperEnd");
        QTest::newRow("list") << QByteArray("[") << QByteArray("]");
        QTest::newRow("items envelope") << QByteArray(R"({"items":[)") << QByteArray("]}");
    }
    void longLibraryListsKeepTheirOrder() {
        QFETCH(QByteArray, wrapperStart);
        QFETCH(QByteArray, wrapperEnd);
        // Above the 2,000 items from which a worker reads the list. The track list stays above it
        // too: one in ten is left out, which leaves 2,250.
        constexpr int kCount = 2500;
        // Every tenth track is not in the catalogue.
        QByteArray likes = wrapperStart;
        QByteArray played = "[";
        QByteArray tracks = "[";
        for (int i = 0; i < kCount; ++i) {
            const QByteArray n = QByteArray::number(i);
            likes += (i ? "," : "") + QByteArray(R"({"track_id":)") + n + "}";
            // Every play has the same time, so sorting by time must leave equal entries in list
            // order; otherwise the checks on the first and last play would fail.
            played += (i ? "," : "") + QByteArray(R"({"track_id":)") + n +
                      R"(,"played_at":"2024-01-01T10:00:00Z"})";
            if (i % 10 != 9)
                tracks += (tracks.size() > 1 ? "," : "") + QByteArray(R"({"id":)") + n +
                          ",\"title\":\"Song " + n + "\"}";
        }
        likes += wrapperEnd;
        played += "]";
        tracks += "]";
        server->on("GET", "/api/v1/likes/tracks", ScriptedResponse::json(likes));
        server->on("GET", "/api/v1/recently-played/", ScriptedResponse::json(played));
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json(tracks));
        auto ds = makeSource();

        const auto liked = run(ds->fetchLikedTracks());
        QCOMPARE(liked.size(), kCount);
        // The samples cover both ends, the first missing track at 9 with its neighbour, and the
        // middle. The last index, 2499, also ends in 9 and so is expected as "Unknown".
        for (int i : {0, 8, 9, 1234, kCount - 1}) {
            QCOMPARE(liked[i].track.id, QString::number(i));
            QCOMPARE(liked[i].track.title,
                     i % 10 == 9 ? QStringLiteral("Unknown") : QStringLiteral("Song %1").arg(i));
        }
        const auto recent = run(ds->fetchRecentlyPlayed(2100));
        QCOMPARE(recent.size(), 2100);
        QCOMPARE(recent.first().track.id, QStringLiteral("0"));
        QCOMPARE(recent.last().track.id, QStringLiteral("2099"));
        // Index 2098 and not the last one, because 2099 ends in 9 and has no title in the
        // catalogue.
        QCOMPARE(recent[2098].track.title, QStringLiteral("Song 2098"));
        QCOMPARE(server->requestsTo("/api/v1/tracks/").size(), 1);
    }

    void longPlaylistListsKeepTheirOrder() {
        // 2,500 playlists; every hundredth is titled "Night" and every fifth belongs to u1.
        QByteArray list = "[";
        for (int i = 0; i < 2500; ++i)
            list += (i ? "," : "") + QByteArray(R"({"id":"p)") + QByteArray::number(i) +
                    "\",\"title\":\"" + (i % 100 == 42 ? "Night " : "Day ") +
                    QByteArray::number(i) + "\",\"user_id\":\"" + (i % 5 == 0 ? "u1" : "u2") +
                    "\"}";
        list += "]";
        server->on("GET", "/api/v1/playlists/", ScriptedResponse::json(list));
        server->on("GET", "/api/v1/likes/playlists", ScriptedResponse::json("[]"));
        auto ds = makeSource();
        const auto found = run(ds->searchPlaylists("NIGHT"));
        // The matches are 42, 142 and so on up to 2442, 25 in all and so exactly the cap. Finding
        // p2442 as the last one shows that the search went through the whole list.
        QCOMPARE(found.size(), 25);
        QCOMPARE(found.first().id, QStringLiteral("p42"));
        QCOMPARE(found.last().id, QStringLiteral("p2442"));
        const auto own = run(ds->fetchLibraryPlaylists());
        // Every fifth of 2,500 gives 500 playlists, p0 to p2495. The cap of 25 on searches does
        // not apply to the user's own.
        QCOMPARE(own.size(), 500);
        QCOMPARE(own.first().playlist.id, QStringLiteral("p0"));
        QCOMPARE(own.last().playlist.id, QStringLiteral("p2495"));
    }

    void history() {
        server->on("GET", "/api/v1/recently-played/", ScriptedResponse::json(R"([
            {"track_id":1,"played_at":"2024-01-01T10:00:00Z"},
            {"track_id":2,"played_at":"2024-01-03T10:00:00Z"},
            {"track_id":3,"played_at":"2024-01-04T10:00:00Z"},
            {"track_id":4,"played_at":"2024-01-02T10:00:00Z"}])"));
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json(R"([
            {"id":1},{"id":2},{"id":3,"releaseDate":"2999-01-01"},{"id":4}])"));
        auto ds = makeSource();
        QStringList ids;
        for (const auto &e : run(ds->fetchRecentlyPlayed(2)))
            ids << e.track.id;
        // Track 3 was played last but is not released until 2999. It is dropped before the cut to
        // two, so it takes no place: the plays of 3 and 2 January remain, newest first.
        QCOMPARE(ids, QStringList({"2", "4"}));
    }

    void playlistPage() {
        server->on("GET", "/api/v1/playlists/p1",
                   ScriptedResponse::json(R"({"id":"p1","track_count":9,
            "tracks":[{"id":"a","duration":10},{"id":"b","release_date":"2999-01-01"},{"id":"c","duration":5}]})"));
        server->on("GET", "/api/v1/playlists/gone", ScriptedResponse::json("missing", 404));
        auto ds = makeSource();
        const PlaylistDetail p = run(ds->fetchPlaylist("p1")).toEntity();
        // The track_count of 9 in the answer is not used. The unreleased "b" is left out, and the
        // two tracks that remain are counted and their durations added: 10 + 5.
        QCOMPARE(p.trackCount, 2);
        QCOMPARE(p.totalDuration.count(), 15);
        // The caller gets a fixed message here, without the status or the text "missing" of the
        // answer.
        QCOMPARE(errorOf([&] { run(ds->fetchPlaylist("gone")); }),
                 QStringLiteral("Failed to load playlist"));
    }

    void aiArtistsAndPlatformPlaylists() {
        server->on("GET", "/api/v1/artists/", ScriptedResponse::json(R"([
            {"id":1,"isAI":false},{"id":2,"is_ai":true,"is_group":true},{"id":3,"isAI":true},
            {"id":4,"is_ai":true},{"id":5,"isAI":true}])"));
        server->on("GET", "/api/v1/playlists/", ScriptedResponse::json(R"([
            {"id":1,"is_platform":true},{"id":2},{"id":3,"isPlatform":true},{"id":4,"is_platform":false,"isPlatform":true}])"));
        auto ds = makeSource();
        QStringList ids;
        for (const auto &a : run(ds->fetchAiArtists(2)))
            ids << a.id;
        // Artist 1 is not AI, and 2 is a group, which leaves 3, 4 and 5; the limit of two cuts the
        // last one. Either spelling of the flag counts.
        QCOMPARE(ids, QStringList({"3", "4"}));
        ids.clear();
        for (const auto &p : run(ds->fetchPlatformPlaylists()))
            ids << p.id;
        // Playlist 4 has both spellings with different values: is_platform, which says false, wins
        // over isPlatform.
        QCOMPARE(ids, QStringList({"1", "3"}));
    }

    void releaseFeedForcesAFreshAlbumList() {
        server->on("GET", "/api/v1/albums/",
                   ScriptedResponse::json(R"([{"id":1},{"id":2},{"id":3}])"));
        server->on("GET", "/api/v1/tracks/new", ScriptedResponse::json(R"([{"id":"n"}])"));
        auto ds = makeSource();
        // The first argument limits the albums, the last one the new tracks, and the flag between
        // them asks for a fresh album list. Three albums are sent and two are kept.
        const ReleaseFeed feed = run(ds->fetchReleaseFeed(2, false, 5)).toEntity();
        QCOMPARE(feed.albums.size(), 2);
        QCOMPARE(feed.newTracks.size(), 1);
        QCOMPARE(server->requestsTo("/api/v1/tracks/new").first().query, QStringLiteral("limit=5"));
        // Without the flag, the second feed uses the cached albums; with it, the third one asks
        // again although the cache is filled.
        run(ds->fetchReleaseFeed(2, false, 5));
        QCOMPARE(server->requestsTo("/api/v1/albums/").size(), 1);
        run(ds->fetchReleaseFeed(2, true, 5));
        QCOMPARE(server->requestsTo("/api/v1/albums/").size(), 2);
    }

    // A list answer to a request with a limit is cut to that limit, with one log line; a
    // shorter one is taken whole, without one. Large answers are parsed on a worker thread.
    void listAnswersAreCutToTheLimit_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("titleLength");
        QTest::addColumn<int>("kept");
        QTest::addColumn<Call>("call");
        // The limit is held by the closure and not by the coroutine's frame, so the Call has to
        // live until its task has ended. The test keeps it in a local variable. The ids leave
        // through g_ids, since a Call has no result.
        const auto trending = [](int limit) {
            return Call([limit](Sources &ds) -> QCoro::Task<> {
                g_ids = idsOf(co_await ds.catalog->fetchTrendingTracks(limit));
            });
        };
        // Asks for 24 albums and 40 new tracks; the ids checked are those of the tracks, so 40 of
        // the 4,000 sent remain.
        const Call feed = [](Sources &ds) -> QCoro::Task<> {
            g_ids = idsOf((co_await ds.catalog->fetchReleaseFeed(24, false, 40)).newTracks);
        };
        // The caller names no limit here. The 10 that its row expects is the method's own, just as
        // the genre page has its 20 and the artist page its 10 popular tracks.
        const Call madeForYou = [](Sources &ds) -> QCoro::Task<> {
            g_ids = idsOf(co_await ds.catalog->fetchMadeForYou());
        };
        const Call genreTop = [](Sources &ds) -> QCoro::Task<> {
            g_ids = idsOf((co_await ds.catalog->fetchGenreDetail(QStringLiteral("7"))).topTracks);
        };
        const Call artistPopular = [](Sources &ds) -> QCoro::Task<> {
            g_ids =
                idsOf((co_await ds.catalog->fetchArtistDetail(QStringLiteral("3"))).popularTracks);
        };
        QTest::newRow("trending, more than asked")
            << "/api/v1/tracks/popular" << 12 << 8 << 5 << trending(5);
        QTest::newRow("trending, fewer than asked")
            << "/api/v1/tracks/popular" << 3 << 8 << 3 << trending(5);
        // The boundary: five sent for a limit of five is nothing to cut, so no log line may appear
        // either.
        QTest::newRow("trending, exactly as asked")
            << "/api/v1/tracks/popular" << 5 << 8 << 5 << trending(5);
        // 200,000 short items would take long here; 4,000 of 120 bytes pass the size from which
        // an answer is parsed on a worker.
        QTest::newRow("release feed, a large answer")
            << "/api/v1/tracks/new" << 4000 << 100 << 40 << feed;
        QTest::newRow("made for you") << "/api/v1/tracks/popular" << 30 << 8 << 10 << madeForYou;
        QTest::newRow("genre page, top tracks")
            << "/api/v1/tracks/popular" << 50 << 8 << 20 << genreTop;
        QTest::newRow("artist page, popular tracks")
            << "/api/v1/tracks/popular" << 25 << 8 << 10 << artistPopular;
    }
    void listAnswersAreCutToTheLimit() {
        QFETCH(QString, path);
        QFETCH(int, sent);
        QFETCH(int, titleLength);
        QFETCH(int, kept);
        QFETCH(Call, call);

        server->on("GET", path, ScriptedResponse::json(trackList(sent, titleLength)));
        // The genre and artist pages ask for these lists as well. Unscripted, they would get the
        // fallback object, and the page might fail for a reason that has nothing to do with the
        // cut. The other rows are not disturbed by them.
        server->on("GET", "/api/v1/albums/", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/artists/", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/bands/", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/genres/7", ScriptedResponse::json(R"({"id":7,"name":"Jazz"})"));
        server->on("GET", "/api/v1/artists/3", ScriptedResponse::json(R"({"id":3,"name":"A"})"));
        server->on("GET", "/api/v1/tracks/upcoming", ScriptedResponse::json("[]"));
        // arg replaces every occurrence of a marker, so one value fills both %2. With 12 sent and
        // 5 kept this expects "answered 12 items for a limit of 5 - the first 5 are kept".
        const QRegularExpression cut(QStringLiteral("answered %1 items for a limit of %2 - the "
                                                    "first %2 are kept")
                                         .arg(sent)
                                         .arg(kept));
        // ignoreMessage stands for exactly one such message and fails the test if it does not
        // come.
        if (sent > kept)
            QTest::ignoreMessage(QtWarningMsg, cut);
        // Any further warning with "answered" in it fails the test. That covers a second log line
        // after a cut, and the first one when there was nothing to cut.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("answered")));
        // Empties what an earlier row left behind, so a call that stores nothing cannot pass on
        // old ids.
        g_ids.clear();
        auto ds = makeSources();
        run(call(ds));
        QCOMPARE(g_ids, firstIds(kept));
    }

    void wronglyTypedElementFailsTheList() {
        server->on("GET", "/api/v1/tracks/popular",
                   ScriptedResponse::json(R"([{"id":1,"title":"ok"},{"id":2,"title":42}])"));
        auto ds = makeSource();
        // The first element reads fine, but the number in place of the second title fails the
        // whole list; the good track is not returned on its own.
        QCOMPARE(errorOf([&] { run(ds->fetchTrendingTracks(10)); }),
                 QStringLiteral("<read error>"));
        QCOMPARE(server->requestsTo("/api/v1/tracks/popular").first().query,
                 QStringLiteral("limit=10"));
    }
};

QTEST_GUILESS_MAIN(TestCatalogRemoteDataSource)
#include "tst_catalog_remote_data_source.moc"
