// The player controller against real libmpv (null output) playing WAV files served with byte
// ranges by the fixture server: queue building and editing, loop and shuffle, bad media, the
// play report and the listening history.
#include "audio_fixture.h"

#include "data/datasources/library_remote_data_source.h"
#include "data/repositories/library_repository_impl.h"
#include "fixtures/log_lines.h"
#include "fixtures/recording_reporter.h"
#include "presentation/shell/shell_shortcuts.h"
#include "services/api/api_client.h"
#include "services/audio/audio_player.h"
#include "services/audio/player_controller.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace orvane;
using namespace std::chrono_literals;
using test::makeTrack;
using test::serveWav;

namespace {

// The QTRY_ macros poll and return as soon as the condition holds, so this long limit costs time
// only when a check is about to fail.
constexpr int kTimeout = 30000; // a loaded 2-core machine decodes slowly at times

// Reduces tracks to their ids, so a queue can be compared with a plain list of strings and a
// failed comparison prints something readable.
QStringList idsOf(const QList<Track> &tracks) {
    QStringList ids;
    for (const Track &t : tracks)
        ids.append(t.id);
    return ids;
}

// The media paths the engine asked for, in order, without repeats in a row.
QStringList mediaRequests(const test::TestHttpServer &server) {
    // A file read with byte ranges causes several requests in a row. Only neighbouring repeats are
    // merged: t1, t1, t2, t1 becomes t1, t2, t1, so a file that is requested again after another
    // one appears twice.
    QStringList out;
    for (const auto &r : server.requests())
        if (r.path.startsWith(QLatin1String("/music-files/")) &&
            (out.isEmpty() || out.constLast() != r.path))
            out.append(r.path);
    return out;
}

// The current entry each time the player's state changes, repeats in a row left out.
struct Visits {
    // Starts empty: the index at the time of connecting is not noted until the next state change.
    // A list can therefore begin with the entry that was current before the action under test, or
    // with -1 when the first change comes while no entry is current.
    QList<int> indices;
    explicit Visits(PlayerController *player) {
        // The lambda keeps the address of this object, so a Visits must not be copied or moved
        // while the player can still emit.
        QObject::connect(player, &PlayerController::stateChanged, player, [this, player] {
            if (indices.isEmpty() || indices.constLast() != player->currentIndex())
                indices.append(player->currentIndex());
        });
    }
};

// One independent setup: server, repository, recording reporter and player. The member order
// matters: the repository needs the server's address when it is built, and destruction runs in
// reverse, so the player goes before the reporter, repository and server it uses. The lambdas
// capture `this`, so a Rig has to stay where it was constructed.
struct Rig {
    test::TestHttpServer server;
    // The callback handed to the data source returns an empty optional, and the play report test
    // then finds no Authorization header on the request. `signedIn` is separate from this: setting
    // it changes what the player records, not what this callback returns.
    std::shared_ptr<LibraryRepository> repository = std::make_shared<LibraryRepositoryImpl>(
        std::make_shared<LibraryRemoteDataSource>(std::make_shared<ApiClient>(server.baseUrl()),
                                                  [] { return std::optional<QString>(); }));
    // Read through a lambda whenever the player asks, so a test may set it after the Rig is built.
    // It has to be set before playback starts, because the history entry is made when a track
    // begins to play.
    bool signedIn = false;
    // Every report the player makes, on its way to the repository as without an outbox.
    std::shared_ptr<test::RecordingReporter> reports = std::make_shared<test::RecordingReporter>(
        ListenTracker::directReporter([this] { return repository; }));
    // Created last, in the constructor body, once the members its callbacks read are in place. It
    // owns the AudioPlayer passed to it; tests reach that object through audioPlayer().
    std::unique_ptr<PlayerController> player;

    // `tick`: one counted second; zero: seconds are counted only by count().
    explicit Rig(std::chrono::milliseconds tick = 1s) {
        // Only the history address gets an answer here. Play reports go to one address per track,
        // so a test that wants them answered registers those itself; requestsTo() lists a report
        // even where no answer was registered.
        server.on("POST", "/api/v1/recently-played/", test::ScriptedResponse::json("{}", 201));
        player = std::make_unique<PlayerController>(
            std::make_unique<AudioPlayer>(), [this] { return repository; },
            [this] { return signedIn; }, PlayerOptions{.listenTick = tick, .reporter = reports});
    }
    // Feeds the listen tracker directly, without waiting between the seconds. Whether they count
    // is up to the tracker: the play report test passes 40 while loading and 40 while paused, and
    // neither adds to the total.
    void count(int seconds) {
        for (int i = 0; i < seconds; ++i)
            player->listenTracker().countSecond();
    }

    // Tracks t0..t<n-1>, each a served WAV of `seconds`.
    QList<Track> tracks(int n, double seconds = 5) {
        // Numbering starts at t0 on each call, so a second call on the same Rig serves the same
        // names again. serveWav() registers the file with the server and its result becomes the
        // track's audio URL.
        QList<Track> out;
        for (int i = 0; i < n; ++i) {
            const QString id = QStringLiteral("t%1").arg(i);
            out.append(makeTrack(id, serveWav(server, id, seconds)));
        }
        return out;
    }

