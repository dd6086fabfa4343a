// Playback figures against real libmpv on loopback:
//  - BM_PlayTracksToPlaying: from playTracks to status "playing" (median of 20 runs);
//  - BM_NextToPlaying: from skipToNext to the next entry's status "playing" (median of 20);
//  - BM_TrackChangeGap: the silence between the end of one track and the first audio of the
//    next when a queue plays on by itself (20 changes; median, min and max as counters);
//  - BM_PlayingCpuWithBar: CPU of the whole process (all threads) over 10 s of playback with
//    the player bar on screen, in percent of one core.
// The gap and Next take a second argument: 1 as the player runs (the next file queued in the
// engine ahead of time), 0 with that prefetch switched off (each file opened alone when its
// turn comes, as before), for the before/after comparison.
// Run with QT_QPA_PLATFORM=offscreen ORVANE_AUDIO_OUTPUT=null (set here when unset).
#include "app/app_scope.h"
#include "services/audio/audio_player.h"
#include "services/audio/player_controller.h"
#include "services/auth/memory_token_store.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHostAddress>
#include <QQmlApplicationEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <type_traits>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

using namespace orvane;

namespace {

QByteArray makeWav(double seconds) {
    constexpr int rate = 8000;
    const int samples = int(seconds * rate);
    QByteArray out(44 + samples * 2, '\0');
    char *p = out.data();
    auto u32 = [](char *at, quint32 v) {
        qToLittleEndian<quint32>(v, at);
    };
    auto u16 = [](char *at, quint16 v) {
        qToLittleEndian<quint16>(v, at);
    };
    memcpy(p, "RIFF", 4);
    u32(p + 4, quint32(36 + samples * 2));
    memcpy(p + 8, "WAVEfmt ", 8);
    u32(p + 16, 16);
    u16(p + 20, 1);
    u16(p + 22, 1);
    u32(p + 24, rate);
    u32(p + 28, rate * 2);
    u16(p + 32, 2);
    u16(p + 34, 16);
    memcpy(p + 36, "data", 4);
    u32(p + 40, quint32(samples * 2));
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440.0 * i / rate)),
                                p + 44 + 2 * i);
    return out;
}

// Serves one WAV for any GET, whole (the benchmark never seeks), answering `latencyMs` after
// the request as a distant server would.
class WavServer : public QTcpServer {
public:
    int latencyMs = 0;

    explicit WavServer(QByteArray wav)
        : wav_(std::move(wav)) {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    buffers_[s] += s->readAll();
                    if (!buffers_[s].contains("\r\n\r\n"))
                        return;
                    buffers_.remove(s);
                    QTimer::singleShot(latencyMs, s, [this, s] {
                        s->write("HTTP/1.1 200 OK\r\nContent-Type: audio/wav\r\n"
                                 "Content-Length: " +
                                 QByteArray::number(wav_.size()) + "\r\nConnection: close\r\n\r\n");
                        s->write(wav_);
                        s->disconnectFromHost();
                    });
                });
            }
        });
    }
    QString url(int n) const {
        return QStringLiteral("http://127.0.0.1:%1/music-files/t%2.wav").arg(serverPort()).arg(n);
    }

private:
    QByteArray wav_;
    QHash<QTcpSocket *, QByteArray> buffers_;
};

constexpr double kShortSeconds = 1.0; // the tracks of the gap measurement

struct Rig {
    AppScope scope;
    WavServer server{makeWav(30.0)};
    WavServer shortServer{makeWav(kShortSeconds)};
    PlayerController *player = nullptr;
    int next = 0;

    Rig() {
        scope.setSessionOptions({.tokenStore = std::make_shared<MemoryTokenStore>(),
                                 .apiBaseUrl = QUrl("http://127.0.0.1:9")});
        player = scope.playerController();
    }
    Track track() {
        Track t;
        t.id = QStringLiteral("t%1").arg(next);
        t.title = t.id;
        t.audioUrl = server.url(next++);
        return t;
    }
    QList<Track> tracks(int n, bool shortOnes = false) {
        QList<Track> out;
        for (int i = 0; i < n; ++i) {
            Track t = track();
            if (shortOnes)
                t.audioUrl = shortServer.url(next - 1);
            out.append(t);
        }
        return out;
    }
};

