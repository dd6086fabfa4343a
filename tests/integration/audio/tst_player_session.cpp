// The player's session across runs, against real libmpv (null output) and WAV files served by
// the fixture server: a restart comes back paused where it was, with the same queue, volume,
// shuffle order and loop mode; the file is written when the session changes (the position of a
// playing track at most every 10 s of the session clock) and holds no secret. Damaged files and
// the rules over a backend driven by hand are tested in tests/unit/services/audio.
#include "audio_fixture.h"

#include "app/app_scope.h"
#include "fixtures/qml_harness.h"
#include "services/audio/audio_player.h"
#include "services/audio/player_controller.h"
#include "services/audio/player_session.h"
#include "services/auth/memory_token_store.h"
#include "services/auth/token_store.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace orvane;
using test::makeTrack;
using test::serveWav;

namespace {

constexpr int kTimeout = 30000;

QStringList idsOf(const QList<Track> &tracks) {
    QStringList ids;
    for (const Track &t : tracks)
        ids.append(t.id);
    return ids;
}

struct Rig {
    test::TestHttpServer server;
    QTemporaryDir dir;
    QString file = dir.filePath("player-session.json");
    qint64 now = 1'000'000; // the session file's clock, moved by hand

    std::unique_ptr<PlayerController> player() {
        return std::make_unique<PlayerController>(
            std::make_unique<AudioPlayer>(), PlayerController::RepositoryGetter(),
            [] { return false; }, PlayerOptions{.sessionFile = file, .sessionClock = [this] {
                                                    return now;
                                                }});
    }
    QList<Track> tracks(int n, double seconds) {
        QList<Track> out;
        for (int i = 0; i < n; ++i) {
            const QString id = QStringLiteral("t%1").arg(i);
            out.append(makeTrack(id, serveWav(server, id, seconds)));
        }
        return out;
    }
    int mediaRequests() const {
        int n = 0;
        for (const auto &r : server.requests())
            n += r.path.startsWith(QLatin1String("/music-files/"));
        return n;
    }
    std::optional<PlayerSession> stored() const { return PlayerSession::load(file, nullptr); }
};

} // namespace

class TestPlayerSession : public QObject {
    Q_OBJECT

private slots:
    void restartComesBackPausedWhereItWas();
    void writtenOnChangeAndThePlayingPositionSeldom();
    void restoredEntryThatNoLongerPlaysIsSkipped();
    void applicationScopeKeepsTheSessionWithoutSecrets();
};

void TestPlayerSession::restartComesBackPausedWhereItWas() {
    Rig rig;
    const QList<Track> tracks = rig.tracks(4, 10.0);
    QList<int> order;
    qint64 position = 0;
    {
        auto player = rig.player();
        QVERIFY(!player->hasCurrentTrack());
        player->playTracks(tracks, 2);
        QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Playing, kTimeout);
        player->setVolume(0.35);
        player->toggleShuffle();
        player->cycleLoopMode();
        player->cycleLoopMode(); // one
        player->seek(4000);
        QTRY_VERIFY_WITH_TIMEOUT(player->positionMs() >= 4000, kTimeout);
        player->togglePlayPause();
        QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Paused, kTimeout);
        order = player->audioPlayer()->shuffleOrder();
        position = player->positionMs();
    } // quitting writes the session
    QVERIFY(QFile::exists(rig.file));
    const int requestsBefore = rig.mediaRequests();

    auto player = rig.player();
    // At once: the bar shows the track, the queue and the settings.
    QCOMPARE(idsOf(player->state().queue), idsOf(tracks));
    QCOMPARE(player->currentIndex(), 2);
    QVERIFY(player->hasCurrentTrack());
    QCOMPARE(player->volume(), 0.35);
    QVERIFY(player->shuffleEnabled());
    QCOMPARE(player->loopMode(), LoopMode::One);
    QCOMPARE(player->audioPlayer()->shuffleOrder(), order);
    QCOMPARE(player->audioPlayer()->volume(), 0.35);
    QCOMPARE(player->audioPlayer()->loopMode(), AudioBackend::LoopMode::One);

    // The engine has the track, paused at the same place.
    QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Paused, kTimeout);
    QVERIFY(rig.mediaRequests() > requestsBefore);
    QVERIFY2(std::abs(player->positionMs() - position) < 300,
             qPrintable(QString("%1 vs %2").arg(player->positionMs()).arg(position)));
    QTRY_VERIFY_WITH_TIMEOUT(player->durationMs() > 9000, kTimeout);
    // Loaded, and the engine was never asked to play.
    QVERIFY(!player->audioPlayer()->playing());
    QCOMPARE(player->status(), PlaybackStatus::Paused);

    // Play goes on from there.
    player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Playing, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player->positionMs() > position + 300, kTimeout);
    QVERIFY(player->positionMs() < position + 5000);
    QCOMPARE(player->currentIndex(), 2);
}