    PlaybackStatus status() const { return player->status(); }
    // Gives an empty string when there is no current track, so a polling comparison sees a
    // mismatch and goes on waiting instead of reading an empty optional.
    QString currentId() const {
        const auto t = player->currentTrack();
        return t ? t->id : QString();
    }
    // The engine asks for the next entry ahead of time, so the last file asked for is not
    // always the one playing: these tell whether and in which order files were asked for.
    QString firstMedia() const { return mediaRequests(server).value(0); }
    // Depends on files being served as /music-files/<id>.wav. For a track whose id differs from
    // its file name, such as the one served as "odd" further down, this would not find the
    // request.
    bool askedFor(const QString &id) const {
        return mediaRequests(server).contains("/music-files/" + id + ".wav");
    }
    // One track per letter: "g" a served WAV of `seconds`, "b" an address that answers 404.
    // Ids are p0, p1, ... by position.
    QList<Track> pattern(const QString &kinds, double seconds = 1.0) {
        // "gbg" gives p0 and p2 as playable files and p1 as a 404. Any letter other than "b"
        // counts as playable. The default of one second lets a queue move on by itself quickly.
        QList<Track> out;
        for (int i = 0; i < kinds.size(); ++i) {
            const QString id = QStringLiteral("p%1").arg(i);
            if (kinds.at(i) == 'b') {
                const QString path = QStringLiteral("/music-files/") + id + ".wav";
                server.on("GET", path, test::ScriptedResponse::json(R"({"detail":"gone"})", 404));
                out.append(makeTrack(id, server.url(path)));
            } else {
                out.append(makeTrack(id, serveWav(server, id, seconds)));
            }
        }
        return out;
    }
    // Despite the name, the result holds the raw JSON bodies in the order of arrival, so callers
    // compare with {"track_id":"t1"} and not with t1.
    QStringList historyIds() const {
        QStringList ids;
        for (const auto &r : server.requestsTo("/api/v1/recently-played/"))
            ids.append(QString::fromUtf8(r.body));
        return ids;
    }
};

} // namespace

// Drives a real PlayerController through playback, queue edits, failures and keys, checking the
// controller's state, the engine behind it and the requests that reach the server. Qt Test runs
// the private slots in declaration order, and a slot ending in _data supplies the rows for the
// slot of the same name. The class has no fields: a slot builds its own Rig for each run, so
// nothing carries over between rows. Queue contents and indices are mostly compared straight after
// a call, while playback states come from the engine and are waited for.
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
    void reportsGoThroughTheRepositoryWithTheIdAsOneSegment_data();
    void reportsGoThroughTheRepositoryWithTheIdAsOneSegment();
    void removingAnEntryBeforeTheCurrentKeepsItsListen();
    void removingTheCurrentWhileNotPlayingRecordsNothing_data();
    void removingTheCurrentWhileNotPlayingRecordsNothing();
    void seekAfterTheEndPlaysFromThere();
    void failureInTheQueueMovesOn_data();
    void failureInTheQueueMovesOn();
    void queuePlaysOnByItself_data();
    void queuePlaysOnByItself();
    void changesOfWhatFollowsAreHeard_data();
    void changesOfWhatFollowsAreHeard();
    void keysDriveThePlayer();
};

// `startIndex` counts in the list as passed in, `current` in the queue after filtering. In the
// last row t2 is left out, so start 3 becomes entry 2, which is still t3.
void TestPlayerController::startsAtTheRequestedTrack_data() {
    QTest::addColumn<QList<int>>("noAudio");  // indices without an audio URL
    QTest::addColumn<QList<int>>("tomorrow"); // indices released tomorrow
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<QStringList>("queue");
    QTest::addColumn<int>("current");

    QTest::newRow("unplayable before the start")
        << QList<int>{1} << QList<int>{} << 2 << QStringList{"t0", "t2", "t3", "t4"} << 1;
    // With t3 and t4 gone the queue has entries 0 to 2, so a start of 3 falls back to the last of
    // them, t2.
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
    // Covers both forms of a missing URL: odd indices get no value, even ones get an empty string.
    // The row with {3, 4} uses one of each.
    for (int i : noAudio)
        tracks[i].audioUrl = (i % 2) ? std::nullopt : std::optional<QString>(QString());
    for (int i : tomorrow)
        tracks[i].releaseDate = QDateTime::currentDateTime().addDays(1);
    tracks[0].releaseDate = QDateTime::currentDateTime().addSecs(-60); // released: stays

    // Filtering and the choice of the start entry are finished when playTracks() returns, so the
    // queue and the index are compared at once. Only the start of playback needs waiting for.
    rig.player->playTracks(tracks, startIndex);
    QCOMPARE(idsOf(rig.player->state().queue), queue);
    QCOMPARE(rig.player->currentIndex(), current);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QCOMPARE(rig.currentId(), queue.at(current));
    // The first file requested must already be the chosen entry. This would fail if the engine
    // opened entry 0 first and jumped to the start entry afterwards.
    QCOMPARE(rig.firstMedia(), "/music-files/" + queue.at(current) + ".wav");
    QVERIFY(!rig.player->state().error);
}

void TestPlayerController::unplayableRequestKeepsTheQueue() {
    Rig rig;
    rig.player->playTracks(rig.tracks(2), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);

    // Neither track survives the filter: x has no URL and y is released tomorrow. A request with
    // nothing playable in it, like the empty list after it, must leave the running queue, its
    // index and its status untouched.
    rig.player->playTracks(QList<Track>{makeTrack("x", std::nullopt),
                                        makeTrack("y", rig.server.url("/music-files/y.wav"),
                                                  QDateTime::currentDateTime().addDays(1))});
    rig.player->playTracks(QList<Track>{});
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"t0", "t1"}));
    QCOMPARE(rig.player->currentIndex(), 1);
    QCOMPARE(rig.status(), PlaybackStatus::Playing);
}

// Indices refer to the queue t0 to t3. Removing an entry before the current one lowers the current
// index by one (2 to 1), removing a later one leaves it, and removing the current one keeps the
// index unless it was the last, where it steps back from 3 to 2.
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
    // Four entries have the indices 0 to 3, so 4 is the first one outside the queue.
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
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);

    rig.player->removeFromQueue(remove);
    QCOMPARE(idsOf(rig.player->state().queue), queue);
    QCOMPARE(rig.player->currentIndex(), current);
    // The controller's queue and the engine's source list must have the same length and the same
    // current index, because an index from one is used to look up entries in the other.
    QCOMPARE(rig.player->audioPlayer()->audioSources().size(), queue.size());
    QCOMPARE(rig.player->audioPlayer()->currentIndex(), current);
    // When the current entry was removed, its successor still has to load, so the status is waited
    // for here. In the other rows the track is expected to go on playing.
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QCOMPARE(rig.currentId(), playing);
    QTRY_VERIFY_WITH_TIMEOUT(rig.askedFor(playing), kTimeout);
    // The bar keeps a length for the track that goes on playing.
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->durationMs() > 0, kTimeout);
}

