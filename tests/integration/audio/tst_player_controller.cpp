// The player controller against real libmpv (null output) playing WAV files served with byte
// ranges by the fixture server: queue building and editing, loop and shuffle, bad media, the
// play report and the listening history.
#include "audio_fixture.h"

#include "services/api/api_client.h"
#include "services/audio/player_controller.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace orvane;
using namespace std::chrono_literals;
using test::makeTrack;
using test::serveWav;

namespace {

constexpr int kTimeout = 30000; // a loaded 2-core machine decodes slowly at times

QStringList idsOf(const QList<Track> &tracks) {
    QStringList ids;
    for (const Track &t : tracks)
        ids.append(t.id);
    return ids;
}

// The media paths the engine asked for, in order, without repeats in a row.
QStringList mediaRequests(const test::TestHttpServer &server) {
    QStringList out;
    for (const auto &r : server.requests())
        if (r.path.startsWith(QLatin1String("/music-files/")) &&
            (out.isEmpty() || out.constLast() != r.path))
            out.append(r.path);
    return out;
}

struct Rig {
    test::TestHttpServer server;
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(server.baseUrl());
    bool signedIn = false;
    std::unique_ptr<PlayerController> player;

    explicit Rig(std::chrono::milliseconds tick = 1s) {
        server.on("POST", "/api/v1/recently-played/", test::ScriptedResponse::json("{}", 201));
        player = std::make_unique<PlayerController>([this] { return api; },
                                                    [this] { return signedIn; }, tick);
    }

    // Tracks t0..t<n-1>, each a served WAV of `seconds`.
    QList<Track> tracks(int n, double seconds = 5) {
        QList<Track> out;
        for (int i = 0; i < n; ++i) {
            const QString id = QStringLiteral("t%1").arg(i);
            out.append(makeTrack(id, serveWav(server, id, seconds)));
        }
        return out;
    }

    QString status() const { return player->statusName(); }
    QString currentId() const {
        const auto t = player->currentTrack();
        return t ? t->id : QString();
    }
    QString lastMedia() const {
        return mediaRequests(server).value(mediaRequests(server).size() - 1);
    }
};

} // namespace

class TestPlayerController : public QObject {
    Q_OBJECT

private slots:
    void startsAtTheRequestedTrack_data();
    void startsAtTheRequestedTrack();
    void unplayableRequestKeepsTheQueue();
    void removeFromQueue_data();
    void removeFromQueue();
    void removingTheOnlyEntryClears();
    void addToQueue();
    void loopModeCycles();
    void loopAllWrapsAndLoopOneRepeats();
    void shuffleChangesOnlyThePlayOrder();
    void seek();
    void badMediaEndsInErrorAndTheNextTrackPlays_data();
    void badMediaEndsInErrorAndTheNextTrackPlays();
    void playReportOnceAfterThirtyCountedSecondsAcrossAPause();
    void historyOnlyWhenSignedIn_data();
    void historyOnlyWhenSignedIn();
};

void TestPlayerController::startsAtTheRequestedTrack_data() {
    QTest::addColumn<QList<int>>("noAudio");  // indices without an audio URL
    QTest::addColumn<QList<int>>("tomorrow"); // indices released tomorrow
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<QStringList>("queue");
    QTest::addColumn<int>("current");

    QTest::newRow("unplayable before the start")
        << QList<int>{1} << QList<int>{} << 2 << QStringList{"t0", "t2", "t3", "t4"} << 1;
    QTest::newRow("start at an unplayable track is clamped")
        << QList<int>{3, 4} << QList<int>{} << 3 << QStringList{"t0", "t1", "t2"} << 2;
    QTest::newRow("start beyond the list is clamped")
        << QList<int>{} << QList<int>{} << 9 << QStringList{"t0", "t1", "t2", "t3", "t4"} << 4;
    QTest::newRow("negative start")
        << QList<int>{} << QList<int>{} << -3 << QStringList{"t0", "t1", "t2", "t3", "t4"} << 0;
    QTest::newRow("unreleased left out, released and undated kept")
        << QList<int>{} << QList<int>{2} << 3 << QStringList{"t0", "t1", "t3", "t4"} << 2;
}

