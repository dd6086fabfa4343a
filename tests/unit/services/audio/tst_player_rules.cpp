// The player controller's rules over an audio backend the test drives by hand: the current
// entry it shows while the queue is edited, which entries that cannot play are skipped, the
// listening reports (seconds counted by hand), the wait for the platform, and the session file
// that brings the queue back. Nothing plays; the same rules over libmpv are tested in
// tests/integration/audio.
#include "fixtures/fake_audio_backend.h"
#include "fixtures/log_lines.h"
#include "fixtures/recording_reporter.h"
#include "services/audio/player_controller.h"
#include "services/audio/player_session.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace orvane;
using namespace std::chrono_literals;
using test::FakeAudioBackend;
using test::RecordingReporter;

namespace {

QStringList idsOf(const QList<Track> &tracks) {
    QStringList ids;
    for (const Track &t : tracks)
        ids.append(t.id);
    return ids;
}

QStringList tagsOf(const QList<AudioSource> &sources) {
    QStringList tags;
    for (const AudioSource &s : sources)
        tags.append(s.tag);
    return tags;
}

Track makeTrack(const QString &id) {
    Track t;
    t.id = id;
    t.title = QStringLiteral("Track ") + id;
    t.audioUrl = QStringLiteral("http://127.0.0.1:1/music-files/") + id + QStringLiteral(".wav");
    return t;
}

// Tracks <prefix>0 .. <prefix><n-1>.
QList<Track> tracks(int n, const QString &prefix = QStringLiteral("t")) {
    QList<Track> out;
    for (int i = 0; i < n; ++i)
        out.append(makeTrack(prefix + QString::number(i)));
    return out;
}

QCoro::Task<bool> answer(bool reachable) {
    co_return reachable;
}

struct Rig {
    std::shared_ptr<RecordingReporter> reports = std::make_shared<RecordingReporter>();
    bool signedIn = true;
    std::optional<bool> reachable; // none: the player does not ask
    QTemporaryDir dir;
    QString sessionFile;
    qint64 now = 5'000'000; // the session file's clock
    FakeAudioBackend *backend = nullptr;
    std::unique_ptr<PlayerController> player;

    // `keepSession`: the session file in the rig's folder is read at start and written later.
    explicit Rig(bool keepSession = false) {
        if (keepSession)
            sessionFile = dir.filePath("player-session.json");
        start();
    }

    void start() {
        auto audio = std::make_unique<FakeAudioBackend>();
        backend = audio.get();
        PlayerOptions options{.listenTick = 0ms, .sessionFile = sessionFile, .reporter = reports};
        options.sessionClock = [this] {
            return now;
        };
        if (reachable)
            options.reachable = [this] {
                return answer(*reachable);
            };
        player = std::make_unique<PlayerController>(
            std::move(audio), PlayerController::RepositoryGetter(), [this] { return signedIn; },
            std::move(options));
    }
    // Quits and starts again, as the next run of the application.
    void restart() {
        player.reset();
        start();
    }

    PlaybackStatus status() const { return player->status(); }
    QString currentId() const {
        const auto t = player->currentTrack();
        return t ? t->id : QString();
    }
    void count(int seconds) {
        for (int i = 0; i < seconds; ++i)
            player->listenTracker().countSecond();
    }
    // Plays `list` from `start` until it plays.
    void playing(const QList<Track> &list, int start = 0) {
        player->playTracks(list, start);
        backend->finishLoading();
    }
    // The backend and the controller agree on the queue and where it is.
    bool inStep() const {
        return tagsOf(backend->audioSources()) == idsOf(player->state().queue) &&
               backend->currentIndex() == player->currentIndex() &&
               backend->currentTag() == currentId();
    }
    std::optional<PlayerSession> stored() const {
        return PlayerSession::load(sessionFile, nullptr);
    }
};

} // namespace

