// Searches and page compositions answered from the lookups built once per cache fill must give
// what a plain pass over the read records gives: the same entries, order, duplicates and
// failures.
#include "data/datasources/catalog_remote_data_source.h"
#include "data/dtos/json_read.h"
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "services/api/api_client.h"

#include <QTest>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

template <typename T>
T run(QCoro::Task<T> &&task) {
    return orvane::test::await(std::move(task));
}

QString errorOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const JsonReadError &e) {
        return QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        return QStringLiteral("<other> ") + QString::fromUtf8(e.what());
    }
    return {};
}

template <typename T>
QStringList idsOf(const QList<T> &records) {
    QStringList ids;
    for (const auto &r : records)
        ids << r.id;
    return ids;
}

// The catalogue's matching rule, applied to every read record in list order.
QStringList expectedTracks(const QByteArray &list, const QString &query) {
    const QString q = query.toLower();
    QStringList ids;
    for (const auto &item : jsonread::requireListObjects(JsonValue::parse(list))) {
        const TrackDto t = TrackDto::fromMap(item);
        if (ids.size() < 25 && (t.title.contains(q, Qt::CaseInsensitive) ||
                                (t.artist && t.artist->name.contains(q, Qt::CaseInsensitive))))
            ids << t.id;
    }
    return ids;
}

// Tracks with repeated ids and titles, mixed case, nested and flat artists, text beyond ASCII.
QByteArray trackList() {
    QByteArray list = "[";
    const char *titles[] = {
        "Rock On", "rock on",   "ROCKET",      "Stra\\u00dfe",         "STRASSE", "\\u212Aey",
        "Key",     "\\u03a3ea", "sea \\u03c2", "Emoji \\ud83d\\ude00", "Calm",    "Rock\\nOn"};
    for (int i = 0; i < 60; ++i) {
        if (i)
            list += ',';
        list += "{\"id\":" + QByteArray::number(i % 50) + ",\"title\":\"" + titles[i % 12] + "\"";
        if (i % 3 == 0)
            list += ",\"artist\":{\"id\":\"a\",\"name\":\"The Rockers\"}";
        else if (i % 3 == 1)
            list += ",\"artist_id\":\"b\",\"artist_name\":\"Sea Band\"";
        list += "}";
    }
    list += ",\"not an object\"]";
    return list;
}

} // namespace

class TestCatalogIndexes : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;

    std::shared_ptr<CatalogRemoteDataSource> makeSource() {
        auto client = std::make_shared<ApiClient>(server->baseUrl());
        return std::make_shared<CatalogRemoteDataSource>(
            client, [] { return std::optional<QString>(QStringLiteral("u1")); });
    }