void TestPlayerController::startsAtTheRequestedTrack() {
    QFETCH(QList<int>, noAudio);
    QFETCH(QList<int>, tomorrow);
    QFETCH(int, startIndex);
    QFETCH(QStringList, queue);
    QFETCH(int, current);

    Rig rig;
    QList<Track> tracks = rig.tracks(5);
    for (int i : noAudio)
        tracks[i].audioUrl = (i % 2) ? std::nullopt : std::optional<QString>(QString());
    for (int i : tomorrow)
        tracks[i].releaseDate = QDateTime::currentDateTime().addDays(1);
    tracks[0].releaseDate = QDateTime::currentDateTime().addSecs(-60); // released: stays

    rig.player->playTracks(tracks, startIndex);
    QCOMPARE(idsOf(rig.player->state().queue), queue);
    QCOMPARE(rig.player->currentIndex(), current);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);
    QCOMPARE(rig.currentId(), queue.at(current));
    QCOMPARE(rig.lastMedia(), "/music-files/" + queue.at(current) + ".wav");
    QVERIFY(!rig.player->state().error);
}

void TestPlayerController::unplayableRequestKeepsTheQueue() {
    Rig rig;
    rig.player->playTracks(rig.tracks(2), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);

    rig.player->playTracks(QList<Track>{makeTrack("x", std::nullopt),
                                        makeTrack("y", rig.server.url("/music-files/y.wav"),
                                                  QDateTime::currentDateTime().addDays(1))});
    rig.player->playTracks(QList<Track>{});
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"t0", "t1"}));
    QCOMPARE(rig.player->currentIndex(), 1);
    QCOMPARE(rig.status(), QString("playing"));
}

void TestPlayerController::removeFromQueue_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("remove");
    QTest::addColumn<QStringList>("queue");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("playing"); // track playing afterwards

    QTest::newRow("before the current") << 2 << 0 << QStringList{"t1", "t2", "t3"} << 1 << "t2";
    QTest::newRow("after the current") << 1 << 3 << QStringList{"t0", "t1", "t2"} << 1 << "t1";
    QTest::newRow("the current: the next moves in")
        << 1 << 1 << QStringList{"t0", "t2", "t3"} << 1 << "t2";
    QTest::newRow("the current as the last entry")
        << 3 << 3 << QStringList{"t0", "t1", "t2"} << 2 << "t2";
    QTest::newRow("out of range: nothing")
        << 1 << 4 << QStringList{"t0", "t1", "t2", "t3"} << 1 << "t1";
}

void TestPlayerController::removeFromQueue() {
    QFETCH(int, start);
    QFETCH(int, remove);
    QFETCH(QStringList, queue);
    QFETCH(int, current);
    QFETCH(QString, playing);

    Rig rig;
    rig.player->playTracks(rig.tracks(4), start);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);

    rig.player->removeFromQueue(remove);
    QCOMPARE(idsOf(rig.player->state().queue), queue);
    QCOMPARE(rig.player->currentIndex(), current);
    QCOMPARE(rig.player->audioPlayer()->audioSources().size(), queue.size());
    QCOMPARE(rig.player->audioPlayer()->currentIndex(), current);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);
    QCOMPARE(rig.currentId(), playing);
    QTRY_COMPARE_WITH_TIMEOUT(rig.lastMedia(), "/music-files/" + playing + ".wav", kTimeout);
    // The bar keeps a length for the track that goes on playing.
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->durationMs() > 0, kTimeout);
}

void TestPlayerController::removingTheOnlyEntryClears() {
    Rig rig;
    rig.player->playTracks(rig.tracks(1));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);

    rig.player->removeFromQueue(0);
    QVERIFY(rig.player->state().queue.isEmpty());
    QCOMPARE(rig.player->currentIndex(), -1);
    QCOMPARE(rig.status(), QString("idle"));
    QCOMPARE(rig.player->positionMs(), 0);
    QCOMPARE(rig.player->durationMs(), 0);
    QVERIFY(!rig.player->currentTrack());
    // Nothing comes back to life afterwards.
    QTest::qWait(500);
    QCOMPARE(rig.status(), QString("idle"));
    QCOMPARE(rig.player->audioPlayer()->processingState(), AudioPlayer::ProcessingState::Idle);
}