class TestPlayerRules : public QObject {
    Q_OBJECT

private slots:
    void startsAtTheRequestedTrack_data();
    void startsAtTheRequestedTrack();
    void removingShowsOnlyTheEntryThatPlaysOn_data();
    void removingShowsOnlyTheEntryThatPlaysOn();
    void addingExtendsTheQueueOrStartsIt();
    void entriesThatCannotPlay_data();
    void entriesThatCannotPlay();
    void aChosenEntryThatCannotPlayStops();
    void aTrackWaitsWhileThePlatformIsAway_data();
    void aTrackWaitsWhileThePlatformIsAway();
    void aPlayIsReportedAfterThirtyCountedSeconds();
    void historyOnlyForEntriesThatPlay_data();
    void historyOnlyForEntriesThatPlay();
    void restartComesBackPausedWhereItWas();
    void aRestoredEntryThatNoLongerPlaysIsSkipped();
    void aSessionThatCannotBeReadIsIgnoredWhole_data();
    void aSessionThatCannotBeReadIsIgnoredWhole();
    void theSessionIsWrittenWhenItChanges();
};

void TestPlayerRules::startsAtTheRequestedTrack_data() {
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

void TestPlayerRules::startsAtTheRequestedTrack() {
    QFETCH(QList<int>, noAudio);
    QFETCH(QList<int>, tomorrow);
    QFETCH(int, startIndex);
    QFETCH(QStringList, queue);
    QFETCH(int, current);

    Rig rig;
    QList<Track> list = tracks(5);
    for (int i : noAudio)
        list[i].audioUrl = (i % 2) ? std::nullopt : std::optional<QString>(QString());
    for (int i : tomorrow)
        list[i].releaseDate = QDateTime::currentDateTime().addDays(1);
    list[0].releaseDate = QDateTime::currentDateTime().addSecs(-60); // released: stays

    rig.player->playTracks(list, startIndex);
    QCOMPARE(idsOf(rig.player->state().queue), queue);
    QCOMPARE(rig.player->currentIndex(), current);
    QCOMPARE(rig.status(), PlaybackStatus::Loading);
    QVERIFY(rig.inStep());
    QCOMPARE(rig.backend->loads.size(), 1);
    QCOMPARE(rig.backend->loads.constFirst().tag, queue.at(current));
    QVERIFY(rig.backend->playing());
    rig.backend->finishLoading();
    QCOMPARE(rig.status(), PlaybackStatus::Playing);
    QVERIFY(!rig.player->state().error);

    // A request with nothing playable changes nothing.
    rig.player->playTracks(QList<Track>{});
    Track noUrl = makeTrack("y");
    noUrl.audioUrl.reset();
    rig.player->playTracks(QList<Track>{noUrl});
    QCOMPARE(idsOf(rig.player->state().queue), queue);
    QCOMPARE(rig.backend->loads.size(), 1);
    QCOMPARE(rig.status(), PlaybackStatus::Playing);
}

void TestPlayerRules::removingShowsOnlyTheEntryThatPlaysOn_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("remove");
    QTest::addColumn<QStringList>("queue");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("samePlays"); // the entry that played goes on, its listen with it

    QTest::newRow("before the current")
        << 4 << 2 << 0 << QStringList{"t1", "t2", "t3"} << 1 << true;
    QTest::newRow("after the current") << 4 << 1 << 3 << QStringList{"t0", "t1", "t2"} << 1 << true;
    QTest::newRow("the current: the next moves in")
        << 4 << 1 << 1 << QStringList{"t0", "t2", "t3"} << 1 << false;
    QTest::newRow("the current as the last entry")
        << 4 << 3 << 3 << QStringList{"t0", "t1", "t2"} << 2 << false;
    QTest::newRow("out of range: nothing")
        << 4 << 1 << 4 << QStringList{"t0", "t1", "t2", "t3"} << 1 << true;
    QTest::newRow("negative: nothing")
        << 4 << 1 << -1 << QStringList{"t0", "t1", "t2", "t3"} << 1 << true;
    QTest::newRow("the only entry") << 1 << 0 << 0 << QStringList{} << -1 << false;
}

