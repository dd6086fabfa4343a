// The catalogue data source over a 100k-track catalogue served on loopback.
//   cmake --build build --target catalog_bench && build/bench/catalog_bench
// Figures: filling the track cache (fetch + parse + search keys, and the memory it holds), a
// search of all five kinds with warm caches, search as you type (one row per keystroke), and
// the album, artist and genre page compositions.
#include "data/datasources/catalog_remote_data_source.h"
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "services/api/api_client.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <unistd.h>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

constexpr int kTracks = 100000;
constexpr int kAlbums = 10000;
constexpr int kArtists = 2000;
constexpr int kBands = 500;
constexpr int kGenres = 24;

const char *kWords[] = {"neon",  "rock",  "drift", "solar", "echo",  "velvet", "storm", "glass",
                        "ember", "night", "pulse", "river", "orbit", "static", "bloom", "lunar"};

QByteArray word(int i) {
    return kWords[i % 16];
}

// A track object as the service sends it, about 700 bytes.
QByteArray trackJson(int i) {
    const int album = i % kAlbums;
    const int artist = album % kArtists;
    return "{\"id\":" + QByteArray::number(i + 1) + ",\"title\":\"" + word(i) + " " + word(i / 7) +
           " " + QByteArray::number(i) + "\",\"duration\":" + QByteArray::number(120 + i % 240) +
           ",\"play_count\":" + QByteArray::number((i * 7919) % 100000) +
           ",\"audio_url\":\"songs/" + QByteArray::number(i) +
           ".mp3\",\"image_url\":\"songs/cover_" + QByteArray::number(i) +
           ".png\",\"release_date\":\"2024-0" + QByteArray::number(1 + i % 9) + "-1" +
           QByteArray::number(i % 10) +
           "T10:00:00Z\",\"album_id\":" + QByteArray::number(album + 1) + ",\"album_title\":\"" +
           word(album) + " album\"" + ",\"artist\":{\"id\":" + QByteArray::number(artist + 1) +
           ",\"name\":\"" + word(artist) + " " + word(artist / 3) + " " +
           QByteArray::number(artist) +
           "\",\"is_ai\":true,\"is_group\":false,\"image_url\":\"artists/a" +
           QByteArray::number(artist) +
           ".png\",\"genre_id\":" + QByteArray::number(artist % kGenres + 1) +
           "},\"artist_id\":" + QByteArray::number(artist + 1) +
           ",\"genre_id\":" + QByteArray::number(artist % kGenres + 1) +
           ",\"moderation_status\":\"APPROVED\",\"is_explicit\":false,\"lyrics\":\"" + word(i) +
           " " + word(i + 3) + " la la la, " + word(i + 5) + " and " + word(i + 9) +
           " all night long\",\"bpm\":" + QByteArray::number(80 + i % 90) +
           ",\"tuning\":\"A440\",\"is_lead_single\":false,\"created_at\":\"2023-12-01T00:00:00Z\"}";
}

QByteArray list(int count, QByteArray (*element)(int)) {
    QByteArray out;
    out.reserve(qsizetype(count) * 720);
    out += '[';
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ',';
        out += element(i);
    }
    out += ']';
    return out;
}

QByteArray albumJson(int i) {
    return "{\"id\":" + QByteArray::number(i + 1) + ",\"title\":\"" + word(i) + " " + word(i / 5) +
           " " + QByteArray::number(i) + "\",\"image_url\":\"albums/al" + QByteArray::number(i) +
           ".png\",\"artist_id\":" + QByteArray::number(i % kArtists + 1) +
           (i % 10 == 0 ? ",\"band_id\":" + QByteArray::number(i % kBands + 1) : QByteArray()) +
           ",\"genre_id\":" + QByteArray::number(i % kArtists % kGenres + 1) +
           ",\"release_date\":\"2024-03-01\"}";
}

QByteArray artistJson(int i) {
    return "{\"id\":" + QByteArray::number(i + 1) + ",\"name\":\"" + word(i) + " " + word(i / 3) +
           " " + QByteArray::number(i) + "\",\"is_ai\":true,\"is_group\":false,\"genre_id\":" +
           QByteArray::number(i % kGenres + 1) + ",\"bio\":\"An artist.\"}";
}

QByteArray bandJson(int i) {
    return "{\"id\":" + QByteArray::number(i + 1) + ",\"name\":\"" + word(i) + " crew " +
           QByteArray::number(i) + "\"}";
}

QByteArray playlistJson(int i) {
    return "{\"id\":" + QByteArray::number(i + 1) + ",\"title\":\"" + word(i) +
           " mix\",\"is_platform\":true,\"track_count\":20}";
}

// Resident memory, after handing freed heap pages back so that only live data counts.
qint64 residentBytes() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

struct Catalogue {
    std::unique_ptr<TestHttpServer> server;
    qsizetype trackJsonBytes = 0;