void TestPlayerController::addToQueue() {
    Rig rig;
    const QList<Track> tracks = rig.tracks(4);
    // Empty queue: playback starts at the first playable added track.
    rig.player->addToQueue(QList<Track>{makeTrack("none", std::nullopt), tracks[1], tracks[2]});
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"t1", "t2"}));
    QCOMPARE(rig.player->currentIndex(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);
    QCOMPARE(rig.lastMedia(), QString("/music-files/t1.wav"));

    // A running queue is extended; the current entry stays.
    rig.player->addToQueue(QList<Track>{tracks[3], tracks[0]});
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"t1", "t2", "t3", "t0"}));
    QCOMPARE(rig.player->currentIndex(), 0);
    QCOMPARE(rig.player->audioPlayer()->audioSources().size(), 4);
    rig.player->skipToNext();
    rig.player->skipToNext();
    QTRY_COMPARE_WITH_TIMEOUT(rig.currentId(), QString("t3"), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);

    // After clearing, adding starts afresh.
    rig.player->clearQueue();
    QCOMPARE(rig.status(), QString("idle"));
    rig.player->addToQueue(QList<Track>{tracks[2]});
    QCOMPARE(idsOf(rig.player->state().queue), QStringList{"t2"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);
}

void TestPlayerController::loopModeCycles() {
    Rig rig;
    QCOMPARE(rig.player->loopModeText(), QString("off"));
    const QStringList expected{"all", "one", "off", "all"};
    for (const QString &mode : expected) {
        rig.player->cycleLoopMode();
        QCOMPARE(rig.player->loopModeText(), mode);
    }
    QCOMPARE(rig.player->audioPlayer()->loopMode(), AudioPlayer::LoopMode::All);
}

void TestPlayerController::loopAllWrapsAndLoopOneRepeats() {
    Rig rig;
    const QList<Track> tracks = rig.tracks(2, 1.0);
    QSignalSpy loads(rig.player->audioPlayer(), &AudioPlayer::playerStateChanged);
    QList<int> indices;
    connect(rig.player->audioPlayer(), &AudioPlayer::currentIndexChanged,
            [&indices](int i) { indices.append(i); });

    rig.player->cycleLoopMode(); // all
    rig.player->playTracks(tracks, 1);
    // The last entry ends and the order starts over.
    QTRY_VERIFY_WITH_TIMEOUT(indices.size() >= 2, kTimeout);
    QCOMPARE(indices.mid(0, 2), (QList<int>{1, 0}));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);

    rig.player->cycleLoopMode(); // one
    indices.clear();
    int loadsOfCurrent = 0;
    connect(rig.player->audioPlayer(), &AudioPlayer::playerStateChanged,
            [&loadsOfCurrent](AudioPlayer::ProcessingState s, bool) {
                if (s == AudioPlayer::ProcessingState::Loading)
                    ++loadsOfCurrent;
            });
    QTRY_VERIFY_WITH_TIMEOUT(loadsOfCurrent >= 2, kTimeout);
    QVERIFY2(indices.isEmpty(), "loop one keeps the entry");
    QCOMPARE(rig.player->currentIndex(), 0);

    // Off: the queue ends after the last entry.
    rig.player->cycleLoopMode();
    rig.player->skipToNext();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("completed"), kTimeout);
    QCOMPARE(rig.player->currentIndex(), 1);
    rig.player->skipToNext(); // nothing after the last entry
    QCOMPARE(rig.player->currentIndex(), 1);
}

void TestPlayerController::shuffleChangesOnlyThePlayOrder() {
    Rig rig;
    const QList<Track> tracks = rig.tracks(5);
    rig.player->playTracks(tracks, 2);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);

    rig.player->toggleShuffle();
    QVERIFY(rig.player->shuffleEnabled());
    AudioPlayer *audio = rig.player->audioPlayer();
    QList<int> order = audio->playOrder();
    QCOMPARE(order.value(0), 2); // the current entry leads
    QList<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (QList<int>{0, 1, 2, 3, 4}));
    // The sequence and the queue keep their order.
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"t0", "t1", "t2", "t3", "t4"}));
    QCOMPARE(audio->audioSources().at(0).tag, QString("t0"));

    // Next walks the shuffle order and plays every entry once.
    QList<int> visited{rig.player->currentIndex()};
    for (int i = 0; i < 4; ++i) {
        rig.player->skipToNext();
        visited.append(rig.player->currentIndex());
    }
    QCOMPARE(visited, order);
    rig.player->skipToPrevious();
    QCOMPARE(rig.player->currentIndex(), order.at(3));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);
    QCOMPARE(rig.lastMedia(), QString("/music-files/t%1.wav").arg(order.at(3)));

    // Off again: the sequence order is the play order.
    rig.player->toggleShuffle();
    QVERIFY(!rig.player->shuffleEnabled());
    QCOMPARE(audio->playOrder(), (QList<int>{0, 1, 2, 3, 4}));
}