void TestPlayerRules::removingShowsOnlyTheEntryThatPlaysOn() {
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, remove);
    QFETCH(QStringList, queue);
    QFETCH(int, current);
    QFETCH(bool, samePlays);

    Rig rig;
    rig.playing(tracks(count), start);
    rig.count(25);
    const int loads = int(rig.backend->loads.size());
    const QString expected = queue.value(current);

    // Every state the views see during the edit shows the entry that plays afterwards: never
    // the old queue under the new number, nor the new queue under the old one.
    QStringList shown;
    connect(rig.player.get(), &PlayerController::stateChanged, rig.player.get(),
            [&] { shown.append(rig.currentId()); });
    rig.player->removeFromQueue(remove);
    shown.removeDuplicates();
    QCOMPARE(shown, QStringList{expected}.mid(0, shown.isEmpty() ? 0 : 1));
    QCOMPARE(idsOf(rig.player->state().queue), queue);
    QCOMPARE(rig.player->currentIndex(), current);
    QCOMPARE(rig.player->queueModel()->rowCount(), queue.size());
    QVERIFY(rig.inStep());

    if (queue.isEmpty()) {
        QCOMPARE(rig.status(), PlaybackStatus::Idle);
        QCOMPARE(rig.player->positionMs(), 0);
        QCOMPARE(rig.player->durationMs(), 0);
        QVERIFY(!rig.player->hasCurrentTrack());
        QCOMPARE(rig.backend->processingState(), AudioBackend::ProcessingState::Idle);
        rig.count(10);
        QVERIFY(rig.reports->plays.isEmpty());
        return;
    }
    if (samePlays) {
        // Not opened again; its 25 counted seconds stay, five more make the report.
        QCOMPARE(rig.backend->loads.size(), loads);
        QCOMPARE(rig.status(), PlaybackStatus::Playing);
        QCOMPARE(rig.player->listenTracker().countedSeconds(), 25);
        rig.count(5);
        QCOMPARE(rig.reports->plays, QStringList{expected + ":30"});
    } else {
        // The next entry starts from nothing.
        QCOMPARE(rig.backend->loads.size(), loads + 1);
        QCOMPARE(rig.backend->loads.last().tag, expected);
        QCOMPARE(rig.status(), PlaybackStatus::Loading);
        QCOMPARE(rig.player->positionMs(), 0);
        rig.backend->finishLoading();
        QCOMPARE(rig.status(), PlaybackStatus::Playing);
        rig.count(29);
        QVERIFY(rig.reports->plays.isEmpty());
        rig.count(1);
        QCOMPARE(rig.reports->plays, QStringList{expected + ":30"});
    }
}

void TestPlayerRules::addingExtendsTheQueueOrStartsIt() {
    Rig rig;
    const QList<Track> list = tracks(4);
    Track none = makeTrack("none");
    none.audioUrl.reset();
    // Empty queue: playback starts at the first playable added track.
    rig.player->addToQueue(QList<Track>{none, list[1], list[2]});
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"t1", "t2"}));
    QCOMPARE(rig.player->currentIndex(), 0);
    QVERIFY(rig.inStep());
    QCOMPARE(rig.backend->loads.constFirst().tag, QString("t1"));
    rig.backend->finishLoading();

    // A running queue is extended; the current entry stays and is not opened again.
    QSignalSpy queueChanges(rig.player.get(), &PlayerController::queueChanged);
    rig.player->addToQueue(QList<Track>{list[3], list[0]});
    QCOMPARE(queueChanges.size(), 1);
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"t1", "t2", "t3", "t0"}));
    QCOMPARE(rig.player->queueModel()->rowCount(), 4);
    QCOMPARE(rig.player->currentIndex(), 0);
    QVERIFY(rig.inStep());
    QCOMPARE(rig.backend->loads.size(), 1);
    QCOMPARE(rig.status(), PlaybackStatus::Playing);
    rig.player->addToQueue(QList<Track>{none});
    QCOMPARE(rig.player->queueLength(), 4);

    // After clearing, adding starts afresh.
    rig.player->clearQueue();
    QCOMPARE(rig.status(), PlaybackStatus::Idle);
    QVERIFY(rig.backend->audioSources().isEmpty());
    rig.player->addToQueue(QList<Track>{list[2]});
    QCOMPARE(idsOf(rig.player->state().queue), QStringList{"t2"});
    QVERIFY(rig.inStep());
    QCOMPARE(rig.backend->loads.last().tag, QString("t2"));
}