    Catalogue() {
        server = std::make_unique<TestHttpServer>();
        const QByteArray tracks = list(kTracks, trackJson);
        trackJsonBytes = tracks.size();
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json(tracks));
        server->on("GET", "/api/v1/albums/", ScriptedResponse::json(list(kAlbums, albumJson)));
        server->on("GET", "/api/v1/artists/", ScriptedResponse::json(list(kArtists, artistJson)));
        server->on("GET", "/api/v1/bands/", ScriptedResponse::json(list(kBands, bandJson)));
        server->on("GET", "/api/v1/playlists/", ScriptedResponse::json(list(200, playlistJson)));
        server->on("GET", "/api/v1/albums/42",
                   ScriptedResponse::json("{\"id\":42,\"title\":\"LP\",\"artist_id\":42}"));
        server->on("GET", "/api/v1/artists/42", ScriptedResponse::json(artistJson(41)));
        server->on("GET", "/api/v1/genres/5",
                   ScriptedResponse::json("{\"id\":5,\"name\":\"Synthwave\"}"));
        server->setFallback([](const orvane::test::RecordedRequest &) {
            // Popular and upcoming lists of a page.
            return ScriptedResponse::json(list(10, trackJson));
        });
    }

    std::shared_ptr<CatalogRemoteDataSource> source() const {
        auto client = std::make_shared<ApiClient>(server->baseUrl());
        return std::make_shared<CatalogRemoteDataSource>(
            client, [] { return std::optional<QString>(QStringLiteral("u1")); });
    }
};

Catalogue &catalogue() {
    static Catalogue c;
    return c;
}

void BM_TrackCacheFill(benchmark::State &state) {
    Catalogue &c = catalogue();
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous fill's finished-future watcher is deleted later: let it go first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto ds = c.source();
        const qint64 before = residentBytes();
        state.ResumeTiming();
        // The first search of a session: fetch, read every element, keep the element texts
        // and build the search keys and lookups; the word itself matches nothing.
        const auto found = orvane::test::await(ds->searchTracks(QStringLiteral("zzz")));
        benchmark::DoNotOptimize(found.size());
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        held = double(residentBytes() - before);
        ds.reset();
        state.ResumeTiming();
    }
    state.counters["json_MiB"] = double(c.trackJsonBytes) / (1 << 20);
    state.counters["held_MiB"] = held / (1 << 20);
    state.counters["held_x_json"] = held / double(c.trackJsonBytes);
}
// CPU time of the whole process (the test server included): the list is read on worker
// threads while it arrives.
BENCHMARK(BM_TrackCacheFill)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// One data source with every cache warm, shared by the warm benchmarks.
std::shared_ptr<CatalogRemoteDataSource> warmSource() {
    static std::shared_ptr<CatalogRemoteDataSource> ds = [] {
        auto s = catalogue().source();
        orvane::test::await(s->searchTracks(QStringLiteral("warm")));
        orvane::test::await(s->searchAlbums(QStringLiteral("warm")));
        orvane::test::await(s->searchArtists(QStringLiteral("warm")));
        orvane::test::await(s->searchBands(QStringLiteral("warm")));
        return s;
    }();
    return ds;
}

void BM_SearchAllKinds(benchmark::State &state) {
    auto ds = warmSource();
    const QString query = QStringLiteral("velvet");
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::test::await(ds->searchTracks(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchAlbums(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchArtists(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchBands(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchPlaylists(query)).size());
    }
}
BENCHMARK(BM_SearchAllKinds)->Unit(benchmark::kMillisecond)->UseRealTime();

// A query that matches late in the lists: the scans run almost to the end.
void BM_SearchRareWord(benchmark::State &state) {
    auto ds = warmSource();
    const QString query = QStringLiteral("99999");
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::test::await(ds->searchTracks(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchAlbums(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchArtists(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchBands(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchPlaylists(query)).size());
    }
}
BENCHMARK(BM_SearchRareWord)->Unit(benchmark::kMillisecond)->UseRealTime();

// Search as you type: one row per keystroke of "velvet moon" (argument = characters typed),
// all five kinds as the search screen asks for them. "velvet" matches early in every list;
// from "velvet m" on nothing matches and every list is searched to its end.
void BM_SearchAsYouType(benchmark::State &state) {
    auto ds = warmSource();
    const QString query = QStringLiteral("velvet moon").left(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::test::await(ds->searchTracks(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchAlbums(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchArtists(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchBands(query)).size());
        benchmark::DoNotOptimize(orvane::test::await(ds->searchPlaylists(query)).size());
    }
    state.SetLabel(query.toStdString());
}
BENCHMARK(BM_SearchAsYouType)->DenseRange(1, 11)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AlbumPage(benchmark::State &state) {
    auto ds = warmSource();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            orvane::test::await(ds->fetchAlbum(QStringLiteral("42"))).trackCount);
}
BENCHMARK(BM_AlbumPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArtistPage(benchmark::State &state) {
    auto ds = warmSource();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            orvane::test::await(ds->fetchArtistDetail(QStringLiteral("42"))).albums.size());
}
BENCHMARK(BM_ArtistPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenrePage(benchmark::State &state) {
    auto ds = warmSource();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            orvane::test::await(ds->fetchGenreDetail(QStringLiteral("5"))).artists.size());
}
BENCHMARK(BM_GenrePage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
