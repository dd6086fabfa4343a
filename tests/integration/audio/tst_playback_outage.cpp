// Playback across an outage of the platform, with real libmpv (null output) and a server on
// loopback that goes away and comes back on the same port: the playing track plays on from its
// buffer, the next one waits for the connection instead of being skipped and starts by itself,
// and the play report made meanwhile reaches the platform once.
#include "audio_fixture.h"

#include "data/datasources/library_remote_data_source.h"
#include "data/repositories/library_repository_impl.h"
#include "services/api/api_client.h"
#include "services/audio/audio_player.h"
#include "services/audio/player_controller.h"
#include "services/network/connectivity.h"
#include "services/reports/report_outbox.h"

#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using namespace std::chrono_literals;
using test::makeTrack;
using test::ScriptedResponse;
using test::serveWav;

namespace {
constexpr int kTimeout = 30000;
}

class TestPlaybackOutage : public QObject {
    Q_OBJECT

private slots:
    void theWaitingTrackStartsWhenThePlatformIsBack() {
        test::TestHttpServer server;
        server.on("POST", "/api/v1/recently-played/", ScriptedResponse::json("{}", 201));
        server.on("POST", "/api/v1/tracks/t0/play", ScriptedResponse::json("{}"));
        server.on("POST", "/api/v1/tracks/t1/play", ScriptedResponse::json("{}"));
        server.on("GET", "/api/v1/genres/", ScriptedResponse::json("[]"));
        Connectivity connectivity(server.url("/api/v1/genres/"));
        auto client = std::make_shared<ApiClient>(
            server.baseUrl(), [] { return std::optional<QString>("token-7"); }, nullptr,
            [&connectivity](bool answered) {
                answered ? connectivity.reportAnswer() : connectivity.reportTransportFailure();
            });
        std::shared_ptr<LibraryRepository> repository = std::make_shared<LibraryRepositoryImpl>(
            std::make_shared<LibraryRemoteDataSource>(client, [] { return std::nullopt; }));
        QTemporaryDir dir;
        auto outbox = std::make_shared<ReportOutbox>(
            dir.filePath("reports.json"), [&] { return repository; }, [] { return "7"; });
        // A "second" of 100 ms: the play report is due after 3 s of playing.
        PlayerController player(
            std::make_unique<AudioPlayer>(), [&] { return repository; }, [] { return true; },
            PlayerOptions{.listenTick = 100ms, .reporter = outbox, .reachable = [&] {
                              return connectivity.check();
                          }});
        connect(&connectivity, &Connectivity::reconnected, &player,
                &PlayerController::resumeAfterReconnect);
        connect(&connectivity, &Connectivity::reconnected, outbox.get(), &ReportOutbox::drain);

        player.playTracks({makeTrack("t0", serveWav(server, "t0", 4))});
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), PlaybackStatus::Playing, kTimeout);
        QTRY_COMPARE(server.requestsTo("/api/v1/recently-played/").size(), 1);

        server.goDown();
        player.addToQueue({makeTrack("t1", serveWav(server, "t1", 3))});

        // The first track plays to its end from what it had read; its play report waits.
        QTRY_VERIFY_WITH_TIMEOUT(outbox->entries().size() == 1, kTimeout);
        QCOMPARE(outbox->entries().first().trackId, QString("t0"));
        // The next one cannot load: it waits, neither skipped nor counted as failed.
        QTRY_VERIFY_WITH_TIMEOUT(player.waitingForConnection(), kTimeout);
        QCOMPARE(player.currentIndex(), 1);
        QCOMPARE(player.status(), PlaybackStatus::Loading);
        QCOMPARE(player.errorText(), QString("Waiting for connection\u2026"));
        QVERIFY(!connectivity.online());

        server.comeBack();
        // Nothing pressed: the platform's answer to a probe starts it.
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), PlaybackStatus::Playing, kTimeout);
        QCOMPARE(player.currentIndex(), 1);
        QVERIFY(player.errorText().isEmpty());
        QVERIFY(connectivity.online());
        QTRY_VERIFY(outbox->entries().isEmpty());
        QCOMPARE(server.requestsTo("/api/v1/tracks/t0/play").size(), 1);
        QTRY_COMPARE(server.requestsTo("/api/v1/recently-played/").size(), 2);
        QCOMPARE(server.requestsTo("/api/v1/recently-played/").last().body,
                 QByteArray(R"({"track_id":"t1"})"));
    }

    // A listener who pauses while the track waits keeps it paused when the platform is back.
    void pausingStopsTheWait() {
        test::TestHttpServer server;
        server.on("GET", "/api/v1/genres/", ScriptedResponse::json("[]"));
        Connectivity connectivity(server.url("/api/v1/genres/"));
        auto repository =
            std::make_shared<LibraryRepositoryImpl>(std::make_shared<LibraryRemoteDataSource>(
                std::make_shared<ApiClient>(server.baseUrl()), [] { return std::nullopt; }));
        PlayerController player(
            std::make_unique<AudioPlayer>(), [&] { return repository; }, [] { return false; },
            PlayerOptions{.reachable = [&] {
                return connectivity.check();
            }});
        connect(&connectivity, &Connectivity::reconnected, &player,
                &PlayerController::resumeAfterReconnect);
        const QString url = serveWav(server, "t0", 3);
        server.goDown();
        player.playTracks({makeTrack("t0", url)});
        QTRY_VERIFY_WITH_TIMEOUT(player.waitingForConnection(), kTimeout);
        player.togglePlayPause();
        QVERIFY(!player.waitingForConnection());
        QCOMPARE(player.status(), PlaybackStatus::Paused);

        const int requestsBefore = int(server.requests().size());
        server.comeBack();
        QTRY_VERIFY_WITH_TIMEOUT(connectivity.online(), kTimeout);
        // The reconnection was handled (the probe got its answer); the track stays paused and
        // its file was not asked for again.
        QCOMPARE(player.status(), PlaybackStatus::Paused);
        for (qsizetype i = requestsBefore; i < server.requests().size(); ++i)
            QVERIFY(!server.requests().at(i).path.startsWith("/music-files/"));
        player.togglePlayPause();
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), PlaybackStatus::Playing, kTimeout);
    }
};

QTEST_MAIN(TestPlaybackOutage)
#include "tst_playback_outage.moc"