void TestPlayerRules::entriesThatCannotPlay_data() {
    QTest::addColumn<QString>("kinds"); // g: plays, b: cannot be played; the queue plays on
    QTest::addColumn<QList<int>>("loads");
    QTest::addColumn<PlaybackStatus>("endStatus");
    QTest::addColumn<QString>("firstError"); // part of the first error the bar shows

    QTest::newRow("one bad entry is skipped")
        << "gbg" << QList<int>{0, 1, 2} << PlaybackStatus::Playing
        << "Skipped \u201CTrack p1\u201D";
    QTest::newRow("two in a row are skipped")
        << "gbbg" << QList<int>{0, 1, 2, 3} << PlaybackStatus::Playing << "Track p1";
    QTest::newRow("the third in a row stops")
        << "gbbbg" << QList<int>{0, 1, 2, 3} << PlaybackStatus::Error << "Track p1";
    QTest::newRow("a bad last entry stops")
        << "gb" << QList<int>{0, 1} << PlaybackStatus::Error << "Cannot play";
    QTest::newRow("one that plays starts the count again")
        << "gbbgbbg" << QList<int>{0, 1, 2, 3, 4, 5, 6} << PlaybackStatus::Playing << "Track p1";
    QTest::newRow("a chosen first entry stops")
        << "bg" << QList<int>{0} << PlaybackStatus::Error << "Cannot play";
}

void TestPlayerRules::entriesThatCannotPlay() {
    QFETCH(QString, kinds);
    QFETCH(QList<int>, loads);
    QFETCH(PlaybackStatus, endStatus);
    QFETCH(QString, firstError);

    Rig rig;
    QStringList errors;
    connect(rig.player.get(), &PlayerController::stateChanged, rig.player.get(), [&] {
        if (!rig.player->errorText().isEmpty() &&
            errors.value(errors.size() - 1) != rig.player->errorText())
            errors.append(rig.player->errorText());
    });
    const QList<Track> list = tracks(int(kinds.size()), QStringLiteral("p"));
    rig.player->playTracks(list);
    // Each entry answers as its kind says; one that plays is heard to its end, but the last.
    while (rig.backend->loading()) {
        const int i = rig.backend->currentIndex();
        if (kinds.at(i) == 'b') {
            rig.backend->failLoading(QStringLiteral("Cannot play this track: 404"));
            continue;
        }
        rig.backend->finishLoading();
        if (i + 1 < kinds.size())
            rig.backend->finishFile();
    }
    QList<int> loaded;
    for (const auto &load : std::as_const(rig.backend->loads))
        loaded.append(load.index);
    QCOMPARE(loaded, loads);
    QCOMPARE(rig.player->currentIndex(), loads.constLast());
    QCOMPARE(rig.status(), endStatus);
    QVERIFY(!errors.isEmpty());
    // The bar tells what went wrong while the queue goes on.
    QVERIFY2(errors.constFirst().contains(firstError), qPrintable(errors.join('\n')));
    QVERIFY(!rig.player->errorText().isEmpty());
    QCOMPARE(idsOf(rig.player->state().queue), idsOf(list));
}

void TestPlayerRules::aChosenEntryThatCannotPlayStops() {
    Rig rig;
    rig.playing(tracks(3, QStringLiteral("p")), 2);
    // Previous chooses the entry: it stops in error there instead of skipping on.
    rig.player->skipToPrevious();
    rig.backend->failLoading();
    QCOMPARE(rig.status(), PlaybackStatus::Error);
    QCOMPARE(rig.player->currentIndex(), 1);
    QCOMPARE(rig.backend->loads.size(), 2);
    QCOMPARE(rig.player->errorText(), QString("Cannot play this track: 404"));
    // Play tries it again, with the same outcome; Next moves on and clears the error.
    rig.player->togglePlayPause();
    rig.backend->failLoading();
    QCOMPARE(rig.status(), PlaybackStatus::Error);
    QCOMPARE(rig.player->currentIndex(), 1);
    rig.player->skipToNext();
    rig.backend->finishLoading();
    QCOMPARE(rig.currentId(), QString("p2"));
    QCOMPARE(rig.status(), PlaybackStatus::Playing);
    QCOMPARE(rig.player->errorText(), QString());
}

void TestPlayerRules::aTrackWaitsWhileThePlatformIsAway_data() {
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("then"); // "back": the platform answers again; "pause"; "choose"
    QTest::newRow("the platform answers: a failure like any") << true << "";
    QTest::newRow("away, then back: it starts where it stopped") << false << "back";
    QTest::newRow("away, paused: it stays paused when back") << false << "pause";
    QTest::newRow("away, another chosen: the wait ends") << false << "choose";
}

