// The player's session across runs, against real libmpv (null output) and WAV files served by
// the fixture server: a restart comes back paused where it was, with the same queue, volume,
// shuffle order and loop mode; damaged files are ignored whole; the file is written when the
// session changes (the position of a playing track at most every 10 s) and holds no secret.
#include "audio_fixture.h"

#include "app/app_scope.h"
#include "fixtures/qml_harness.h"
#include "services/audio/audio_player.h"
#include "services/audio/player_controller.h"
#include "services/audio/player_session.h"
#include "services/auth/memory_token_store.h"
#include "services/auth/token_store.h"

#include <QFile>
#include <QQuickItem>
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

// Collects the player's log lines while it lives.
QStringList *g_lines = nullptr;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (g_lines && context.category && QByteArray(context.category) == "orvane.player")
        g_lines->append(text);
    if (g_previous)
        g_previous(type, context, text);
}

struct LogLines {
    QStringList lines;
    LogLines() {
        g_lines = &lines;
        g_previous = qInstallMessageHandler(&collect);
    }
    ~LogLines() {
        qInstallMessageHandler(g_previous);
        g_lines = nullptr;
    }
};

struct Rig {
    test::TestHttpServer server;
    QTemporaryDir dir;
    QString file = dir.filePath("player-session.json");

    std::unique_ptr<PlayerController> player() {
        return std::make_unique<PlayerController>(
            std::make_unique<AudioPlayer>(), PlayerController::RepositoryGetter(),
            [] { return false; }, PlayerOptions{.sessionFile = file});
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
    void write(const QByteArray &bytes) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    std::optional<PlayerSession> stored() const { return PlayerSession::load(file, nullptr); }
};

// A whole session of two tracks, where `field` (if given) is replaced by `value`.
QByteArray sessionText(const QString &url0, const QString &url1, const QString &field = {},
                       const QByteArray &value = {}) {
    QList<std::pair<QString, QByteArray>> fields{
        {"version", "1"},
        {"queue", QStringLiteral(R"([{"id":"t0","title":"Zero","durationSeconds":4,)"
                                 R"("playCount":0,"audioUrl":"%1","imageUrl":null,)"
                                 R"("releaseDate":null,"isExplicit":false,"artistId":null,)"
                                 R"("genreId":null,"artist":null,"album":null,"band":null},)"
                                 R"({"id":"t1","title":"One","durationSeconds":4,)"
                                 R"("playCount":0,"audioUrl":"%2","imageUrl":null,)"
                                 R"("releaseDate":null,"isExplicit":false,"artistId":null,)"
                                 R"("genreId":null,"artist":null,"album":null,"band":null}])")
                      .arg(url0, url1)
                      .toUtf8()},
        {"currentIndex", "1"},
        {"positionMs", "1500"},
        {"volume", "0.4"},
        {"shuffleEnabled", "true"},
        {"shuffleOrder", "[1,0]"},
        {"loopMode", "\"all\""},
    };
    QByteArray out = "{";
    for (const auto &[name, text] : fields) {
        if (out.size() > 1)
            out += ',';
        out += '"' + name.toUtf8() + "\":" + (name == field ? value : text);
    }
    return out + '}';
}

} // namespace

class TestPlayerSession : public QObject {
    Q_OBJECT

private slots:
    void restartComesBackPausedWhereItWas();
    void damagedFileIsIgnoredWhole_data();
    void damagedFileIsIgnoredWhole();
    void trackRecordsComeBackWhole();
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
    QTest::qWait(300);
    QCOMPARE(player->status(), PlaybackStatus::Paused);

    // Play goes on from there.
    player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Playing, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(player->positionMs() > position + 300, kTimeout);
    QVERIFY(player->positionMs() < position + 5000);
    QCOMPARE(player->currentIndex(), 2);
}

void TestPlayerSession::damagedFileIsIgnoredWhole_data() {
    QTest::addColumn<QString>("field"); // replaced in a whole session; "-" writes `text` alone
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("missing") << "-" << QByteArray();
    QTest::newRow("empty") << "-" << QByteArray("");
    QTest::newRow("truncated") << "truncated" << QByteArray();
    QTest::newRow("not an object") << "-" << QByteArray("[1,2]");
    QTest::newRow("unknown version") << "version" << QByteArray("2");
    QTest::newRow("version as text") << "version" << QByteArray("\"1\"");
    QTest::newRow("volume as text") << "volume" << QByteArray("\"0.4\"");
    QTest::newRow("volume out of range") << "volume" << QByteArray("1.5");
    QTest::newRow("index as a real") << "currentIndex" << QByteArray("1.0");
    QTest::newRow("index out of range") << "currentIndex" << QByteArray("2");
    QTest::newRow("negative position") << "positionMs" << QByteArray("-5");
    QTest::newRow("unknown loop mode") << "loopMode" << QByteArray("\"twice\"");
    QTest::newRow("shuffle order repeats an entry") << "shuffleOrder" << QByteArray("[0,0]");
    QTest::newRow("shuffle order too short") << "shuffleOrder" << QByteArray("[0]");
    QTest::newRow("shuffle order outside the queue") << "shuffleOrder" << QByteArray("[1,2]");
    QTest::newRow("a track without an audio address")
        << "queue"
        << QByteArray(R"([{"id":"t0","title":"Zero","durationSeconds":4,"playCount":0,)"
                      R"("audioUrl":null,"isExplicit":false}])");
    QTest::newRow("a track of the wrong shape") << "queue" << QByteArray(R"(["t0","t1"])");
}