void TestPlayerController::removingTheOnlyEntryClears() {
    Rig rig;
    rig.player->playTracks(rig.tracks(1));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);

    // Clearing takes effect within the call: queue, index, position, duration and both layers'
    // states are checked without waiting. No entry is expressed as index -1 and an empty
    // currentTrack().
    rig.player->removeFromQueue(0);
    QVERIFY(rig.player->state().queue.isEmpty());
    QCOMPARE(rig.player->currentIndex(), -1);
    QCOMPARE(rig.status(), PlaybackStatus::Idle);
    QCOMPARE(rig.player->positionMs(), 0);
    QCOMPARE(rig.player->durationMs(), 0);
    QVERIFY(!rig.player->currentTrack());
    QCOMPARE(rig.player->audioPlayer()->processingState(), AudioBackend::ProcessingState::Idle);
    QVERIFY(!rig.player->audioPlayer()->playing());

    // Nothing comes back to life afterwards: whatever the engine still had to say about the
    // removed file arrives before what it says about the next one, and changes nothing.
    Visits visits(rig.player.get());
    // The recorders are attached after the removal, so they see only what happens from here on. A
    // late signal that arrived before the new queue was set would put -1 in front of the 0 in
    // `visits`.
    QList<PlaybackStatus> statuses;
    connect(rig.player.get(), &PlayerController::stateChanged, rig.player.get(),
            [&] { statuses.append(rig.status()); });
    rig.player->playTracks(QList<Track>{makeTrack("next", serveWav(rig.server, "next", 5))});
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QCOMPARE(rig.currentId(), QString("next"));
    QCOMPARE(visits.indices, QList<int>{0});
    // Only Loading and Playing may appear on the way to the new track. An Idle, Completed or Error
    // that belonged to the removed file would show up in this list.
    for (PlaybackStatus status : std::as_const(statuses))
        QVERIFY2(status == PlaybackStatus::Loading || status == PlaybackStatus::Playing,
                 qPrintable(playbackStatusName(status)));
}

void TestPlayerController::addToQueue() {
    Rig rig;
    const QList<Track> tracks = rig.tracks(4);
    // Empty queue: playback starts at the first playable added track.
    rig.player->addToQueue(QList<Track>{makeTrack("none", std::nullopt), tracks[1], tracks[2]});
    // The track without a URL is dropped before the start entry is chosen, so t1 becomes entry 0.
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"t1", "t2"}));
    QCOMPARE(rig.player->currentIndex(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QCOMPARE(rig.firstMedia(), QString("/music-files/t1.wav"));

    // A running queue is extended; the current entry stays.
    rig.player->addToQueue(QList<Track>{tracks[3], tracks[0]});
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"t1", "t2", "t3", "t0"}));
    QCOMPARE(rig.player->currentIndex(), 0);
    QCOMPARE(rig.player->audioPlayer()->audioSources().size(), 4);
    // Two skips without a wait between them: the second comes while t2 may still be loading, and
    // the player must end up at entry 2, which is t3.
    rig.player->skipToNext();
    rig.player->skipToNext();
    QTRY_COMPARE_WITH_TIMEOUT(rig.currentId(), QString("t3"), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);

    // After clearing, adding starts afresh.
    rig.player->clearQueue();
    QCOMPARE(rig.status(), PlaybackStatus::Idle);
    rig.player->addToQueue(QList<Track>{tracks[2]});
    QCOMPARE(idsOf(rig.player->state().queue), QStringList{"t2"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
}

void TestPlayerController::loopModeCycles() {
    Rig rig;
    QCOMPARE(rig.player->loopMode(), LoopMode::Off);
    // The cycle is Off, All, One, Off. The fourth step shows that it starts over, and it leaves
    // the mode at All for the comparison with the engine below.
    const QList<LoopMode> expected{LoopMode::All, LoopMode::One, LoopMode::Off, LoopMode::All};
    for (const LoopMode mode : expected) {
        rig.player->cycleLoopMode();
        QCOMPARE(rig.player->loopMode(), mode);
    }
    // The controller and the engine have separate LoopMode enums, so the setting has to be
    // translated. This checks that the engine received it.
    QCOMPARE(rig.player->audioPlayer()->loopMode(), AudioBackend::LoopMode::All);
}

void TestPlayerController::loopAllWrapsAndLoopOneRepeats() {
    Rig rig;
    const QList<Track> tracks = rig.tracks(2, 1.0);
    QSignalSpy loads(rig.player->audioPlayer(), &AudioBackend::playerStateChanged);
    QList<int> indices;
    // Collects the entries in the order the engine reaches them. With two tracks, a start at 1 and
    // loop all, the list begins 1, 0.
    connect(rig.player->audioPlayer(), &AudioBackend::currentIndexChanged,
            [&indices](int i) { indices.append(i); });

    rig.player->cycleLoopMode(); // all
    rig.player->playTracks(tracks, 1);
    // The last entry ends and the order starts over.
    QTRY_VERIFY_WITH_TIMEOUT(indices.size() >= 2, kTimeout);
    // The one-second tracks go on looping while the test polls, so there may be more than two
    // entries by now. Only the first two are compared.
    QCOMPARE(indices.mid(0, 2), (QList<int>{1, 0}));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);

    rig.player->cycleLoopMode(); // one
    indices.clear();
    // Repeating one entry causes no index change, so repeats are recognised by the engine
    // returning to Loading. Two of them show that the entry starts over more than once.
    int loadsOfCurrent = 0;
    connect(rig.player->audioPlayer(), &AudioBackend::playerStateChanged,
            [&loadsOfCurrent](AudioBackend::ProcessingState s, bool) {
                if (s == AudioBackend::ProcessingState::Loading)
                    ++loadsOfCurrent;
            });
    QTRY_VERIFY_WITH_TIMEOUT(loadsOfCurrent >= 2, kTimeout);
    QVERIFY2(indices.isEmpty(), "loop one keeps the entry");
    QCOMPARE(rig.player->currentIndex(), 0);

    // Off: the queue ends after the last entry.
    rig.player->cycleLoopMode();
    // Looping is off by now, so this moves to entry 1, the last one, which plays for its one
    // second and completes the queue.
    rig.player->skipToNext();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Completed, kTimeout);
    QCOMPARE(rig.player->currentIndex(), 1);
    rig.player->skipToNext(); // nothing after the last entry
    QCOMPARE(rig.player->currentIndex(), 1);
}

