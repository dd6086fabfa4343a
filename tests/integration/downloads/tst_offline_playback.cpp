// Downloaded music with real libmpv (null output): a playlist downloaded from the server plays
// with the server stopped, its play report waits in the journal and reaches the platform once
// it is back; another user's files, and files outside the downloads folder, are never played.
#include "downloads_fixture.h"

#include "fixtures/await.h"
#include "services/audio/audio_player.h"
#include "services/audio/player_controller.h"
#include "services/reports/report_outbox.h"

#include <QTest>

using namespace orvane;
using namespace std::chrono_literals;
using test::DownloadsPlatform;
using test::ScriptedResponse;

namespace {

constexpr int kTimeout = 30000;

QCoro::Task<bool> unreachable() {
    co_return false;
}

// A player whose tracks play from the manager's files when it has them.
std::unique_ptr<AudioPlayer> playerOver(DownloadManager &m) {
    auto audio = std::make_unique<AudioPlayer>();
    audio->setLocalCopies(m.root(), [&m](const QString &id) { return m.localAudioFile(id); });
    return audio;
}

} // namespace

class TestOfflinePlayback : public QObject {
    Q_OBJECT

private slots:
    void aDownloadedPlaylistPlaysWithTheServerStopped() {
        DownloadsPlatform p;
        p.servePlaylist("p1", {"t1", "t2"}, 4.0);
        p.server.on("GET", "/api/v1/genres/", ScriptedResponse::json("[]"));
        p.server.on("POST", "/api/v1/tracks/t1/play", ScriptedResponse::json("{}"));
        p.server.on("POST", "/api/v1/recently-played/", ScriptedResponse::json("{}", 201));
        Connectivity connectivity(p.server.url("/api/v1/genres/"));
        auto m = p.manager("u1", &connectivity);
        QVERIFY(test::await(
            m->setDownloaded(DownloadKind::Playlist, "p1", "Road trip", std::nullopt, true)));
        QTRY_VERIFY_WITH_TIMEOUT(m->idle() && m->view("playlist:p1")->complete, kTimeout);
        const QList<Track> tracks = m->playableTrackList("playlist:p1");
        QCOMPARE(tracks.size(), 2);
        // Offline the rows show the downloaded covers.
        QVERIFY(tracks.first().imageUrl->startsWith("file://"));
        QVERIFY(tracks.first().audioUrl->startsWith("http://")); // the record keeps its address

        p.server.goDown();
        const qsizetype requestsBefore = p.server.requests().size();
        QTemporaryDir dir;
        auto outbox = std::make_shared<ReportOutbox>(
            dir.filePath("reports.json"), [&] { return p.library; }, [] { return "u1"; });
        connect(&connectivity, &Connectivity::reconnected, outbox.get(), &ReportOutbox::drain);
        // A "second" of 100 ms: the play is reported after 3 s of listening.
        PlayerController player(
            playerOver(*m), [&] { return p.library; }, [] { return true; },
            PlayerOptions{.listenTick = 100ms, .reporter = outbox, .reachable = [&] {
                              return connectivity.check();
                          }});
        player.playTracks(tracks, 0);
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), PlaybackStatus::Playing, kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(player.positionMs() > 1000, kTimeout);
        QVERIFY(!player.waitingForConnection());
        QCOMPARE(player.currentIndex(), 0);
        // Nothing was asked of the server: the file is on disk.
        QCOMPARE(p.server.requests().size(), requestsBefore);