Rig *g_rig = nullptr;

// Runs the event loop until `done` holds after a player update, or the time is up.
bool waitFor(PlayerController *player, const std::function<bool()> &done, int timeoutMs) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(player, &PlayerController::stateChanged, &loop, [&] {
        if (done())
            loop.quit();
    });
    timer.start(timeoutMs);
    loop.exec();
    return done();
}

// Turns the player's prefetch of the next file on or off; false when the player is not the
// libmpv one.
bool setPrefetch(PlayerController *player, bool enabled) {
    auto *audio = qobject_cast<AudioPlayer *>(player->audioPlayer());
    if (!audio)
        return false;
    audio->setPrefetchEnabled(enabled);
    return true;
}

void idleFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_PlayTracksToPlaying(benchmark::State &state) {
    PlayerController *player = g_rig->player;
    for (auto _ : state) {
        player->clearQueue();
        const QList<Track> tracks{g_rig->track()};
        QElapsedTimer t;
        t.start();
        player->playTracks(tracks);
        if (!waitFor(
                player, [player] { return player->status() == PlaybackStatus::Playing; }, 10000)) {
            state.SkipWithError("never reached playing");
            break;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    player->clearQueue();
}
BENCHMARK(BM_PlayTracksToPlaying)
    ->Iterations(1)
    ->Repetitions(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

void BM_NextToPlaying(benchmark::State &state) {
    PlayerController *player = g_rig->player;
    g_rig->server.latencyMs = int(state.range(0));
    player->clearQueue();
    if (!setPrefetch(player, state.range(1) != 0)) {
        state.SkipWithError("not the libmpv player");
        return;
    }
    player->playTracks(g_rig->tracks(2));
    if (!waitFor(
            player, [player] { return player->status() == PlaybackStatus::Playing; }, 10000)) {
        state.SkipWithError("never reached playing");
        return;
    }
    for (auto _ : state) {
        idleFor(1500); // a listener hears a bit of each track before pressing Next
        const int expected = player->currentIndex() + 1;
        QElapsedTimer t;
        t.start();
        player->skipToNext();
        if (!waitFor(
                player,
                [player, expected] {
                    return player->currentIndex() == expected &&
                           player->status() == PlaybackStatus::Playing;
                },
                10000)) {
            state.SkipWithError("the next entry never played");
            break;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    player->clearQueue();
    setPrefetch(player, true);
    g_rig->server.latencyMs = 0;
}
// Args: the server's answer latency in ms, as for the gap; prefetch on (1) or off (0).
BENCHMARK(BM_NextToPlaying)
    ->ArgNames({"latency_ms", "prefetch"})
    ->Args({0, 1})
    ->Args({50, 1})
    ->Args({0, 0})
    ->Args({50, 0})
    ->Iterations(1)
    ->Repetitions(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

// The gap, measured on the playback clock. With the null output the engine still plays in
// real time, and its position of a file at wall time w is w - origin, where origin is the
// wall time the file's first sample was played. Each position report (w, p) bounds origin
// from above by w - p (the report reaches us a little after it was taken), so the smallest
// w - p over a file's reports estimates its origin; reports in the first 100 ms (the
// output may still be playing the previous file's tail) and at the very end are left out.
// The gap between two files is origin(next) - (origin(this) + length(this)): zero for a
// seamless change, negative if the next file started over the tail of this one.
void BM_TrackChangeGap(benchmark::State &state) {
    constexpr int kChanges = 20;
    PlayerController *player = g_rig->player;
    auto *audio = player->audioPlayer();
    using Audio = std::remove_pointer_t<decltype(audio)>;
    g_rig->shortServer.latencyMs = int(state.range(0));
    if (!setPrefetch(player, state.range(1) != 0)) {
        state.SkipWithError("not the libmpv player");
        return;
    }
    for (auto _ : state) {
        player->clearQueue();
        QElapsedTimer clock;
        clock.start();
        QList<double> origin(kChanges + 1, std::numeric_limits<double>::infinity());
        const qint64 lengthMs = qint64(kShortSeconds * 1000);
        const QMetaObject::Connection c =
            QObject::connect(audio, &Audio::positionChanged, audio, [&](qint64 ms) {
                const int i = audio->currentIndex();
                if (i < 0 || i > kChanges || ms < 100 || ms > lengthMs - 50)
                    return;
                const double wall = double(clock.nsecsElapsed()) / 1e6;
                origin[i] = std::min(origin[i], wall - double(ms));
            });
        player->playTracks(g_rig->tracks(kChanges + 1, true));
        const bool done = waitFor(
            player, [player] { return player->status() == PlaybackStatus::Completed; },
            (kChanges + 1) * int(kShortSeconds * 1000) + 30000);
        QObject::disconnect(c);
        if (!done) {
            state.SkipWithError("the queue never completed");
            break;
        }
        QList<double> gaps;
        for (int i = 0; i < kChanges; ++i)
            if (std::isfinite(origin[i]) && std::isfinite(origin[i + 1]))
                gaps.append(origin[i + 1] - (origin[i] + double(lengthMs)));
        if (gaps.size() < kChanges / 2) {
            state.SkipWithError("too few position reports");
            break;
        }
        std::sort(gaps.begin(), gaps.end());
        const double median = gaps.size() % 2
                                  ? gaps[gaps.size() / 2]
                                  : (gaps[gaps.size() / 2 - 1] + gaps[gaps.size() / 2]) / 2;
        state.SetIterationTime(median / 1000.0);
        state.counters["gap_median_ms"] = median;
        state.counters["gap_min_ms"] = gaps.constFirst();
        state.counters["gap_max_ms"] = gaps.constLast();
        state.counters["changes_measured"] = double(gaps.size());
    }
    player->clearQueue();
    setPrefetch(player, true);
    g_rig->shortServer.latencyMs = 0;
}
// Args: the server's answer latency in ms (0: loopback as it is; 50: a distant server);
// prefetch on (1) or off (0).
BENCHMARK(BM_TrackChangeGap)
    ->ArgNames({"latency_ms", "prefetch"})
    ->Args({0, 1})
    ->Args({50, 1})
    ->Args({0, 0})
    ->Args({50, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_PlayingCpuWithBar(benchmark::State &state) {
    const bool withBar = state.range(0) != 0;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    if (withBar)
        engine.loadData(R"(
import QtQuick
import Orvane
Window {
    width: 1280
    height: 200
    visible: true
    color: "black"
    PlayerBar { objectName: "bar"; width: parent.width; anchors.bottom: parent.bottom }
}
)",
                        QUrl(QStringLiteral("qrc:/qt/qml/Orvane/bench_inline.qml")));
    if (withBar && engine.rootObjects().isEmpty()) {
        state.SkipWithError("the bar did not load");
        return;
    }
    PlayerController *player = g_rig->player;
    if (withBar) // the bar follows the scope's player
        engine.rootObjects().constFirst()->findChild<QObject *>("bar")->setProperty(
            "controller", QVariant::fromValue<QObject *>(player));
    for (auto _ : state) {
        player->playTracks(QList<Track>{g_rig->track()});
        if (!waitFor(
                player, [player] { return player->status() == PlaybackStatus::Playing; }, 10000)) {
            state.SkipWithError("never reached playing");
            break;
        }
        idleFor(1000); // settle
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        idleFor(10000);
        const double cpu = cpuSeconds() - cpu0;
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / seconds;
        state.counters["still_playing"] = player->status() == PlaybackStatus::Playing;
    }
    player->clearQueue();
}
// Arg 1: with the bar on screen; 0: the player alone, for comparison.
BENCHMARK(BM_PlayingCpuWithBar)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ORVANE_AUDIO_OUTPUT"))
        qputenv("ORVANE_AUDIO_OUTPUT", "null");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Rig rig;
    g_rig = &rig;
    benchmark::RunSpecifiedBenchmarks();
    g_rig = nullptr;
    benchmark::Shutdown();
    return 0;
}
