// The process facts behind the start-up trace and the memory figures: the age counts from the
// creation of the process (not from main, not from the first call) and memory is read from
// the kernel's own accounting, for this process and for another one.
#include "core/utils/process_stats.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <cstring>
#include <memory>

using namespace orvane;

namespace {
// Started by a static initialiser, before main.
struct SinceStaticInit {
    SinceStaticInit() { clock.start(); }
    QElapsedTimer clock;
} g_sinceStaticInit;
} // namespace

class TestProcessStats : public QObject {
    Q_OBJECT

private slots:
    void ageCountsFromTheProcessCreation() {
#if !defined(Q_OS_LINUX) && !defined(Q_OS_WIN)
        QSKIP("the system tells nothing about the process start here");
#endif
        // Nothing has asked yet: an age counted from the first call would start near 0 now.
        QThread::msleep(300);
        const qint64 sinceStaticInit = g_sinceStaticInit.clock.elapsed();
        const double age = ProcessStats::msSinceProcessStart();
        QVERIFY(ProcessStats::knowsProcessStart());
        // The creation time is known to a clock tick (10 ms here).
        QVERIFY2(age >= double(sinceStaticInit) - 10.0,
                 qPrintable(QStringLiteral("age %1 ms, %2 ms since static initialisation")
                                .arg(age)
                                .arg(sinceStaticInit)));
        QVERIFY2(age < 60000.0, qPrintable(QString::number(age)));
    }

    void ageAdvancesWithTheClock() {
        // Compared with clocks of our own around and between the two reads, however long the
        // machine takes meanwhile.
        QElapsedTimer around;
        around.start();
        const double before = ProcessStats::msSinceProcessStart();
        QElapsedTimer between;
        between.start();
        QThread::msleep(200);
        const qint64 betweenMs = between.elapsed();
        const double after = ProcessStats::msSinceProcessStart();
        const qint64 aroundMs = around.elapsed();
        QVERIFY2(after - before >= double(betweenMs) - 1.0 &&
                     after - before <= double(aroundMs) + 1.0,
                 qPrintable(QStringLiteral("%1 ms, %2 to %3 ms by our clocks")
                                .arg(after - before)
                                .arg(betweenMs)
                                .arg(aroundMs)));
    }

    void ownMemoryFollowsWrittenPages() {
#if !defined(Q_OS_LINUX)
        QSKIP("no /proc/<pid>/smaps_rollup here");
#endif
        const auto before = ProcessStats::memory();
        QVERIFY(before);
        QVERIFY(before->rssKiB > 0);
        QVERIFY(before->privateDirtyKiB > 0);
        QVERIFY(before->privateDirtyKiB <= before->rssKiB);

        constexpr size_t kBytes = 64u << 20;
        std::unique_ptr<char[]> block(new char[kBytes]);
        std::memset(block.get(), 1, kBytes);
        const auto after = ProcessStats::memory();
        QVERIFY(after);
        const qint64 grownKiB = after->privateDirtyKiB - before->privateDirtyKiB;
        QVERIFY2(grownKiB >= 60 * 1024, qPrintable(QString::number(grownKiB)));
        QVERIFY(after->rssKiB - before->rssKiB >= 60 * 1024);
        QCOMPARE(block[kBytes - 1], char(1));
    }

    void memoryOfAnotherProcessOrNone() {
#if !defined(Q_OS_LINUX)
        QSKIP("no /proc/<pid>/smaps_rollup here");
#endif
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("5")});
        QVERIFY(child.waitForStarted());
        const auto memory = ProcessStats::memory(child.processId());
        child.kill();
        child.waitForFinished();
        QVERIFY(memory);
        QVERIFY(memory->rssKiB > 0);
        const auto own = ProcessStats::memory();
        QVERIFY(own);
        QVERIFY(memory->rssKiB < own->rssKiB); // a small program, not this one

        QVERIFY(!ProcessStats::memory(0x3ffffffe)); // no such process
    }
};

QTEST_MAIN(TestProcessStats)
#include "tst_process_stats.moc"
