// When the player's session file is written, on a clock the test moves by hand: changes are
// gathered into one write, a playing track's moving position is written at most every 10 s,
// a paused one's at once, and a write that fails is logged once per reason.
#include "fixtures/log_lines.h"
#include "services/audio/session_keeper.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

struct Rig {
    QTemporaryDir dir;
    QString file = dir.filePath("player-session.json");
    qint64 now = 1'000'000;
    PlayerSession session;
    int snapshots = 0;
    SessionKeeper keeper;

    explicit Rig(QString path = QStringLiteral("<dir>"))
        : keeper(
              path == QLatin1String("<dir>") ? file : path,
              [this] {
                  ++snapshots;
                  return session;
              },
              [this] { return now; }) {
        session.volume = 0.5;
    }

    std::optional<PlayerSession> stored() const { return PlayerSession::load(file, nullptr); }
    // Waits for the gathered write to happen.
    bool written(QSignalSpy &saved, int count) {
        return saved.size() >= count || (saved.wait(5000) && saved.size() >= count);
    }
};

} // namespace

class TestSessionKeeper : public QObject {
    Q_OBJECT

private slots:
    void changesAreGatheredIntoOneWrite();
    void whatIsWrittenWhen_data();
    void whatIsWrittenWhen();
    void theRestoredPlaceIsNotWrittenAgain();
    void aFailedWriteIsLoggedOncePerReason();
    void withoutAFileNothingIsKept();
};

void TestSessionKeeper::changesAreGatheredIntoOneWrite() {
    Rig rig;
    QSignalSpy saved(&rig.keeper, &SessionKeeper::saved);
    rig.keeper.note(true, 0, false);
    rig.session.volume = 0.25;
    rig.keeper.note(true, 0, false);
    rig.keeper.note(false, 300, false);
    QVERIFY(rig.keeper.pending());
    QVERIFY(rig.written(saved, 1));
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().first().toBool(), true);
    QCOMPARE(rig.snapshots, 1); // the state at the time of writing, taken once
    QCOMPARE(rig.stored()->volume, 0.25);
    QVERIFY(!rig.keeper.pending());
}

void TestSessionKeeper::whatIsWrittenWhen_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<qint64>("position"); // after a write at position 1000
    QTest::addColumn<bool>("playing");
    QTest::addColumn<qint64>("sinceWrite"); // clock milliseconds since that write
    QTest::addColumn<bool>("writes");

    QTest::newRow("nothing moved") << false << qint64(1000) << true << qint64(60'000) << false;
    QTest::newRow("a change while playing") << true << qint64(1000) << true << qint64(0) << true;
    QTest::newRow("playing on, soon after a write")
        << false << qint64(4000) << true << qint64(3000) << false;
    QTest::newRow("playing on, just short of 10 s")
        << false << qint64(10'900) << true << qint64(9'999) << false;
    QTest::newRow("playing on, 10 s after a write")
        << false << qint64(11'000) << true << qint64(10'000) << true;
    QTest::newRow("paused somewhere else") << false << qint64(4000) << false << qint64(0) << true;
    QTest::newRow("a change soon after a write")
        << true << qint64(1200) << true << qint64(200) << true;
}

void TestSessionKeeper::whatIsWrittenWhen() {
    QFETCH(bool, changed);
    QFETCH(qint64, position);
    QFETCH(bool, playing);
    QFETCH(qint64, sinceWrite);
    QFETCH(bool, writes);

    Rig rig;
    QSignalSpy saved(&rig.keeper, &SessionKeeper::saved);
    rig.keeper.note(true, 1000, true);
    rig.keeper.save();
    QCOMPARE(saved.size(), 1);
    QVERIFY(!rig.keeper.pending());

    rig.now += sinceWrite;
    rig.keeper.note(changed, position, playing);
    // Whether a write is on its way is known at once: no waiting for one that does not come.
    QCOMPARE(rig.keeper.pending(), writes);
    if (writes) {
        QVERIFY(rig.written(saved, 2));
        QCOMPARE(saved.size(), 2);
    }
}

void TestSessionKeeper::theRestoredPlaceIsNotWrittenAgain() {
    Rig rig;
    rig.keeper.restored(2500);
    rig.keeper.note(false, 2500, false);
    QVERIFY(!rig.keeper.pending());
    // Before its first write, a playing track's new position is written.
    rig.keeper.note(false, 2700, true);
    QVERIFY(rig.keeper.pending());
}

void TestSessionKeeper::aFailedWriteIsLoggedOncePerReason() {
    QTemporaryDir dir;
    // A plain file where the folder should be: nothing can be written below it.
    QFile blocker(dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath("blocker/player-session.json");
    test::LogLines log("orvane.player");
    Rig rig(path);
    QSignalSpy saved(&rig.keeper, &SessionKeeper::saved);
    rig.keeper.save();
    rig.keeper.save();
    rig.keeper.save();
    QCOMPARE(saved.size(), 3);
    for (const QList<QVariant> &args : saved)
        QCOMPARE(args.first().toBool(), false);
    QVERIFY2(log.lines.size() == 1, qPrintable(log.lines.join('\n')));
    QVERIFY(log.lines.constFirst().startsWith("Player: cannot keep the session: "));

    // Once a write works again, the next failure is news again.
    QVERIFY(QFile::remove(dir.filePath("blocker")));
    rig.keeper.save();
    QCOMPARE(saved.last().first().toBool(), true);
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir(dir.path()).rmdir("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rig.keeper.save();
    QCOMPARE(saved.last().first().toBool(), false);
    QCOMPARE(log.lines.size(), 2);
}

void TestSessionKeeper::withoutAFileNothingIsKept() {
    test::LogLines log("orvane.player");
    Rig rig(QString{});
    QSignalSpy saved(&rig.keeper, &SessionKeeper::saved);
    QVERIFY(!rig.keeper.enabled());
    QVERIFY(!rig.keeper.load());
    rig.keeper.note(true, 0, false);
    QVERIFY(!rig.keeper.pending());
    rig.keeper.save();
    QCOMPARE(saved.size(), 0);
    QCOMPARE(rig.snapshots, 0);
    QVERIFY(log.lines.isEmpty());
}

QTEST_GUILESS_MAIN(TestSessionKeeper)
#include "tst_session_keeper.moc"