private slots:
    void init() {
        server = std::make_unique<TestHttpServer>();
        server->setFallback([](const RecordedRequest &) { return ScriptedResponse::json("[]"); });
    }

    void trackSearchMatchesPlainPass_data() {
        QTest::addColumn<QString>("query");
        for (const char *q : {"rock", "ROCK", "on", "rockers", "sea", "strasse", "\xc3\x9f", "key",
                              "\xe2\x84\xaa", "\xcf\x83", "\xcf\x82", "\xf0\x9f\x98\x80", "emoji",
                              "k\nO", "t", "zzz", "the rockers"})
            QTest::newRow(q) << QString::fromUtf8(q);
    }
    void trackSearchMatchesPlainPass() {
        QFETCH(QString, query);
        const QByteArray list = trackList();
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json(list));
        auto ds = makeSource();
        QCOMPARE(idsOf(run(ds->searchTracks(query))), expectedTracks(list, query));
    }

    // Albums, artists and bands: the 25 first matches in service order, repeats kept.
    void otherSearchesKeepOrderAndRepeats() {
        QByteArray albums = "[";
        for (int i = 0; i < 40; ++i)
            albums += QByteArray(i ? "," : "") + "{\"id\":" + QByteArray::number(i % 7) +
                      ",\"title\":\"" + (i % 2 ? "Night Drive" : "NIGHT") + "\"}";
        albums += "]";
        server->on("GET", "/api/v1/albums/", ScriptedResponse::json(albums));
        server->on("GET", "/api/v1/artists/", ScriptedResponse::json(R"([
            {"id":3,"name":"Nightfall"},{"id":1,"name":"day"},{"id":3,"name":"NIGHTFALL"}])"));
        server->on("GET", "/api/v1/bands/",
                   ScriptedResponse::json(R"([{"id":1,"name":"Night Crew"},{"id":2},{"id":1}])"));
        auto ds = makeSource();
        const auto foundAlbums = run(ds->searchAlbums("night"));
        QCOMPARE(foundAlbums.size(), 25);
        QStringList expectedAlbums;
        for (int i = 0; i < 25; ++i)
            expectedAlbums << QString::number(i % 7);
        QCOMPARE(idsOf(foundAlbums), expectedAlbums);
        QCOMPARE(idsOf(run(ds->searchAlbums("drive"))).size(), 20);
        QCOMPARE(idsOf(run(ds->searchArtists("nightFALL"))), QStringList({"3", "3"}));
        QCOMPARE(idsOf(run(ds->searchBands("band"))), QStringList({"2", "1"})); // "Band" default
        // Every later use is served from the one fill.
        QCOMPARE(run(ds->searchAlbums("zzz")).size(), 0);
        QCOMPARE(run(ds->searchArtists("day")).size(), 1);
        QCOMPARE(run(ds->searchBands("crew")).size(), 1);
        QCOMPARE(server->requestsTo("/api/v1/albums/").size(), 1);
        QCOMPARE(server->requestsTo("/api/v1/artists/").size(), 1);
        QCOMPARE(server->requestsTo("/api/v1/bands/").size(), 1);
    }

    // The matching helpers look up the first cached object with the record's id: a repeated id
    // takes the first object's artist and genre for every record with that id.
    void pagesMatchThroughTheFirstObjectOfAnId() {
        server->on("GET", "/api/v1/albums/", ScriptedResponse::json(R"([
            {"id":1,"title":"A","artist_id":"x","genre_id":"g"},
            {"id":1,"title":"B","artist_id":"y","genre_id":"h"},
            {"id":2,"title":"C","artistId":"y","genreId":"h"},
            {"id":"","title":"D","artist_id":"z"},
            {"title":"E","artist_id":"y"},
            {"id":3,"title":"F","artist":{"id":"y"},"genre":{"id":"h"}}])"));
        server->on("GET", "/api/v1/artists/", ScriptedResponse::json(R"([
            {"id":7,"name":"P","genre_id":"h"},{"id":7,"name":"Q","genre_id":"g"},
            {"id":8,"name":"R","genre":{"id":"h"}}])"));
        server->on("GET", "/api/v1/artists/x", ScriptedResponse::json(R"({"id":"x"})"));
        server->on("GET", "/api/v1/artists/y", ScriptedResponse::json(R"({"id":"y"})"));
        server->on("GET", "/api/v1/artists/z", ScriptedResponse::json(R"({"id":"z"})"));
        server->on("GET", "/api/v1/genres/g", ScriptedResponse::json(R"({"id":"g"})"));
        server->on("GET", "/api/v1/genres/h", ScriptedResponse::json(R"({"id":"h"})"));
        auto ds = makeSource();
        auto titles = [](const QList<AlbumSummaryDto> &albums) {
            QStringList out;
            for (const auto &a : albums)
                out << a.title;
            return out;
        };
        auto names = [](const QList<ArtistSummaryDto> &artists) {
            QStringList out;
            for (const auto &a : artists)
                out << a.name;
            return out;
        };
        QCOMPARE(titles(run(ds->fetchArtistDetail("x")).albums), QStringList({"A", "B"}));
        QCOMPARE(titles(run(ds->fetchArtistDetail("y")).albums), QStringList({"C"}));
        // "E" has no id: it is looked up as "", which the album with the empty id answers.
        QCOMPARE(titles(run(ds->fetchArtistDetail("z")).albums), QStringList({"D", "E"}));
        const GenreDetailDto g = run(ds->fetchGenreDetail("g"));
        QCOMPARE(titles(g.albums), QStringList({"A", "B"}));
        QCOMPARE(names(g.artists), QStringList());
        const GenreDetailDto h = run(ds->fetchGenreDetail("h"));
        QCOMPARE(titles(h.albums), QStringList({"C"}));
        QCOMPARE(names(h.artists), QStringList({"P", "Q"}));
        // The helpers answer the same for the records.
        for (const auto &a : run(ds->_fetchAlbums()))
            QCOMPARE(ds->albumMatchArtist(a, "x"), a.title == "A" || a.title == "B");
    }

    // Album pages: flat album keys first, in list order and with repeats; the nested pass only
    // when the flat one finds nothing; the artist is the first with its id.
    void albumPageTracks() {
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json(R"([
            {"id":"t1","album_id":"al1","duration":10},
            {"id":"t2","album":{"id":"al2"},"duration":5},
            {"id":"t3","albumId":"al1","album":{"id":"al2"},"duration":1},
            {"id":"t1","album_id":"al1","duration":10},
            {"id":"t4","album":{"id":"al2"}},
            {"id":"t5","album_id":7}])"));
        server->on("GET", "/api/v1/albums/al1",
                   ScriptedResponse::json(R"({"id":"al1","artist_id":"a"})"));
        server->on("GET", "/api/v1/albums/al2",
                   ScriptedResponse::json(R"({"id":"al2","artist_id":"a"})"));
        server->on("GET", "/api/v1/albums/7", ScriptedResponse::json(R"({"id":7})"));
        server->on("GET", "/api/v1/artists/", ScriptedResponse::json(R"([
            {"id":"a","name":"First"},{"id":"a","name":"Second"}])"));
        auto ds = makeSource();
        const AlbumDetailDto one = run(ds->fetchAlbum("al1"));
        QCOMPARE(idsOf(one.tracks), QStringList({"t1", "t3", "t1"}));
        QCOMPARE(one.totalDuration.count(), 21);
        QCOMPARE(one.artist.name, QStringLiteral("First"));
        // al2 has no flat tracks: the nested album objects count, t3's included.
        QCOMPARE(idsOf(run(ds->fetchAlbum("al2")).tracks), QStringList({"t2", "t3", "t4"}));
        QCOMPARE(idsOf(run(ds->fetchAlbum("7")).tracks), QStringList({"t5"}));
        QCOMPARE(server->requestsTo("/api/v1/tracks/").size(), 1);
    }

    // One element the track reader refuses: every use that reads the whole list fails with
    // its error, each time; an album page whose own tracks read fine still loads.
    void refusedTrackFailsWholeListUses() {
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json(R"([
            {"id":"t1","album_id":"al1","title":"ok"},
            {"id":"t2","album_id":"al2","title":42},
            {"id":"t3","album":{"id":"al3"},"title":"ok"}])"));
        server->on("GET", "/api/v1/albums/al1", ScriptedResponse::json(R"({"id":"al1"})"));
        server->on("GET", "/api/v1/albums/al2", ScriptedResponse::json(R"({"id":"al2"})"));
        server->on("GET", "/api/v1/albums/al3", ScriptedResponse::json(R"({"id":"al3"})"));
        server->on("GET", "/api/v1/likes/tracks", ScriptedResponse::json(R"([{"track_id":"t1"}])"));
        server->on("GET", "/api/v1/recently-played/", ScriptedResponse::json("[]"));
        auto ds = makeSource();
        const QString refused = errorOf([&] { run(ds->searchTracks("ok")); });
        QVERIFY2(refused.startsWith("Type error"), qPrintable(refused));
        QCOMPARE(errorOf([&] { run(ds->searchTracks("ok")); }), refused);
        QCOMPARE(errorOf([&] { run(ds->fetchLikedTracks()); }), refused);
        QCOMPARE(errorOf([&] { run(ds->fetchRecentlyPlayed(5)); }), refused);
        QCOMPARE(errorOf([&] { run(ds->_fetchTracks()); }), refused);
        QCOMPARE(errorOf([&] { run(ds->fetchAlbum("al2")); }), refused);
        QCOMPARE(errorOf([&] { run(ds->fetchAlbum("al3")); }), refused); // the nested pass
        QCOMPARE(idsOf(run(ds->fetchAlbum("al1")).tracks), QStringList({"t1"}));
        QCOMPARE(run(ds->_fetchTracksRaw()).size(), 3);
        QCOMPARE(server->requestsTo("/api/v1/tracks/").size(), 1);
    }

    // The raw track list comes back as the service sent it: numbers keep their form.
    void rawTracksKeepTheirValues() {
        // (Escaped quotes in a plain literal: moc cannot read them in a raw one.)
        server->on("GET", "/api/v1/tracks/",
                   ScriptedResponse::json("[{\"id\":1.0,\"title\":\"a\\u0000b\\\"c\",\"bpm\":1e2,"
                                          "\"n\":-0.0,\"big\":18446744073709551615},7,"
                                          "{\"id\":\"x\",\"tags\":[1,{\"k\":null}]}]"));
        auto ds = makeSource();
        const auto raw = run(ds->_fetchTracksRaw());
        QCOMPARE(raw.size(), 2);
        QCOMPARE(jsonread::any(raw[0]["id"]), std::optional<QString>("1.0"));
        QCOMPARE(raw[0]["title"].string(), std::optional<QString>(QString::fromUtf8("a\0b\"c", 5)));
        QVERIFY(raw[0]["bpm"].isDouble());
        QCOMPARE(raw[0]["bpm"].textForm(), QStringLiteral("100.0"));
        QCOMPARE(raw[0]["n"].textForm(), QStringLiteral("-0.0"));
        QCOMPARE(raw[0]["big"].textForm(), QStringLiteral("18446744073709551615"));
        QCOMPARE(raw[1].toJson(), QStringLiteral(R"({"id":"x","tags":[1,{"k":null}]})"));
        const auto tracks = run(ds->_fetchTracks());
        QCOMPARE(idsOf(tracks), QStringList({"1.0", "x"}));
        QCOMPARE(tracks[0].bpm, std::optional<qint64>(100));
    }
};

QTEST_GUILESS_MAIN(TestCatalogIndexes)
#include "tst_catalog_indexes.moc"