void TestPlayerController::shuffleChangesOnlyThePlayOrder() {
    Rig rig;
    const QList<Track> tracks = rig.tracks(5);
    rig.player->playTracks(tracks, 2);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);

    rig.player->toggleShuffle();
    QVERIFY(rig.player->shuffleEnabled());
    AudioBackend *audio = rig.player->audioPlayer();
    // The play order is a list of sequence indices. An order of 2, 4, 0, 3, 1, for example, means
    // that t2 plays first and t4 after it. The copy is kept as the reference for the walk below.
    QList<int> order = audio->playOrder();
    QCOMPARE(order.value(0), 2); // the current entry leads
    // Sorting a copy shows that the order is a permutation: each of the five indices occurs
    // exactly once.
    QList<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (QList<int>{0, 1, 2, 3, 4}));
    // The sequence and the queue keep their order.
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"t0", "t1", "t2", "t3", "t4"}));
    // Shuffle must not move the sources themselves, or indices shared by the queue and the engine
    // would point at different tracks. The tag holds the track's id.
    QCOMPARE(audio->audioSources().at(0).tag, QString("t0"));

    // Next walks the shuffle order and plays every entry once.
    QList<int> visited{rig.player->currentIndex()};
    // The start entry and four skips make five visits, one for each track. The index changes
    // within skipToNext(), so no wait is needed between the skips.
    for (int i = 0; i < 4; ++i) {
        rig.player->skipToNext();
        visited.append(rig.player->currentIndex());
    }
    QCOMPARE(visited, order);
    // From the last place in the order, place 4, back to place 3. Previous follows the shuffle
    // order too, not the sequence.
    rig.player->skipToPrevious();
    QCOMPARE(rig.player->currentIndex(), order.at(3));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QVERIFY(rig.askedFor(QString("t%1").arg(order.at(3))));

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
    QCOMPARE(rig.status(), PlaybackStatus::Idle);

    rig.player->playTracks(rig.tracks(1, 8.0));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    // Playing can be reported before the length is known, so the length is waited for separately.
    // The limit of 7000 leaves some room below the nominal 8000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->durationMs() > 7000, kTimeout);
    // The check below accepts 5500 ms and up, which allows the seek to land up to half a second
    // before the requested position.
    rig.player->seek(6000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() >= 5500, kTimeout);
    QCOMPARE(rig.currentId(), QString("t0"));
    // At least one media request must have carried a Range header, which is how part of a file is
    // read over HTTP.
    bool ranged = false;
    for (const auto &r : rig.server.requests())
        ranged = ranged || r.hasHeader("Range");
    QVERIFY(ranged);
}

// Two different ways to fail: in the first row the server refuses the file, in the second it
// answers with success but sends about 1.2 kB of HTML (31 bytes times 40) that holds no audio.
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
    // A bad entry that playback starts with stops the player at index 0, although a playable track
    // follows. In failureInTheQueueMovesOn, where the first entry plays, a later bad entry is
    // skipped.
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Error, kTimeout);
    QVERIFY(!rig.player->errorText().isEmpty());
    QCOMPARE(rig.player->currentIndex(), 0);

    // It stays there: the first change after it is Next's, and no error follows.
    Visits visits(rig.player.get());
    QList<PlaybackStatus> statuses;
    connect(rig.player.get(), &PlayerController::stateChanged, rig.player.get(),
            [&] { statuses.append(rig.status()); });
    rig.player->skipToNext();
    // Loading is signalled within skipToNext(), so it is already recorded here without a wait.
    // value(0) yields a default value if nothing was recorded, where an index access would abort.
    QCOMPARE(statuses.value(0), PlaybackStatus::Loading);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    // The 0 comes first because the player signals a change while it is still at the bad entry,
    // before the index moves to 1.
    QCOMPARE(visits.indices, (QList<int>{0, 1}));
    QVERIFY(!statuses.contains(PlaybackStatus::Error));
    QCOMPARE(rig.currentId(), QString("t0"));
    // Moving on through skipToNext() clears the old message. When the player skips a bad entry by
    // itself, the message stays, as failureInTheQueueMovesOn checks.
    QCOMPARE(rig.player->errorText(), QString());

    // Back to the bad one and on again: still no harm.
    rig.player->skipToPrevious();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Error, kTimeout);
    // In the error state this key action tries the same entry again. The file is still bad, so the
    // result is another error and the index does not move on.
    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Error, kTimeout);
    rig.player->skipToNext();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
}

