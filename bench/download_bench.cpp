// Downloading a 50-track playlist for offline use, from a server on loopback.
//   cmake --build build --target download_bench && build/bench/download_bench
// Figures: the time from switching the playlist on until every file is on disk, and the
// process's peak resident memory while it runs, for two file sizes: the files stream to disk,
// so the peak must not grow with them.
#include "data/billing/billing_remote_data_source.h"
#include "data/billing/billing_repository_impl.h"
#include "data/datasources/catalog_remote_data_source.h"
#include "data/repositories/catalog_repository_impl.h"
#include "data/utils/storage_path_resolver.h"
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "process_memory.h"
#include "services/api/api_client.h"
#include "services/downloads/download_manager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

// Sizes the scripted playlist, the finish test and the throughput total alike; the id "p50" and
// the title "Fifty" are plain text and do not follow it.
constexpr int kTracks = 50;
constexpr double kMiB = 1024.0 * 1024.0;

using bench::resetPeak;
using bench::selfKiB;

// Audio of `bytes` bytes, one buffer served for every track (it is shared, not copied).
QByteArray audioOf(qint64 bytes) {
    // Needs `bytes` of at least 4 for the tag. Bytes 4 to 43 stay zero, and the rest repeat a
    // 128-byte pattern of values 0 to 127: at i = 44, 308 & 0x7f gives 52.
    QByteArray out(bytes, '\0');
    memcpy(out.data(), "RIFF", 4);
    for (qint64 i = 44; i < bytes; ++i)
        out[i] = char((i * 7) & 0x7f);
    return out;
}

// The server, the client and both repositories live for the whole run, while each iteration gets a
// new manager over an empty directory, so no file of an earlier iteration is there to be reused.
void BM_DownloadPlaylist50(benchmark::State &state) {
    const qint64 fileBytes = state.range(0) * 1024 * 1024;
    TestHttpServer server;
    // The base is process-wide and the server belongs to this run, so it is set again each time.
    // The track paths are relative: "songs/t0.wav" has to meet the route
    // /music-files/songs/t0.wav.
    StoragePathResolver::setBaseUrl(server.url(QStringLiteral("/music-files")));
    // Made before the starting memory is read, so the server's copy of the audio counts in
    // rss_start_MiB and not in peak_over_start_MiB.
    const QByteArray audio = audioOf(fileBytes);
    QByteArray tracks;
    for (int i = 0; i < kTracks; ++i) {
        const QByteArray id = "t" + QByteArray::number(i);
        tracks += (i ? "," : "") + QByteArray(R"({"id":")") + id + R"(","title":"Song )" + id +
                  R"(","duration":180,"audio_url":"songs/)" + id + R"(.wav","image_url":"songs/)" +
                  id + R"(.png"})";
        server.on("GET", "/music-files/songs/" + QString::fromLatin1(id) + ".wav",
                  ScriptedResponse::bytes(audio, "audio/wav"));
        // The track names songs/t0.png but the route is songs/t0_md.webp, so this name has to
        // match the variant the client asks for.
        server.on("GET", "/music-files/songs/" + QString::fromLatin1(id) + "_md.webp",
                  ScriptedResponse::bytes(QByteArray(24 * 1024, 'c'), "image/webp"));
    }
    server.on("GET", "/api/v1/playlists/p50",
              ScriptedResponse::json(R"({"id":"p50","title":"Fifty","tracks":[)" + tracks + "]}"));
    server.on("GET", "/api/v1/billing/me",
              ScriptedResponse::json(R"({"plan_code":"pro","can_download":true})"));
    auto client = std::make_shared<ApiClient>(server.baseUrl(),
                                              [] { return std::optional<QString>("token"); });
    std::shared_ptr<CatalogRepository> catalog =
        std::make_shared<CatalogRepositoryImpl>(std::make_shared<CatalogRemoteDataSource>(
            client, [] { return std::optional<QString>("u1"); }));
    std::shared_ptr<BillingRepository> billing =
        std::make_shared<BillingRepositoryImpl>(std::make_shared<BillingRemoteDataSource>(client));

    double peakOverStartMiB = 0;
    double peakMiB = 0;
    double startMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        DownloadManager manager(DownloadManager::Options{.root = dir.filePath("downloads"),
                                                         .settingsFile = dir.filePath("s.ini"),
                                                         .catalog = [&] { return catalog; },
                                                         .billing =
                                                             [&] {
                                                                 return billing;
                                                             }});
        manager.setUser(QStringLiteral("u1"));
        // Freed pages go back first and the peak is reset after that; otherwise leftovers of
        // set-up or of the previous iteration would count in this one's figures.
        malloc_trim(0);
        resetPeak();
        const qint64 startKiB = selfKiB("VmRSS");
        state.ResumeTiming();

        test::await(manager.setDownloaded(DownloadKind::Playlist, QStringLiteral("p50"),
                                          QStringLiteral("Fifty"), std::nullopt, true));
        QElapsedTimer waited;
        waited.start();
        // Switching the playlist on returns before the files are there, so events are pumped until
        // the manager is idle and has counted every track. Idle alone would also fit a queue that
        // gave up early. The wait ends after 600 seconds at the latest.
        while (!(manager.idle() && manager.filesDone() == kTracks) && waited.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

        state.PauseTiming();
        // A partial playlist is reported as an error, not as a fast time.
        if (manager.filesDone() != kTracks)
            state.SkipWithError("the playlist did not download");
        const qint64 peakKiB = selfKiB("VmHWM");
        startMiB = double(startKiB) / 1024.0;
        peakMiB = double(peakKiB) / 1024.0;
        // The largest rise of all iterations, while the start and peak above are the last one's.
        // Rises of 40 to 52 and then 45 to 50 report start 45, peak 50 and 12 over start.
        peakOverStartMiB = std::max(peakOverStartMiB, double(peakKiB - startKiB) / 1024.0);
        // Objects waiting on deleteLater go now, with the clock stopped, so they do not weigh on
        // the next iteration's start.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    // Audio only, the covers are left out: 2 MiB files make 100 MiB per iteration and 300 MiB over
    // three.
    const double total = double(fileBytes) * kTracks;
    state.SetBytesProcessed(qint64(total) * state.iterations());
    state.counters["file_MiB"] = double(fileBytes) / kMiB;
    state.counters["playlist_MiB"] = total / kMiB;
    state.counters["rss_start_MiB"] = startMiB;
    state.counters["rss_peak_MiB"] = peakMiB;
    state.counters["peak_over_start_MiB"] = peakOverStartMiB;
}
// Real time, because much of the work is waiting on the network and disk. Compare
// peak_over_start_MiB between the two sizes: holding even one whole file would add about 6 MiB at
// the larger one.
BENCHMARK(BM_DownloadPlaylist50)
    ->Arg(2)
    ->Arg(8)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    // Has to exist before the benchmarks run, as they pump its events.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
