// What the audio engine opens when a track's audio answer is not audio but a list of other
// places to go: real libmpv (null output) against two servers on loopback, the storage and
// another origin, and a canary file on disk. Nothing named in such a list is opened; the player
// treats the entry as unplayable and moves on.
#include "audio_fixture.h"

#include "data/datasources/library_remote_data_source.h"
#include "data/repositories/library_repository_impl.h"
#include "services/api/api_client.h"
#include "services/audio/audio_player.h"
#include "services/audio/player_controller.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using test::makeTrack;
using test::ScriptedResponse;
using test::serveWav;
using test::TestHttpServer;

namespace {
constexpr int kTimeout = 30000;
}

class TestMediaProtocols : public QObject {
    Q_OBJECT

private slots:
    void listsInAnAudioAnswerAreNotFollowed_data() {
        QTest::addColumn<QByteArray>("body"); // CANARY: the local file; OTHER: the other origin
        QTest::addColumn<QByteArray>("type");
        const QByteArray m3u = "audio/x-mpegurl";
        const QByteArray hls = "application/vnd.apple.mpegurl";
        QTest::newRow("m3u naming a local file")
            << QByteArray("#EXTM3U\n#EXTINF:2,canary\nfile://CANARY\n") << m3u;
        QTest::newRow("m3u naming a bare path") << QByteArray("CANARY\n") << m3u;
        QTest::newRow("m3u naming another origin")
            << QByteArray("#EXTM3U\n#EXTINF:2,other\nOTHER/x.wav\n") << m3u;
        QTest::newRow("pls naming another origin")
            << QByteArray("[playlist]\nFile1=OTHER/x.wav\nNumberOfEntries=1\nVersion=2\n")
            << QByteArray("audio/x-scpls");
        QTest::newRow("HLS with segments on another origin")
            << QByteArray("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
                          "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2.0,\nOTHER/seg0.ts\n"
                          "#EXTINF:2.0,\nOTHER/seg1.ts\n#EXT-X-ENDLIST\n")
            << hls;
        QTest::newRow("HLS with a local segment")
            << QByteArray("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
                          "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2.0,\nfile://CANARY\n#EXT-X-ENDLIST\n")
            << hls;
        QTest::newRow("HLS master naming another origin")
            << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=64000\nOTHER/index.m3u8\n") << hls;
    }
    void listsInAnAudioAnswerAreNotFollowed() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);

        TestHttpServer storage;
        TestHttpServer other; // same host, other port: another origin
        const QByteArray audio = test::makeWav(2);
        other.setFallback([audio](const auto &) {
            ScriptedResponse r = ScriptedResponse::bytes(audio, "audio/wav");
            r.ranges = true;
            return r;
        });
        QTemporaryDir dir;
        QFile canary(dir.filePath("canary.wav"));
        QVERIFY(canary.open(QIODevice::WriteOnly));
        canary.write(audio);
        canary.close();
        body.replace("CANARY", canary.fileName().toUtf8());
        body.replace("OTHER", other.baseUrl().toString().toUtf8());
        storage.on("GET", "/music-files/list.wav", ScriptedResponse::text(body, type));

        auto repository =
            std::make_shared<LibraryRepositoryImpl>(std::make_shared<LibraryRemoteDataSource>(
                std::make_shared<ApiClient>(storage.baseUrl()),
                [] { return std::optional<QString>(); }));
        PlayerController player(
            std::make_unique<AudioPlayer>(), [repository] { return repository; },
            [] { return false; });
        // Whether the listed entry ever played: that would mean something in the list opened.
        bool listPlayed = false;
        connect(&player, &PlayerController::stateChanged, &player, [&] {
            if (player.currentIndex() == 1 && player.status() == PlaybackStatus::Playing)
                listPlayed = true;
        });

        // Reached by moving on, as an unplayable entry is skipped only then.
        const QList<Track> queue{makeTrack("first", serveWav(storage, "first", 1)),
                                 makeTrack("list", storage.url("/music-files/list.wav")),
                                 makeTrack("last", serveWav(storage, "last", 3))};
        player.playTracks(queue);
        QTRY_COMPARE_WITH_TIMEOUT(player.currentIndex(), 2, kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(player.status(), PlaybackStatus::Playing, kTimeout);
        QVERIFY(!listPlayed);
        QVERIFY(!storage.requestsTo("/music-files/list.wav").isEmpty());
        QVERIFY2(other.requests().isEmpty(), qPrintable(other.requests().value(0).path));
    }
};

QTEST_MAIN(TestMediaProtocols)
#include "tst_media_protocols.moc"