void TestPlayerRules::aTrackWaitsWhileThePlatformIsAway() {
    QFETCH(bool, reachable);
    QFETCH(QString, then);
    Rig rig;
    rig.reachable = reachable;
    rig.restart();
    rig.playing(tracks(3));
    rig.backend->playTo(2000);
    rig.backend->finishFile(); // t1 loads and cannot
    rig.backend->failLoading(QStringLiteral("Cannot play this track: network"));

    if (reachable) { // skipped as usual, once the answer is in
        QTRY_COMPARE(rig.player->currentIndex(), 2);
        QVERIFY(!rig.player->waitingForConnection());
        QVERIFY(rig.player->errorText().contains("Skipped"));
        return;
    }
    QTRY_VERIFY(rig.player->waitingForConnection());
    QCOMPARE(rig.player->currentIndex(), 1);
    QCOMPARE(rig.status(), PlaybackStatus::Loading);
    QCOMPARE(rig.player->errorText(), QString("Waiting for connection\u2026"));
    const qsizetype loads = rig.backend->loads.size();

    if (then == "back") {
        rig.player->resumeAfterReconnect();
        QVERIFY(!rig.player->waitingForConnection());
        QCOMPARE(rig.backend->loads.size(), loads + 1);
        QCOMPARE(rig.backend->loads.last().tag, QString("t1"));
        rig.backend->finishLoading();
        QCOMPARE(rig.status(), PlaybackStatus::Playing);
        QVERIFY(rig.player->errorText().isEmpty());
        QCOMPARE(rig.reports->history, (QStringList{"t0", "t1"}));
    } else if (then == "pause") {
        rig.player->togglePlayPause();
        QVERIFY(!rig.player->waitingForConnection());
        QCOMPARE(rig.status(), PlaybackStatus::Paused);
        rig.player->resumeAfterReconnect();
        QCOMPARE(rig.backend->loads.size(), loads);
        QCOMPARE(rig.status(), PlaybackStatus::Paused);
        // Play is what starts it.
        rig.player->togglePlayPause();
        QCOMPARE(rig.backend->loads.size(), loads + 1);
    } else if (then == "choose") {
        rig.player->skipToPrevious();
        QVERIFY(!rig.player->waitingForConnection());
        rig.backend->finishLoading();
        rig.player->resumeAfterReconnect(); // the old wait starts nothing
        QCOMPARE(rig.backend->loads.size(), loads + 1);
        QCOMPARE(rig.currentId(), QString("t0"));
        QCOMPARE(rig.status(), PlaybackStatus::Playing);
    }
}

void TestPlayerRules::aPlayIsReportedAfterThirtyCountedSeconds() {
    Rig rig;
    rig.player->playTracks(tracks(2));
    rig.count(40); // loading: nothing counts
    rig.backend->finishLoading();
    rig.count(12);
    rig.player->togglePlayPause();
    QCOMPARE(rig.status(), PlaybackStatus::Paused);
    rig.count(40); // paused: nothing counts
    rig.player->togglePlayPause();
    QCOMPARE(rig.status(), PlaybackStatus::Playing);
    rig.count(17);
    QVERIFY(rig.reports->plays.isEmpty());
    rig.count(1);
    QCOMPARE(rig.reports->plays, QStringList{"t0:30"});
    rig.count(60); // once per entry
    QCOMPARE(rig.reports->plays, QStringList{"t0:30"});

    // The next entry counts from nothing.
    rig.player->skipToNext();
    rig.count(10); // loading
    rig.backend->finishLoading();
    rig.count(29);
    QCOMPARE(rig.reports->plays, QStringList{"t0:30"});
    rig.count(1);
    QCOMPARE(rig.reports->plays, (QStringList{"t0:30", "t1:30"}));
    // A failure stops the count as well.
    rig.player->skipToPrevious();
    rig.backend->failLoading();
    rig.count(40);
    QCOMPARE(rig.reports->plays.size(), 2);
}

void TestPlayerRules::historyOnlyForEntriesThatPlay_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("history");
    QTest::newRow("signed in, two entries") << "two" << QStringList{"t0", "t1"};
    QTest::newRow("signed out") << "signed out" << QStringList{};
    QTest::newRow("failed to start") << "failed" << QStringList{};
    QTest::newRow("removed while stopped") << "stopped" << QStringList{"t0", "t1"};
    QTest::newRow("removed in error") << "error" << QStringList{"t1"};
}