void TestPlayerController::playReportOnceAfterThirtyCountedSecondsAcrossAPause() {
    // Seconds counted by hand, each while the engine says what it does: only playing counts.
    Rig rig(0ms);
    rig.server.on("POST", "/api/v1/tracks/t0/play", test::ScriptedResponse::json("{}", 200));
    rig.player->playTracks(rig.tracks(1, 12.0));
    rig.count(40); // loading
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QVERIFY(rig.player->listenTracker().counting());
    rig.count(12);
    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Paused, kTimeout);
    QVERIFY(!rig.player->listenTracker().counting());
    rig.count(40); // a paused track counts nothing
    // The recorder notes a report when the player makes it, before any network traffic, so an
    // empty list can be trusted here without waiting for a request that might still be on its way.
    QVERIFY(rig.reports->plays.isEmpty());

    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    // 12 seconds before the pause and 17 after it make 29, one short of the report. The single
    // second below makes 30. Had the 40 while loading or the 40 while paused counted, the report
    // would have come much earlier.
    rig.count(17);
    QVERIFY(rig.reports->plays.isEmpty());
    rig.count(1);
    // The recorder writes a report as id and counted seconds, joined by a colon.
    QCOMPARE(rig.reports->plays, QStringList{"t0:30"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.server.requestsTo("/api/v1/tracks/t0/play").size(), 1, kTimeout);
    const auto report = rig.server.requestsTo("/api/v1/tracks/t0/play").constFirst();
    QCOMPARE(report.method, QByteArray("POST"));
    QCOMPARE(report.query, QString("duration=30"));
    QVERIFY(!report.hasHeader("Authorization"));

    rig.count(40); // another 40 seconds of the same entry: no second report
    QCOMPARE(rig.reports->plays, QStringList{"t0:30"});
    // The track is 12 seconds long in real time, whatever was counted by hand, so on a slow
    // machine it may have ended by now. Both outcomes are fine.
    QVERIFY(rig.status() == PlaybackStatus::Playing || rig.status() == PlaybackStatus::Completed);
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
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    rig.player->skipToNext();
    QTRY_COMPARE_WITH_TIMEOUT(rig.currentId(), QString("t1"), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);

    // Returns early for this row only; the signed-in row runs the checks below.
    if (!signedIn) {
        // Both entries have started playing: no history entry was made, so none can be sent.
        QVERIFY(rig.reports->history.isEmpty());
        QVERIFY(rig.server.requestsTo("/api/v1/recently-played/").isEmpty());
        return;
    }
    // One entry per track, made when it starts playing and in playing order. The two requests
    // follow later, so they are waited for separately.
    QCOMPARE(rig.reports->history, (QStringList{"t0", "t1"}));
    QTRY_COMPARE_WITH_TIMEOUT(rig.server.requestsTo("/api/v1/recently-played/").size(), 2,
                              kTimeout);
    const auto sent = rig.server.requestsTo("/api/v1/recently-played/");
    QCOMPARE(sent.at(0).body, QByteArray(R"({"track_id":"t0"})"));
    QCOMPARE(sent.at(1).body, QByteArray(R"({"track_id":"t1"})"));
}

void TestPlayerController::reportsGoThroughTheRepositoryWithTheIdAsOneSegment_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("reportPath"); // as the server decodes it; empty: no request
    // Without encoding, the "?" would end the path: the server would see /api/v1/tracks/a/b with a
    // query starting "c/play". Encoded, the whole id arrives as part of the path.
    QTest::newRow("slash and question mark stay in the segment") << "a/b?c"
                                                                 << "/api/v1/tracks/a/b?c/play";
    // Left in the path, ".." would name the parent, and /api/v1/tracks/../play would resolve to
    // /api/v1/play, which is a different address.
    QTest::newRow("an id that names no resource is refused") << ".."
                                                             << "";
}

void TestPlayerController::reportsGoThroughTheRepositoryWithTheIdAsOneSegment() {
    QFETCH(QString, id);
    QFETCH(QString, reportPath);
    // Created before the Rig, so it captures the player's log from the start and is destroyed
    // after the player.
    test::LogLines log("orvane.player");
    Rig rig(0ms);
    rig.signedIn = true;
    if (!reportPath.isEmpty())
        rig.server.on("POST", reportPath, test::ScriptedResponse::json("{}"));
    // The file is served as "odd" because ids such as ".." or "a/b?c" would not work as part of a
    // media address. Only the track's id is unusual here, so playback itself is not affected.
    rig.player->playTracks(QList<Track>{makeTrack(id, serveWav(rig.server, "odd", 4.0))});
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    rig.count(30);
    // Both reports were made; where they go is the repository's call.
    QCOMPARE(rig.reports->history, QStringList{id});
    QCOMPARE(rig.reports->plays, QStringList{id + ":30"});
    // Selects by method and not by path, so a report sent to an unexpected address is found as
    // well.
    auto posts = [&rig] {
        QList<test::RecordedRequest> out;
        for (const auto &r : rig.server.requests())
            if (r.method == "POST")
                out.append(r);
        return out;
    };
    if (reportPath.isEmpty()) {
        // Each refusal is logged once its call has ended, after any request it made: nothing
        // reached the server.
        const auto refusals = [&log] {
            // Matches the failure lines that contain the id ".." in quotes. Two are expected, one
            // for the history entry and one for the play report.
            return log.lines.filter(QRegularExpression(R"(^Failed to record .*"\.\.")"));
        };
        QTRY_COMPARE_WITH_TIMEOUT(refusals().size(), 2, kTimeout);
        // The history line comes first because that entry is made when playback starts, while the
        // play report needs thirty counted seconds.
        QVERIFY2(refusals().at(0).startsWith("Failed to record recently played: ") &&
                     refusals().at(1).startsWith("Failed to record play count: "),
                 qPrintable(log.lines.join('\n')));
        QVERIFY(posts().isEmpty());
        QCOMPARE(rig.status(), PlaybackStatus::Playing);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(posts().size(), 2, kTimeout);
    // The history request carries the id in its JSON body, where "/" and "?" need no special
    // treatment. Only the play report puts the id into the path.
    QCOMPARE(posts().at(0).path, QString("/api/v1/recently-played/"));
    QCOMPARE(posts().at(0).body, QByteArray(R"({"track_id":"a/b?c"})"));
    // Decoded by the server: the "?" stayed in the path, so the query is only the duration.
    QCOMPARE(posts().at(1).path, reportPath);
    QCOMPARE(posts().at(1).query, QString("duration=30"));
}

void TestPlayerController::removingAnEntryBeforeTheCurrentKeepsItsListen() {
    Rig rig(0ms);
    rig.signedIn = true;
    rig.player->playTracks(rig.tracks(3, 12.0), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    // Waits for a position above zero, so that the check after the removal can tell a position
    // that was kept from one that was reset.
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() > 0, kTimeout);
    rig.count(25);

    rig.player->removeFromQueue(0); // t1 goes on playing as entry 0
    QCOMPARE(rig.player->currentIndex(), 0);
    QCOMPARE(rig.currentId(), QString("t1"));
    QVERIFY(rig.player->durationMs() > 0);
    QVERIFY(rig.player->positionMs() > 0);

    // Thirty seconds since the start, not since the removal: five more make the report.
    rig.count(4);
    QVERIFY(rig.reports->plays.isEmpty());
    rig.count(1);
    QCOMPARE(rig.reports->plays, QStringList{"t1:30"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.server.requestsTo("/api/v1/tracks/t1/play").size(), 1, kTimeout);
    QCOMPARE(rig.server.requestsTo("/api/v1/tracks/t1/play").constFirst().query,
             QString("duration=30"));
    // Still a single history entry: the current index went from 1 to 0, but that is not a new
    // start of the track.
    QCOMPARE(rig.historyIds(), QStringList{R"({"track_id":"t1"})"});
    QCOMPARE(rig.status(), PlaybackStatus::Playing);
    // The file was not opened again.
    QCOMPARE(mediaRequests(rig.server).count("/music-files/t1.wav"), 1);
}

void TestPlayerController::removingTheCurrentWhileNotPlayingRecordsNothing_data() {
    QTest::addColumn<bool>("failed"); // the current entry failed to start, else stopped
    QTest::newRow("in error") << true;
    QTest::newRow("stopped") << false;
}

void TestPlayerController::removingTheCurrentWhileNotPlayingRecordsNothing() {
    QFETCH(bool, failed);
    Rig rig;
    rig.signedIn = true;
    // With "bgg" the first entry fails and the player stays on it in the error state; with "ggg"
    // it plays and is then stopped. Either way entry 0 is current and silent when it is removed.
    rig.player->playTracks(rig.pattern(failed ? "bgg" : "ggg"));
    if (failed) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Error, kTimeout);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
        // p0's history request must have arrived before `before` is taken below. Otherwise it
        // could come in later and be mistaken for a result of the removal.
        QTRY_COMPARE_WITH_TIMEOUT(rig.historyIds().size(), 1, kTimeout);
        rig.player->stop();
        QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Idle, kTimeout);
    }
    const QStringList before = rig.historyIds();
    const QStringList made = rig.reports->history;

    rig.player->removeFromQueue(0);
    // p1 moves into index 0 and becomes the current entry, but it is not started, so no history
    // entry may be made for it yet.
    QCOMPARE(rig.currentId(), QString("p1"));
    QCOMPARE(rig.reports->history, made);
    QVERIFY(rig.status() == PlaybackStatus::Idle || rig.status() == PlaybackStatus::Error);

    // Once it plays, it is recorded, and only then: the history holds nothing else.
    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QCOMPARE(rig.reports->history, made + QStringList{"p1"});
    QTRY_COMPARE_WITH_TIMEOUT(rig.historyIds(), before + QStringList{R"({"track_id":"p1"})"},
                              kTimeout);
}

