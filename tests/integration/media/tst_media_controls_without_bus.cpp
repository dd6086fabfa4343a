// Media controls where the desktop offers none (no session bus reachable; on Windows, no main
// window to attach them to): publishing fails with one log line and playback goes on, still
// reachable through the controls' own commands.
#include "fixtures/log_lines.h"
#include "integration/audio/audio_fixture.h"

#include "services/audio/audio_player.h"
#include "services/audio/player_controller.h"
#include "services/media/media_controls.h"

#include <QCoreApplication>
#include <QTest>

using namespace orvane;

namespace {

constexpr int kTimeout = 30000;

} // namespace

class TestMediaControlsWithoutBus : public QObject {
    Q_OBJECT

private slots:
    void publishingFailsOnceAndPlaybackGoesOn() {
        test::TestHttpServer server;
        PlayerController player(std::make_unique<AudioPlayer>(),
                                PlayerController::RepositoryGetter(), [] { return false; });
        int raises = 0;
        MediaControls controls(&player, {.raise = [&raises] { ++raises; }, .quit = {}});

        QStringList lines;
        bool published = false;
        {
            test::LogLines log("orvane.media");
            published = controls.publish();
            lines = log.lines;
        }

        QVERIFY(!published);
        QVERIFY(!controls.isPublished());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.constFirst().startsWith("Media controls are off"),
                 qPrintable(lines.constFirst()));

        player.playTracks(QList<Track>{test::makeTrack("t0", test::serveWav(server, "t0", 5)),
                                       test::makeTrack("t1", test::serveWav(server, "t1", 5))});
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), PlaybackStatus::Playing, kTimeout);
        controls.pause();
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), PlaybackStatus::Paused, kTimeout);
        QCOMPARE(controls.snapshot().status, MediaSnapshot::Status::paused);
        controls.next();
        QTRY_COMPARE_WITH_TIMEOUT(player.currentIndex(), 1, kTimeout);
        QCOMPARE(controls.snapshot().trackId, QString("t1"));
        controls.raise();
        QCOMPARE(raises, 1);
        controls.quit(); // no quit action given: nothing happens
    }
};

int main(int argc, char *argv[]) {
    // A session bus address that leads nowhere, set before anything can connect.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvane-test-bus");
    QCoreApplication app(argc, argv);
    TestMediaControlsWithoutBus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_media_controls_without_bus.moc"