void TestPlayerRules::historyOnlyForEntriesThatPlay() {
    QFETCH(QString, how);
    QFETCH(QStringList, history);
    Rig rig;
    rig.signedIn = how != "signed out";
    rig.player->playTracks(tracks(3));
    QVERIFY(rig.reports->history.isEmpty()); // loading is not a listen
    if (how == "two" || how == "signed out") {
        rig.backend->finishLoading();
        rig.player->skipToNext();
        rig.backend->finishLoading();
    } else if (how == "failed") {
        rig.backend->failLoading();
        QCOMPARE(rig.status(), PlaybackStatus::Error);
    } else if (how == "stopped" || how == "error") {
        if (how == "stopped") {
            rig.backend->finishLoading();
            rig.player->stop();
            QCOMPARE(rig.status(), PlaybackStatus::Idle);
        } else {
            rig.backend->failLoading();
        }
        const QStringList before = rig.reports->history;
        // The next entry takes its place without playing: no listen yet.
        rig.player->removeFromQueue(0);
        QCOMPARE(rig.currentId(), QString("t1"));
        QVERIFY(!rig.backend->loading());
        QCOMPARE(rig.reports->history, before);
        // Once it plays, it is recorded.
        rig.player->togglePlayPause();
        rig.backend->finishLoading();
        QCOMPARE(rig.status(), PlaybackStatus::Playing);
    }
    QCOMPARE(rig.reports->history, history);
}

void TestPlayerRules::restartComesBackPausedWhereItWas() {
    Rig rig(true);
    const QList<Track> list = tracks(4);
    rig.playing(list, 2);
    rig.player->setVolume(0.35);
    rig.player->toggleShuffle();
    rig.player->cycleLoopMode();
    rig.player->cycleLoopMode(); // one
    rig.player->seek(4000);
    rig.player->togglePlayPause();
    QCOMPARE(rig.status(), PlaybackStatus::Paused);
    const QList<int> order = rig.backend->shuffleOrder();
    QCOMPARE(rig.player->positionMs(), 4000);
    rig.restart(); // quitting writes the session

    // At once: the bar shows the track, the queue and the settings.
    QCOMPARE(idsOf(rig.player->state().queue), idsOf(list));
    QCOMPARE(rig.player->currentIndex(), 2);
    QCOMPARE(rig.player->positionMs(), 4000);
    QCOMPARE(rig.player->volume(), 0.35);
    QVERIFY(rig.player->shuffleEnabled());
    QCOMPARE(rig.player->loopMode(), LoopMode::One);
    QCOMPARE(rig.backend->shuffleOrder(), order);
    QCOMPARE(rig.backend->volume(), 0.35);
    QVERIFY(rig.backend->shuffleModeEnabled());
    QCOMPARE(rig.backend->loopMode(), AudioBackend::LoopMode::One);
    QVERIFY(rig.inStep());
    // Loaded paused at the same place, then the order of before put back.
    QCOMPARE(rig.backend->calls,
             (QStringList{"pause", "setAudioSources 2 @4000", "setShuffleOrder"}));
    QCOMPARE(rig.backend->loads.size(), 1);
    QCOMPARE(rig.backend->loads.constFirst().startMs, 4000);
    QCOMPARE(rig.status(), PlaybackStatus::Loading);
    rig.backend->finishLoading();
    QCOMPARE(rig.status(), PlaybackStatus::Paused);
    // A restored entry is not a listen until it plays.
    QCOMPARE(rig.reports->history, QStringList{"t2"});
    rig.player->togglePlayPause();
    QCOMPARE(rig.status(), PlaybackStatus::Playing);
    QCOMPARE(rig.reports->history, (QStringList{"t2", "t2"}));
    QCOMPARE(rig.player->positionMs(), 4000);
}

