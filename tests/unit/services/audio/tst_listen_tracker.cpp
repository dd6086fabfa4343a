// The listening reports of one entry, counted by hand (no timer) unless a test says otherwise:
// a play after exactly 30 counted seconds and only once, seconds that count only while the
// entry plays, a history entry the first time it plays and only for a signed-in listener.
#include "fixtures/recording_reporter.h"
#include "services/audio/listen_tracker.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace orvane;
using namespace std::chrono_literals;

namespace {

using Reports = test::RecordingReporter;

struct Rig {
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    bool signedIn = true;
    ListenTracker tracker;

    explicit Rig(std::chrono::milliseconds tick = 0ms)
        : tracker(
              reports, [this] { return signedIn; }, tick) {}

    void count(int seconds) {
        for (int i = 0; i < seconds; ++i)
            tracker.countSecond();
    }
};

} // namespace

class TestListenTracker : public QObject {
    Q_OBJECT

private slots:
    void aPlayIsReportedOnceAtThirtySeconds_data();
    void aPlayIsReportedOnceAtThirtySeconds();
    void historyWhenTheEntryFirstPlays_data();
    void historyWhenTheEntryFirstPlays();
    void aNewEntryStartsAgain();
    void theTimerCountsWhilePlaying();
};

void TestListenTracker::aPlayIsReportedOnceAtThirtySeconds_data() {
    QTest::addColumn<QList<int>>("playing"); // seconds heard between pauses
    QTest::addColumn<int>("paused");         // seconds offered while paused, after each part
    QTest::addColumn<QStringList>("plays");

    QTest::newRow("29 seconds") << QList<int>{29} << 0 << QStringList{};
    QTest::newRow("30 seconds") << QList<int>{30} << 0 << QStringList{"t1:30"};
    QTest::newRow("90 seconds: still one") << QList<int>{90} << 0 << QStringList{"t1:30"};
    QTest::newRow("across a pause") << QList<int>{12, 18} << 40 << QStringList{"t1:30"};
    QTest::newRow("paused seconds do not count") << QList<int>{12, 17} << 40 << QStringList{};
}

void TestListenTracker::aPlayIsReportedOnceAtThirtySeconds() {
    QFETCH(QList<int>, playing);
    QFETCH(int, paused);
    QFETCH(QStringList, plays);

    Rig rig;
    rig.tracker.startEntry(QStringLiteral("t1"));
    rig.count(5); // not playing yet: loading
    for (int part : playing) {
        rig.tracker.setPlaying(true);
        QVERIFY(rig.tracker.counting());
        rig.count(part);
        rig.tracker.setPlaying(false);
        rig.count(paused);
    }
    QCOMPARE(rig.reports->plays, plays);
    int heard = 0;
    for (int part : playing)
        heard += part;
    QCOMPARE(rig.tracker.countedSeconds(), heard);
    QCOMPARE(rig.tracker.playReported(), !plays.isEmpty());
}

void TestListenTracker::historyWhenTheEntryFirstPlays_data() {
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("plays"); // the entry starts playing at all
    QTest::addColumn<QStringList>("history");
    QTest::newRow("signed in") << true << true << QStringList{"t1"};
    QTest::newRow("signed out") << false << true << QStringList{};
    QTest::newRow("never played") << true << false << QStringList{};
}

void TestListenTracker::historyWhenTheEntryFirstPlays() {
    QFETCH(bool, signedIn);
    QFETCH(bool, plays);
    QFETCH(QStringList, history);

    Rig rig;
    rig.signedIn = signedIn;
    rig.tracker.startEntry(QStringLiteral("t1"));
    QVERIFY(rig.tracker.historyPending());
    rig.tracker.setPlaying(false); // loaded paused (a restored entry): not a listen
    QVERIFY(rig.reports->history.isEmpty());
    if (plays) {
        rig.tracker.setPlaying(true);
        rig.tracker.setPlaying(false);
        rig.tracker.setPlaying(true); // resumed: the same listen
    }
    QCOMPARE(rig.reports->history, history);
    QCOMPARE(rig.tracker.historyPending(), !plays);
    QVERIFY(rig.reports->plays.isEmpty());
}

void TestListenTracker::aNewEntryStartsAgain() {
    Rig rig;
    rig.tracker.startEntry(QStringLiteral("t1"));
    rig.tracker.setPlaying(true);
    rig.count(25);
    rig.tracker.startEntry(QStringLiteral("t2"));
    QVERIFY(!rig.tracker.counting()); // until it plays
    QCOMPARE(rig.tracker.countedSeconds(), 0);
    rig.count(10);
    rig.tracker.setPlaying(true);
    rig.count(29);
    QVERIFY(rig.reports->plays.isEmpty());
    rig.count(1);
    QCOMPARE(rig.reports->plays, QStringList{"t2:30"});
    QCOMPARE(rig.reports->history, (QStringList{"t1", "t2"}));

    // No entry: nothing to report, however long it "plays".
    rig.tracker.startEntry(std::nullopt);
    QVERIFY(!rig.tracker.historyPending());
    rig.tracker.setPlaying(true);
    rig.count(60);
    QCOMPARE(rig.reports->plays, QStringList{"t2:30"});
    QCOMPARE(rig.reports->history, (QStringList{"t1", "t2"}));
}

void TestListenTracker::theTimerCountsWhilePlaying() {
    // A "second" of 5 ms: thirty of them report the play by themselves.
    Rig rig(5ms);
    QSignalSpy reported(rig.reports.get(), &Reports::reported);
    rig.tracker.startEntry(QStringLiteral("t1"));
    rig.tracker.setPlaying(true);
    QCOMPARE(reported.size(), 1); // the history entry
    QTRY_COMPARE(reported.size(), 2);
    QCOMPARE(rig.reports->plays, QStringList{"t1:30"});
    QVERIFY(rig.tracker.countedSeconds() >= 30);
    // Stopped: a tick that was already on its way counts nothing.
    rig.tracker.setPlaying(false);
    QVERIFY(!rig.tracker.counting());
    const int counted = rig.tracker.countedSeconds();
    rig.count(3);
    QCOMPARE(rig.tracker.countedSeconds(), counted);
}

QTEST_GUILESS_MAIN(TestListenTracker)
#include "tst_listen_tracker.moc"