        // The play and the history entry wait in the journal while the platform is away.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(outbox->entries().cbegin(), outbox->entries().cend(),
                                             [](const OutboxEntry &e) {
                                                 return e.kind == OutboxEntry::Kind::Play &&
                                                        e.trackId == "t1";
                                             }),
                                 kTimeout);
        // The second track follows from its file too.
        QTRY_COMPARE_WITH_TIMEOUT(player.currentIndex(), 1, kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), PlaybackStatus::Playing, kTimeout);

        p.server.comeBack();
        connectivity.reportTransportFailure(); // what the journal's failed sends told the app
        QTRY_VERIFY_WITH_TIMEOUT(connectivity.online(), kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(p.server.requestsTo("/api/v1/tracks/t1/play").size(), 1,
                                  kTimeout);
        QCOMPARE(p.server.requestsTo("/api/v1/tracks/t1/play").first().query,
                 QString("duration=30"));
        QTRY_VERIFY_WITH_TIMEOUT(!p.server.requestsTo("/api/v1/recently-played/").isEmpty(),
                                 kTimeout);
        // Online, the files are still what plays: no media request.
        for (qsizetype i = requestsBefore; i < p.server.requests().size(); ++i)
            QVERIFY2(!p.server.requests().at(i).path.startsWith("/music-files/"),
                     qPrintable(p.server.requests().at(i).path));
    }

    void anotherUsersDownloadsDoNotPlay() {
        DownloadsPlatform p;
        p.servePlaylist("p1", {"t1"}, 3.0);
        auto m = p.manager("u1");
        QVERIFY(test::await(
            m->setDownloaded(DownloadKind::Playlist, "p1", "Mine", std::nullopt, true)));
        QTRY_VERIFY_WITH_TIMEOUT(m->idle() && m->view("playlist:p1")->complete, kTimeout);
        const QList<Track> tracks = m->playableTrackList("playlist:p1");
        QCOMPARE(tracks.size(), 1);

        m->setUser("u2");
        p.server.goDown();
        PlayerController player(
            playerOver(*m), [&] { return p.library; }, [] { return true; },
            PlayerOptions{.reachable = unreachable});
        player.playTracks(tracks, 0);
        // u2 has no copy: the track needs the network, which is away.
        QTRY_VERIFY_WITH_TIMEOUT(player.waitingForConnection(), kTimeout);
        QVERIFY(player.status() != PlaybackStatus::Playing);

        // Signed in again as its owner, the same queue plays from the file.
        m->setUser("u1");
        player.playTracks(tracks, 0);
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), PlaybackStatus::Playing, kTimeout);
    }

    // The lookup may answer only files inside the downloads folder; anything else is refused
    // and the entry fails like an unplayable track.
    void aCopyOutsideTheFolderIsRefused_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("a file elsewhere") << 0;
        QTest::newRow("a link out of the folder") << 1;
        QTest::newRow("a dot-dot path") << 2;
    }
    void aCopyOutsideTheFolderIsRefused() {
        QFETCH(int, kind);
        QTemporaryDir root;
        QTemporaryDir outside;
        const QString wav = outside.filePath("song.wav");
        {
            QFile f(wav);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(test::makeWav(3.0));
        }
        QString answered = wav;
        if (kind == 1) {
            answered = root.filePath("link.audio");
            QVERIFY(QFile::link(wav, answered));
        } else if (kind == 2) {
            answered = root.path() + "/../" + QFileInfo(outside.path()).fileName() + "/song.wav";
        }
        auto audio = std::make_unique<AudioPlayer>();
        audio->setLocalCopies(root.path(), [answered](const QString &) { return answered; });
        PlayerController player(
            std::move(audio), [] { return nullptr; }, [] { return false; });
        player.playTracks({test::makeTrack("t1", "http://127.0.0.1:1/never.wav")}, 0);
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), PlaybackStatus::Error, kTimeout);

        // The same file inside the folder plays.
        const QString inside = root.filePath("copy.audio");
        QVERIFY(QFile::copy(wav, inside));
        auto good = std::make_unique<AudioPlayer>();
        good->setLocalCopies(root.path(), [inside](const QString &) { return inside; });
        PlayerController playing(
            std::move(good), [] { return nullptr; }, [] { return false; });
        playing.playTracks({test::makeTrack("t1", "http://127.0.0.1:1/never.wav")}, 0);
        QTRY_COMPARE_WITH_TIMEOUT(playing.status(), PlaybackStatus::Playing, kTimeout);
    }
};

QTEST_MAIN(TestOfflinePlayback)
#include "tst_offline_playback.moc"