void TestPlayerController::seekAfterTheEndPlaysFromThere() {
    Rig rig;
    rig.player->playTracks(rig.tracks(1, 3.0));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Completed, kTimeout);
    QVERIFY(rig.player->durationMs() > 2500);

    rig.player->seek(1500);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QCOMPARE(rig.player->currentIndex(), 0);
    // The position is read a little after the seek, once Playing is seen, so the upper limit
    // leaves 1.1 s for that delay. The lower one tolerates a landing 100 ms early.
    QVERIFY2(rig.player->positionMs() >= 1400 && rig.player->positionMs() < 2600,
             qPrintable(QString::number(rig.player->positionMs())));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Completed, kTimeout);

    // Play after the end starts the track again.
    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    // A position below one second shows a fresh start. Resuming would have left it near the end of
    // the three-second track.
    QVERIFY2(rig.player->positionMs() < 1000,
             qPrintable(QString::number(rig.player->positionMs())));
}

void TestPlayerController::failureInTheQueueMovesOn_data() {
    QTest::addColumn<QString>("kinds"); // g: plays, b: cannot be played
    QTest::addColumn<int>("endIndex");
    QTest::addColumn<PlaybackStatus>("endStatus");
    QTest::addColumn<QString>("firstError"); // part of the first error the bar shows

    QTest::newRow("one bad entry is skipped")
        << "gbg" << 2 << PlaybackStatus::Playing << "Track p1";
    // Two failures in a row are still skipped, so p1 and p2 are passed and p3 plays at index 3.
    QTest::newRow("two in a row are skipped")
        << "gbbg" << 3 << PlaybackStatus::Playing << "Track p1";
    // p1, p2 and p3 fail one after another and the player gives up at the third, index 3. p4 is
    // playable but is not reached.
    QTest::newRow("the third in a row stops")
        << "gbbbg" << 3 << PlaybackStatus::Error << "Track p1";
    // Nothing follows p1, so there is nothing to move on to. The message is then the one for a
    // stop and not the one naming the skipped track.
    QTest::newRow("a bad last entry stops") << "gb" << 1 << PlaybackStatus::Error << "Cannot play";
}