void TestPlayerRules::aRestoredEntryThatNoLongerPlaysIsSkipped() {
    Rig rig(true);
    rig.player.reset(); // its own session is written as it goes
    PlayerSession s;
    s.queue = {makeTrack("gone"), makeTrack("t0")};
    s.currentIndex = 0;
    s.positionMs = 1000;
    s.volume = 0.5;
    s.shuffleOrder = {0, 1};
    QVERIFY(s.save(rig.sessionFile, nullptr));
    rig.start();

    QCOMPARE(rig.backend->loads.size(), 1);
    QCOMPARE(rig.backend->loads.constFirst().startMs, 1000);
    rig.backend->failLoading();
    // Not chosen by the listener: skipped like an entry reached by moving on.
    QCOMPARE(rig.player->currentIndex(), 1);
    rig.backend->finishLoading();
    QCOMPARE(rig.status(), PlaybackStatus::Paused);
    QVERIFY(rig.player->errorText().contains("Track gone"));
    QCOMPARE(idsOf(rig.player->state().queue), (QStringList{"gone", "t0"}));
    QVERIFY(rig.reports->history.isEmpty());
}

void TestPlayerRules::aSessionThatCannotBeReadIsIgnoredWhole_data() {
    QTest::addColumn<QByteArray>("text"); // empty: no file
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("damaged") << QByteArray(R"({"version":1,"queue":[],"currentIndex":-1})");
    QTest::newRow("of another version") << QByteArray(R"({"version":2})");
}

void TestPlayerRules::aSessionThatCannotBeReadIsIgnoredWhole() {
    QFETCH(QByteArray, text);
    Rig rig(true);
    rig.player.reset();
    QFile::remove(rig.sessionFile);
    if (!text.isEmpty()) {
        QFile f(rig.sessionFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    test::LogLines log("orvane.player");
    rig.start();
    QVERIFY(rig.player->state().queue.isEmpty());
    QCOMPARE(rig.player->currentIndex(), -1);
    QCOMPARE(rig.status(), PlaybackStatus::Idle);
    // Nothing of it was taken: the backend was told nothing.
    QVERIFY(rig.backend->calls.isEmpty());
    QCOMPARE(rig.player->volume(), rig.backend->volume());
    QVERIFY(!rig.player->shuffleEnabled());
    QCOMPARE(rig.player->loopMode(), LoopMode::Off);
    QVERIFY2(log.lines.size() == 1, qPrintable(log.lines.join('\n')));
    QVERIFY(log.lines.constFirst().startsWith("Player: last session not restored: "));

    // The next run writes a whole session again.
    rig.player.reset();
    QVERIFY(rig.stored());
    QVERIFY(rig.stored()->queue.isEmpty());
}

void TestPlayerRules::theSessionIsWrittenWhenItChanges() {
    Rig rig(true);
    QSignalSpy saved(&rig.player->sessionKeeper(), &SessionKeeper::saved);
    rig.playing(tracks(2));
    // The new queue is written soon.
    QVERIFY(rig.player->sessionKeeper().pending());
    QVERIFY(saved.wait());
    QCOMPARE(rig.stored()->queue.size(), 2);
    const qint64 written = rig.stored()->positionMs;

    // Playing on moves the position, not the file, for 10 s of the clock.
    rig.now += 3000;
    rig.backend->playTo(3000);
    QVERIFY(!rig.player->sessionKeeper().pending());
    rig.now += 6999;
    rig.backend->playTo(9999);
    QVERIFY(!rig.player->sessionKeeper().pending());
    QCOMPARE(rig.stored()->positionMs, written);
    rig.now += 1;
    rig.backend->playTo(10'000);
    QVERIFY(rig.player->sessionKeeper().pending());
    QVERIFY(saved.wait());
    QCOMPARE(rig.stored()->positionMs, 10'000);

    // A pause writes where it stopped; so does a change of volume, at once.
    rig.backend->playTo(11'000);
    rig.player->togglePlayPause();
    QVERIFY(saved.wait());
    QCOMPARE(rig.stored()->positionMs, 11'000);
    rig.player->setVolume(0.2);
    QVERIFY(saved.wait());
    QCOMPARE(rig.stored()->volume, 0.2);

    // A finished queue comes back at the start of its last track.
    rig.player->togglePlayPause();
    rig.backend->finishFile();
    rig.backend->finishLoading();
    rig.backend->finishFile();
    QCOMPARE(rig.status(), PlaybackStatus::Completed);
    rig.player->saveSession();
    QCOMPARE(rig.stored()->currentIndex, 1);
    QCOMPARE(rig.stored()->positionMs, 0);
}

QTEST_GUILESS_MAIN(TestPlayerRules)
#include "tst_player_rules.moc"