void TestPlayerSession::writtenOnChangeAndThePlayingPositionSeldom() {
    Rig rig;
    auto player = rig.player();
    QSignalSpy saved(&player->sessionKeeper(), &SessionKeeper::saved);
    player->playTracks(rig.tracks(2, 12.0));
    QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Playing, kTimeout);
    // The new queue is written at once.
    QTRY_VERIFY_WITH_TIMEOUT(rig.stored() && rig.stored()->queue.size() == 2, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!player->sessionKeeper().pending(), 2000);
    const qint64 written = rig.stored()->positionMs;
    const qsizetype writes = saved.size();

    // Playing on moves the position, not the file, while the clock stays within 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(player->positionMs() > written + 2000, kTimeout);
    QVERIFY(!player->sessionKeeper().pending());
    QCOMPARE(saved.size(), writes);
    QCOMPARE(rig.stored()->positionMs, written);
    // Ten seconds later, the next position is written.
    rig.now += 10'000;
    const qint64 before = player->positionMs();
    QTRY_VERIFY_WITH_TIMEOUT(player->positionMs() > before, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(saved.size() > writes, 2000);
    QVERIFY(rig.stored()->positionMs > written + 2000);

    // A pause writes where it stopped; so does a change of volume.
    player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Paused, kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(rig.stored()->positionMs, player->positionMs(), 2000);
    player->setVolume(0.2);
    QTRY_COMPARE_WITH_TIMEOUT(rig.stored()->volume, 0.2, 2000);
    // No write leaves a partial file behind.
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files), QStringList{"player-session.json"});
}

void TestPlayerSession::restoredEntryThatNoLongerPlaysIsSkipped() {
    Rig rig;
    rig.server.on("GET", "/music-files/gone.wav", test::ScriptedResponse::json("{}", 404));
    PlayerSession s;
    s.queue = {makeTrack("gone", rig.server.url("/music-files/gone.wav")),
               makeTrack("t0", serveWav(rig.server, "t0", 5.0))};
    s.currentIndex = 0;
    s.positionMs = 1000;
    s.volume = 0.5;
    s.shuffleOrder = {0, 1};
    QVERIFY(s.save(rig.file, nullptr));

    auto player = rig.player();
    QTRY_COMPARE_WITH_TIMEOUT(player->currentIndex(), 1, kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Paused, kTimeout);
    QVERIFY(player->errorText().contains("Track gone"));
    QCOMPARE(idsOf(player->state().queue), (QStringList{"gone", "t0"}));
}

void TestPlayerSession::applicationScopeKeepsTheSessionWithoutSecrets() {
    Rig rig;
    const QList<Track> tracks = rig.tracks(2, 8.0);
    const QHash<QString, QString> stored{{AuthKeys::accessToken, "secret-access-4f2a"},
                                         {AuthKeys::refreshToken, "secret-refresh-9c1b"},
                                         {AuthKeys::userEmail, "ann@example.org"},
                                         {AuthKeys::userId, "u-77"}};
    auto options = [&] {
        AppScope::SessionOptions o;
        o.tokenStore = std::make_shared<MemoryTokenStore>(stored);
        o.apiBaseUrl = rig.server.baseUrl();
        o.settingsFile = rig.dir.filePath("settings.ini");
        o.playerSessionFile = rig.file;
        return o;
    };
    QList<int> order;
    qint64 position = 0;
    {
        AppScope scope;
        scope.setSessionOptions(options());
        PlayerController *player = scope.playerController();
        QVERIFY(player);
        player->playTracks(tracks, 1);
        QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Playing, kTimeout);
        player->setVolume(0.3);
        player->toggleShuffle();
        player->cycleLoopMode(); // all
        player->seek(3000);
        QTRY_VERIFY_WITH_TIMEOUT(player->positionMs() >= 3000, kTimeout);
        order = player->audioPlayer()->shuffleOrder();
        position = player->positionMs();
    } // the scope's teardown writes the session, while the track plays

    QFile file(rig.file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(written.contains("\"t1\""));
    for (const QString &secret : stored)
        QVERIFY2(!written.contains(secret.toUtf8()), qPrintable(secret));

    AppScope scope;
    scope.setSessionOptions(options());
    PlayerController *player = scope.playerController();
    QVERIFY(player);
    QCOMPARE(idsOf(player->state().queue), idsOf(tracks));
    QCOMPARE(player->currentIndex(), 1);
    QVERIFY(player->currentTrack() && player->currentTrack()->id == "t1");
    QCOMPARE(player->volume(), 0.3);
    QVERIFY(player->shuffleEnabled());
    QCOMPARE(player->audioPlayer()->shuffleOrder(), order);
    QCOMPARE(player->loopMode(), LoopMode::All);
    QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Paused, kTimeout);
    QVERIFY2(std::abs(player->positionMs() - position) < 1000,
             qPrintable(QString("%1 vs %2").arg(player->positionMs()).arg(position)));
    QVERIFY(player->positionMs() >= 2700);
    // Loaded, and the engine was never asked to play.
    QVERIFY(!player->audioPlayer()->playing());
    QCOMPARE(player->status(), PlaybackStatus::Paused);

    // The bar shows the track, paused at that place.
    test::QmlHarness qml;
    QObject *root = qml.loadText(R"(
import QtQuick
import Orvane
Window {
    width: 1200
    height: 200
    visible: true
    PlayerBar { objectName: "bar"; width: parent.width; anchors.bottom: parent.bottom }
}
)");
    QVERIFY(root);
    QObject *bar = root->findChild<QObject *>("bar");
    QVERIFY(bar);
    bar->setProperty("controller", QVariant::fromValue<QObject *>(player));
    QObject *active = nullptr;
    QTRY_VERIFY((active = bar->findChild<QObject *>("activePlayerView")) != nullptr);
    QCOMPARE(active->findChild<QObject *>("titleLink")->property("text").toString(),
             QString("Track t1"));
    QCOMPARE(active->findChild<QObject *>("positionText")->property("text").toString(),
             QString("00:0%1").arg(player->positionMs() / 1000));
    QVERIFY(!active->findChild<QQuickItem *>("playingIndicator")->isVisible());
    QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
}

QTEST_MAIN(TestPlayerSession)
#include "tst_player_session.moc"