void TestPlayerController::failureInTheQueueMovesOn() {
    QFETCH(QString, kinds);
    QFETCH(int, endIndex);
    QFETCH(PlaybackStatus, endStatus);
    QFETCH(QString, firstError);

    Rig rig;
    const QList<Track> tracks = rig.pattern(kinds);
    Visits visits(rig.player.get());
    QStringList errors;
    connect(rig.player.get(), &PlayerController::stateChanged, rig.player.get(), [&] {
        // Notes a message only when it differs from the last one noted. On an empty list value(-1)
        // gives an empty string, so the first message needs no special case.
        if (!rig.player->errorText().isEmpty() &&
            errors.value(errors.size() - 1) != rig.player->errorText())
            errors.append(rig.player->errorText());
    });
    rig.player->playTracks(tracks);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);

    // The index is waited for first: the status is already Playing at entry 0, so in the rows that
    // end in Playing a check of the status alone would pass too early.
    QTRY_COMPARE_WITH_TIMEOUT(rig.player->currentIndex(), endIndex, kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), endStatus, kTimeout);
    // Every entry up to the end was tried once, in order.
    QList<int> upToTheEnd;
    for (int i = 0; i <= endIndex; ++i)
        upToTheEnd.append(i);
    // Signals that came before the first entry was current may have put -1 in front, so the
    // comparison starts at the first 0. For "gbbg" it expects 0, 1, 2, 3.
    QCOMPARE(visits.indices.mid(visits.indices.indexOf(0)), upToTheEnd);
    // And there it stays: a playing end plays out, a stopped one tried again fails the same.
    if (endStatus == PlaybackStatus::Playing) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Completed, kTimeout);
    } else {
        rig.player->togglePlayPause();
        // The retry must show Loading at once. Without this check, the wait for Error below could
        // be met by the old error before the retry had begun.
        QCOMPARE(rig.status(), PlaybackStatus::Loading);
        QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Error, kTimeout);
    }
    QCOMPARE(visits.indices.mid(visits.indices.indexOf(0)), upToTheEnd);
    QVERIFY(!errors.isEmpty());
    // The bar tells what went wrong while the queue goes on.
    QVERIFY2(errors.constFirst().contains(firstError), qPrintable(errors.join('\n')));
    // The message is still there after a later entry has played to its end, so a listener can see
    // afterwards why a track was skipped.
    QVERIFY(!rig.player->errorText().isEmpty());
    // Failed entries are passed over but stay in the queue.
    QCOMPARE(idsOf(rig.player->state().queue), idsOf(tracks));
}

void TestPlayerController::queuePlaysOnByItself_data() {
    QTest::addColumn<bool>("shuffle");
    QTest::addColumn<bool>("loopAll");
    QTest::newRow("in order") << false << false;
    QTest::newRow("shuffled") << true << false;
    QTest::newRow("in order, looping") << false << true;
    QTest::newRow("shuffled, looping") << true << true;
}

void TestPlayerController::queuePlaysOnByItself() {
    QFETCH(bool, shuffle);
    QFETCH(bool, loopAll);
    // A "second" of 20 ms: every entry is reported after 0.6 s of its 1.2 s.
    Rig rig(20ms);
    rig.signedIn = true;
    const QList<Track> tracks = rig.tracks(4, 1.2);
    for (const Track &t : tracks)
        rig.server.on("POST", "/api/v1/tracks/" + t.id + "/play",
                      test::ScriptedResponse::json("{}"));
    if (loopAll)
        rig.player->cycleLoopMode();
    QList<int> indices;
    bool fetchedAhead = true;
    connect(rig.player->audioPlayer(), &AudioBackend::currentIndexChanged, rig.player.get(),
            [&](int index, bool newEntry) {
                // The signal also comes when the current entry only gets another index, and with a
                // negative index when there is none. Neither is a new entry being played, so both
                // are ignored.
                if (!newEntry || index < 0)
                    return;
                // Each file after the first was asked for before its turn came.
                if (!indices.isEmpty())
                    fetchedAhead = fetchedAhead && rig.askedFor(tracks.at(index).id);
                indices.append(index);
            });
    rig.player->playTracks(tracks, 1);
    // Shuffle is turned on after playTracks(), so the current entry 1 leads the shuffled order and
    // all four entries are expected to follow from it.
    if (shuffle)
        rig.player->toggleShuffle();
    // In sequence the order is 0, 1, 2, 3, so from entry 1 on the expected visits are 1, 2, 3.
    // With looping the order is doubled and six are taken from the 1: 1, 2, 3, 0, 1, 2. A second
    // round under shuffle is expected to use the same order as the first.
    const QList<int> order = rig.player->audioPlayer()->playOrder();
    // From the start entry on through the play order (round again when looping).
    const QList<int> expected =
        loopAll ? (order + order).mid(int(order.indexOf(1)), 6) : order.mid(order.indexOf(1));

    // Completed also ends the wait, so a queue that stops too early fails in the comparison below,
    // which shows the entries reached, and not by running into the time limit.
    QTRY_VERIFY_WITH_TIMEOUT(
        indices.size() >= expected.size() || rig.status() == PlaybackStatus::Completed, kTimeout);
    QCOMPARE(indices.mid(0, expected.size()), expected);
    QVERIFY(fetchedAhead);
    // A looping queue has no end, so totals can be compared only without looping. The whole list
    // is checked again here to show that nothing was played after the last expected entry.
    if (!loopAll) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Completed, kTimeout);
        QCOMPARE(indices, expected);
        QCOMPARE(rig.player->currentIndex(), expected.constLast());
        // One report and one history record per entry played.
        for (int i : expected)
            QTRY_COMPARE_WITH_TIMEOUT(
                rig.server.requestsTo("/api/v1/tracks/" + tracks.at(i).id + "/play").size(), 1,
                kTimeout);
        QCOMPARE(rig.historyIds().size(), expected.size());
    }
}

void TestPlayerController::changesOfWhatFollowsAreHeard_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("shuffle turned on") << "shuffle";
    QTest::newRow("the next entry removed") << "remove next";
    QTest::newRow("entries added under shuffle") << "add shuffled";
    QTest::newRow("the next entry removed under shuffle") << "remove shuffled";
    QTest::newRow("loop all at the last entry") << "loop last";
    QTest::newRow("loop turned off at the last entry") << "unloop last";
}