void TestPlayerSession::damagedFileIsIgnoredWhole() {
    QFETCH(QString, field);
    QFETCH(QByteArray, text);
    Rig rig;
    const QString url0 = serveWav(rig.server, "t0", 4.0);
    const QString url1 = serveWav(rig.server, "t1", 4.0);
    if (QString(QTest::currentDataTag()) != "missing") {
        QByteArray bytes = field == "-" ? text : sessionText(url0, url1, field, text);
        if (field == "truncated") {
            bytes = sessionText(url0, url1);
            bytes.truncate(bytes.size() * 2 / 3);
        }
        rig.write(bytes);
    }
    // The whole session as written reads back: only the damage makes it fail.
    QVERIFY(PlayerSession::fromJson(sessionText(url0, url1), nullptr));

    LogLines log;
    auto player = rig.player();
    QTest::qWait(300);
    QCOMPARE(player->status(), PlaybackStatus::Idle);
    QVERIFY(player->state().queue.isEmpty());
    QCOMPARE(player->currentIndex(), -1);
    QVERIFY(!player->hasCurrentTrack());
    // Nothing of it was taken: not the volume, shuffle or loop mode either.
    QCOMPARE(player->volume(), player->audioPlayer()->volume());
    QVERIFY(player->volume() != 0.4);
    QVERIFY(!player->shuffleEnabled());
    QCOMPARE(player->loopMode(), LoopMode::Off);
    QCOMPARE(rig.mediaRequests(), 0);
    QVERIFY2(log.lines.size() == 1, qPrintable(log.lines.join('\n')));
    QVERIFY(log.lines.constFirst().contains("session"));
    player.reset();
    log.lines.clear();

    // The next run writes a whole session again.
    QVERIFY(rig.stored());
    QVERIFY(rig.stored()->queue.isEmpty());
}

void TestPlayerSession::trackRecordsComeBackWhole() {
    Track t = makeTrack("t9", "http://127.0.0.1:1/music-files/t9.wav",
                        QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7), Qt::UTC));
    t.title = QStringLiteral("Tab\there \"quoted\" \u00e9");
    t.duration = std::chrono::seconds(215);
    t.playCount = 1234567;
    t.imageUrl = QStringLiteral("http://127.0.0.1:1/covers/t9_md.webp");
    t.isExplicit = true;
    t.artistId = QStringLiteral("a1");
    t.genreId = QStringLiteral("g2");
    t.artist = ArtistSummary{};
    t.artist->id = QStringLiteral("a1");
    t.artist->name = QStringLiteral("Nova");
    t.artist->isAi = true;
    t.artist->isGroup = true;
    t.album = AlbumSummary{};
    t.album->id = QStringLiteral("al1");
    t.album->title = QStringLiteral("Night");
    t.band = BandSummary{};
    t.band->id = QStringLiteral("b1");
    t.band->name = QStringLiteral("Circuits");
    t.band->imageUrl = QStringLiteral("http://127.0.0.1:1/b1.webp");

    PlayerSession s;
    s.queue = {t, makeTrack("t8", "http://127.0.0.1:1/music-files/t8.wav")};
    s.currentIndex = 1;
    s.positionMs = 42;
    s.volume = 0.7;
    s.shuffleOrder = {1, 0};
    s.loopMode = LoopMode::One;
    QString reason;
    const std::optional<PlayerSession> back = PlayerSession::fromJson(s.toJson(), &reason);
    QVERIFY2(back, qPrintable(reason));
    const Track &r = back->queue.at(0);
    QCOMPARE(r.id, t.id);
    QCOMPARE(r.title, t.title);
    QCOMPARE(r.duration, t.duration);
    QCOMPARE(r.playCount, t.playCount);
    QCOMPARE(r.audioUrl, t.audioUrl);
    QCOMPARE(r.imageUrl, t.imageUrl);
    QCOMPARE(r.releaseDate, t.releaseDate);
    QCOMPARE(r.isExplicit, true);
    QCOMPARE(r.artistId, t.artistId);
    QCOMPARE(r.genreId, t.genreId);
    QCOMPARE(r.artist->name, QString("Nova"));
    QVERIFY(r.artist->isAi && r.artist->isGroup);
    QCOMPARE(r.album->title, QString("Night"));
    QCOMPARE(r.band->imageUrl, t.band->imageUrl);
    QVERIFY(!back->queue.at(1).artist && !back->queue.at(1).album && !back->queue.at(1).band);
    QVERIFY(!back->queue.at(1).releaseDate);
    QCOMPARE(back->currentIndex, 1);
    QCOMPARE(back->positionMs, 42);
    QCOMPARE(back->volume, 0.7);
    QCOMPARE(back->shuffleOrder, (QList<int>{1, 0}));
    QCOMPARE(back->loopMode, LoopMode::One);
}

void TestPlayerSession::writtenOnChangeAndThePlayingPositionSeldom() {
    Rig rig;
    auto player = rig.player();
    player->playTracks(rig.tracks(2, 12.0));
    QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Playing, kTimeout);
    // The new queue is written at once.
    QTRY_VERIFY_WITH_TIMEOUT(rig.stored() && rig.stored()->queue.size() == 2, 2000);
    QTest::qWait(1000);
    const qint64 written = rig.stored()->positionMs;

    // Playing on moves the position, not the file (for up to 10 s).
    QTest::qWait(3000);
    QVERIFY(player->positionMs() > written + 2000);
    QCOMPARE(rig.stored()->positionMs, written);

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
    QTest::qWait(300);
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
