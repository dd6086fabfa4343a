// The audio engine opened at run time: libmpv is loaded and a handle initialised on a worker
// thread, a player made before that keeps what it is asked and plays once the engine is there,
// and a library that cannot be opened fails every load with a clear reason. Real libmpv with
// the null output, WAV files from the fixture server.
#include "audio_fixture.h"

#include "services/audio/audio_engine.h"
#include "services/audio/audio_player.h"
#include "services/audio/mpv_library.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <memory>

using namespace orvane;
using test::serveWav;

namespace {

constexpr int kTimeout = 30000; // a loaded 2-core machine decodes slowly at times

using State = AudioBackend::ProcessingState;

} // namespace

class TestAudioEngine : public QObject {
    Q_OBJECT

private slots:
    void libraryOpensWithEveryFunction() {
        MpvLibrary library;
        QVERIFY2(library.isLoaded(), qPrintable(library.error()));
        QVERIFY(MpvLibrary::defaultNames().contains(library.fileName()));
        QVERIFY(library.api().create && library.api().set_wakeup_callback);
        QCOMPARE(library.api().client_api_version() >> 16, MPV_CLIENT_API_VERSION >> 16);
    }

    void libraryThatCannotBeOpened_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such file") << "/nonexistent/libmpv.so.2"
                                      << "cannot load libmpv";
        QTest::newRow("not a library") << "<text file>"
                                       << "cannot load libmpv";
        // A real library, but not libmpv.
        QTest::newRow("another library") << "libz.so.1"
                                         << "lacks mpv_client_api_version";
    }
    void libraryThatCannotBeOpened() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QTemporaryFile text;
        if (path == QLatin1String("<text file>")) {
            QVERIFY(text.open());
            text.write("not a shared object\n");
            text.flush();
            path = text.fileName();
        }
        MpvLibrary library(path);
        QVERIFY(!library.isLoaded());
        QVERIFY2(library.error().contains(reason), qPrintable(library.error()));
        QVERIFY(library.error().startsWith(QLatin1String("Audio engine: ")));
        QVERIFY(!library.api().create);
    }

    // Requests made while the engine loads are kept and carried out once it is ready.
    void playbackRequestedBeforeTheEngineIsReady_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<qint64>("startsAtLeastAt");
        QTest::newRow("play") << "play" << qint64(0);
        QTest::newRow("seek, then play") << "seek" << qint64(1500);
        QTest::newRow("a start position") << "start" << qint64(2000);
    }
    void playbackRequestedBeforeTheEngineIsReady() {
        QFETCH(QString, request);
        QFETCH(qint64, startsAtLeastAt);
        test::TestHttpServer server;
        const QString url = serveWav(server, QStringLiteral("tone"), 5);

        auto engine = std::make_shared<AudioEngine>();
        AudioPlayer player(engine);
        QVERIFY(!player.engineReady()); // it is handed over through the event loop, not before
        player.setVolume(0.4);
        player.setAudioSources({{QUrl(url), QStringLiteral("t")}}, 0,
                               request == QLatin1String("start") ? 2000 : 0);
        if (request == QLatin1String("seek"))
            player.seek(1500);
        player.play();
        QCOMPARE(player.processingState(), State::Loading);
        QVERIFY(player.playing());
        QCOMPARE(player.position(), startsAtLeastAt);
        QVERIFY(server.requests().isEmpty()); // nothing opened without the engine

        QTRY_VERIFY_WITH_TIMEOUT(player.engineReady(), kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(player.processingState(), State::Ready, kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > startsAtLeastAt, kTimeout);
        QCOMPARE(player.volume(), 0.4);
        QVERIFY(engine->isReady());
        QVERIFY(engine->error().isEmpty());
    }

    // A queue stopped or cleared while the engine loads loads nothing once it is ready.
    void requestsWithdrawnBeforeTheEngineIsReady_data() {
        QTest::addColumn<QString>("withdraw");
        QTest::newRow("stop") << "stop";
        QTest::newRow("clear") << "clear";
    }
    void requestsWithdrawnBeforeTheEngineIsReady() {
        QFETCH(QString, withdraw);
        test::TestHttpServer server;
        const QString url = serveWav(server, QStringLiteral("tone"), 5);
        auto engine = std::make_shared<AudioEngine>();
        AudioPlayer player(engine);
        player.setAudioSources({{QUrl(url), QStringLiteral("t")}}, 0, 0);
        player.play();
        if (withdraw == QLatin1String("stop"))
            player.stop();
        else
            player.clearAudioSources();
        QCOMPARE(player.processingState(), State::Idle);
        // The engine is handed over and what was waiting for it is decided in one step: had
        // the withdrawn entry been loaded, the player would be loading now.
        QTRY_VERIFY_WITH_TIMEOUT(player.engineReady(), kTimeout);
        QCOMPARE(player.processingState(), State::Idle);
        // The engine's next file is the one asked for next: nothing was opened before it.
        const QString next = serveWav(server, QStringLiteral("next"), 2);
        player.setAudioSources({{QUrl(next), QStringLiteral("n")}}, 0, 0);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(player.processingState(), State::Ready, kTimeout);
        QVERIFY(!server.requests().isEmpty());
        for (const auto &r : server.requests())
            QCOMPARE(r.path, QStringLiteral("/music-files/next.wav"));
    }

    // The library cannot be opened: the engine reports why, and every load fails with an error
    // instead of waiting for ever.
    void missingLibraryFailsEveryLoad() {
        test::TestHttpServer server;
        const QString url = serveWav(server, QStringLiteral("tone"), 5);
        auto engine = std::make_shared<AudioEngine>();
        QString reported = QStringLiteral("<not called>");
        engine->start(QStringLiteral("/nonexistent/libmpv.so.2"),
                      [&reported](const QString &error) { reported = error; });
        AudioPlayer player(engine);
        QSignalSpy errors(&player, &AudioBackend::errorOccurred);
        player.setAudioSources({{QUrl(url), QStringLiteral("t")}}, 0, 0);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, kTimeout);
        QCOMPARE(errors.first().first().toString(),
                 QStringLiteral("Cannot play this track: the audio engine did not start"));
        QCOMPARE(player.processingState(), State::Idle);
        QVERIFY(!player.engineReady());
        QVERIFY(!engine->isReady());
        QVERIFY2(engine->error().startsWith(QLatin1String("Audio engine: cannot load libmpv")),
                 qPrintable(engine->error()));
        QCOMPARE(reported, engine->error());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, engine->takeHandle());

        // A later request fails at once, the same way.
        player.setAudioSources({{QUrl(url), QStringLiteral("t")}}, 0, 0);
        QCOMPARE(errors.size(), 2);
        QCOMPARE(player.processingState(), State::Idle);
        QVERIFY(server.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAudioEngine)
#include "tst_audio_engine.moc"