void TestPlayerController::changesOfWhatFollowsAreHeard() {
    QFETCH(QString, change);
    Rig rig;
    // Six tracks are served, but only the first four are queued. The other two are kept for the
    // row that adds entries.
    QList<Track> tracks = rig.tracks(6, 1.5);
    const QList<Track> extra = tracks.mid(4);
    tracks = tracks.mid(0, 4);
    // The rows whose names end in "last" start at entry 3, the others at entry 0.
    const bool atLast = change.endsWith("last");
    if (change == "unloop last")
        rig.player->cycleLoopMode(); // all
    rig.player->playTracks(tracks, atLast ? 3 : 0);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    // The engine holds the following entry (t1, or t0 when looping at the last) once it asked
    // for its file; at the last entry without looping it holds none.
    if (!atLast || change == "unloop last")
        QTRY_VERIFY_WITH_TIMEOUT(rig.askedFor(atLast ? "t0" : "t1"), kTimeout);

    QString expected; // id of the entry heard next; empty: the queue ends
    if (change == "shuffle") {
        rig.player->toggleShuffle();
        // Turning shuffle on puts the current entry at place 0 of the order, so place 1 is the one
        // that must be heard next, even if the engine had already requested t1.
        expected = tracks.at(rig.player->audioPlayer()->playOrder().at(1)).id;
    } else if (change == "remove next") {
        rig.player->removeFromQueue(1);
        expected = "t2";
    } else if (change == "add shuffled") {
        rig.player->toggleShuffle();
        rig.player->addToQueue(extra);
        const QList<int> order = rig.player->audioPlayer()->playOrder();
        QCOMPARE(order.size(), 6);
        // Looked up in the player's queue, because the index may point at one of the two added
        // tracks, which are no longer in `tracks`.
        expected = rig.player->state().queue.at(order.at(1)).id;
    } else if (change == "remove shuffled") {
        rig.player->toggleShuffle(); // the engine holds the shuffled follower from here on
        const QList<int> before = rig.player->audioPlayer()->playOrder();
        const QString current = rig.currentId();
        // The order holds sequence indices, which is what removeFromQueue() expects. The removal
        // renumbers the entries behind it, so the order is read again and the id is taken from the
        // updated queue.
        rig.player->removeFromQueue(before.at(1));
        QCOMPARE(rig.currentId(), current);
        const QList<int> order = rig.player->audioPlayer()->playOrder();
        QCOMPARE(order.size(), 3);
        expected = rig.player->state().queue.at(order.at(1)).id;
    } else if (change == "loop last") {
        rig.player->cycleLoopMode();
        expected = "t0";
    } else if (change == "unloop last") {
        rig.player->cycleLoopMode(); // one
        rig.player->cycleLoopMode(); // off
    }

    // Taken after the edit, so the wait below reacts to playback moving on and not to an index
    // shifted by the edit itself.
    const int before = rig.player->currentIndex();
    if (expected.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Completed, kTimeout);
        QCOMPARE(rig.player->currentIndex(), before);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->currentIndex() != before, kTimeout);
    QCOMPARE(rig.currentId(), expected);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    // Checked a second time once playback is running: the right entry must still be current then,
    // not only at the moment the index changed.
    QCOMPARE(rig.currentId(), expected);
}

void TestPlayerController::keysDriveThePlayer() {
    // The shell's keys on the real player: the media keys reach play, pause and stop apart;
    // Space toggles, and after a stop or the end it starts the track again.
    Rig rig;
    ShellShortcuts keys;
    // The shortcuts get a plain pointer and do not own the player. `keys` is declared after the
    // Rig and so is destroyed before it.
    keys.setPlayer(rig.player.get());
    rig.player->playTracks(rig.tracks(2, 8.0));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);

    QVERIFY(keys.handleKeyPress(Qt::Key_MediaPause, false, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Paused, kTimeout);
    QVERIFY(keys.handleKeyPress(Qt::Key_MediaPause, false, nullptr)); // stays paused
    QVERIFY(!rig.player->audioPlayer()->playing());
    QCOMPARE(rig.status(), PlaybackStatus::Paused);
    QVERIFY(keys.handleKeyPress(Qt::Key_MediaPlay, false, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QVERIFY(keys.handleKeyPress(Qt::Key_MediaPlay, false, nullptr)); // stays playing
    // Lets the track run past 1.5 seconds before the status is checked, so a pause wrongly caused
    // by the second Play key would have had time to show.
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() > 1500, kTimeout);
    QCOMPARE(rig.status(), PlaybackStatus::Playing);

    // Stop keeps the queue and the current entry, back at its start.
    QVERIFY(keys.handleKeyPress(Qt::Key_MediaStop, false, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Idle, kTimeout);
    QCOMPARE(rig.player->positionMs(), 0);
    QCOMPARE(rig.currentId(), QString("t0"));
    QCOMPARE(rig.player->queueLength(), 2);
    QVERIFY(keys.handleKeyPress(Qt::Key_Space, false, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QCOMPARE(rig.currentId(), QString("t0"));
    // After the stop the track starts over, so the position is below one second.
    QVERIFY2(rig.player->positionMs() < 1000,
             qPrintable(QString::number(rig.player->positionMs())));

    QVERIFY(keys.handleKeyPress(Qt::Key_MediaNext, false, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rig.currentId(), QString("t1"), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QVERIFY(keys.handleKeyPress(Qt::Key_MediaPrevious, false, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rig.currentId(), QString("t0"), kTimeout);

    // K pauses and resumes; the media play/pause key does the same.
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QVERIFY(keys.handleKeyPress(Qt::Key_K, false, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Paused, kTimeout);
    QVERIFY(keys.handleKeyPress(Qt::Key_MediaTogglePlayPause, false, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);

    // Play with nothing queued does nothing.
    rig.player->clearQueue();
    // The key still counts as handled with an empty queue: the call returns true, while the engine
    // and the player stay idle.
    QVERIFY(keys.handleKeyPress(Qt::Key_MediaPlay, false, nullptr));
    QVERIFY(!rig.player->audioPlayer()->playing());
    QCOMPARE(rig.player->audioPlayer()->processingState(), AudioBackend::ProcessingState::Idle);
    QCOMPARE(rig.status(), PlaybackStatus::Idle);
    QVERIFY(!rig.player->hasCurrentTrack());
}

// Supplies main() with the application object that the signals, timers and network requests here
// depend on. The class is declared in this .cpp, so its generated meta-object code has to be
// included below it.
QTEST_MAIN(TestPlayerController)
#include "tst_player_controller.moc"