void TestPlayerController::seek() {
    Rig rig;
    // An empty queue: nothing happens.
    rig.player->seek(3000);
    QCOMPARE(rig.player->positionMs(), 0);
    QCOMPARE(rig.status(), QString("idle"));

    rig.player->playTracks(rig.tracks(1, 8.0));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->durationMs() > 7000, kTimeout);
    rig.player->seek(6000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() >= 5500, kTimeout);
    QCOMPARE(rig.currentId(), QString("t0"));
    bool ranged = false;
    for (const auto &r : rig.server.requests())
        ranged = ranged || r.hasHeader("Range");
    QVERIFY(ranged);
}

void TestPlayerController::badMediaEndsInErrorAndTheNextTrackPlays_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("not found") << 404 << QByteArray(R"({"detail":"Not found"})")
                               << QByteArray("application/json");
    QTest::newRow("not audio") << 200 << QByteArray("<html><body>Hello</body></html>").repeated(40)
                               << QByteArray("text/html");
}

void TestPlayerController::badMediaEndsInErrorAndTheNextTrackPlays() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, type);

    Rig rig;
    rig.server.on("GET", "/music-files/bad.wav", test::ScriptedResponse::text(body, type, status));
    QList<Track> tracks{makeTrack("bad", rig.server.url("/music-files/bad.wav"))};
    tracks.append(rig.tracks(1));

    rig.player->playTracks(tracks);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("error"), kTimeout);
    QVERIFY(!rig.player->errorText().isEmpty());
    QCOMPARE(rig.player->currentIndex(), 0);
    QTest::qWait(300);
    QCOMPARE(rig.status(), QString("error")); // it stays there

    rig.player->skipToNext();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);
    QCOMPARE(rig.currentId(), QString("t0"));
    QCOMPARE(rig.player->errorText(), QString());

    // Back to the bad one and on again: still no harm.
    rig.player->skipToPrevious();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("error"), kTimeout);
    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("error"), kTimeout);
    rig.player->skipToNext();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);
}

void TestPlayerController::playReportOnceAfterThirtyCountedSecondsAcrossAPause() {
    // A "second" of 100 ms: 30 counted seconds are 3 s of playing.
    Rig rig(100ms);
    rig.server.on("POST", "/api/v1/tracks/t0/play", test::ScriptedResponse::json("{}", 200));
    rig.player->playTracks(rig.tracks(1, 12.0));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);

    QTest::qWait(1200); // about 12 counted seconds
    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("paused"), kTimeout);
    QTest::qWait(3500); // longer than 30 ticks: a paused track counts nothing
    QVERIFY(rig.server.requestsTo("/api/v1/tracks/t0/play").isEmpty());

    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(rig.server.requestsTo("/api/v1/tracks/t0/play").size(), 1, kTimeout);
    const auto report = rig.server.requestsTo("/api/v1/tracks/t0/play").constFirst();
    QCOMPARE(report.method, QByteArray("POST"));
    QCOMPARE(report.query, QString("duration=30"));
    QVERIFY(!report.hasHeader("Authorization"));

    QTest::qWait(3500); // another 30 ticks of the same entry
    QCOMPARE(rig.server.requestsTo("/api/v1/tracks/t0/play").size(), 1);
    QVERIFY(rig.status() == "playing" || rig.status() == "completed");
}

void TestPlayerController::historyOnlyWhenSignedIn_data() {
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("signed out") << false;
    QTest::newRow("signed in") << true;
}

void TestPlayerController::historyOnlyWhenSignedIn() {
    QFETCH(bool, signedIn);
    Rig rig;
    rig.signedIn = signedIn;
    rig.player->playTracks(rig.tracks(2));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);
    rig.player->skipToNext();
    QTRY_COMPARE_WITH_TIMEOUT(rig.currentId(), QString("t1"), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), QString("playing"), kTimeout);

    const auto history = rig.server.requestsTo("/api/v1/recently-played/");
    if (!signedIn) {
        QTest::qWait(300);
        QVERIFY(rig.server.requestsTo("/api/v1/recently-played/").isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.server.requestsTo("/api/v1/recently-played/").size(), 2,
                              kTimeout);
    const auto sent = rig.server.requestsTo("/api/v1/recently-played/");
    QCOMPARE(sent.at(0).body, QByteArray(R"({"track_id":"t0"})"));
    QCOMPARE(sent.at(1).body, QByteArray(R"({"track_id":"t1"})"));
}

QTEST_MAIN(TestPlayerController)
#include "tst_player_controller.moc"
