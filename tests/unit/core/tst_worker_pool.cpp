// The data workers run below the interface thread, and lowering one of them leaves the thread
// that submitted the work as it was.
#include "core/async/worker_pool.h"

#include <QTest>
#include <QThread>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace orvane;

namespace {

#ifdef Q_OS_LINUX
int niceOfThisThread() {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, gettid());
    return errno == 0 ? nice : -100;
}
#endif

} // namespace

class TestWorkerPool : public QObject {
    Q_OBJECT

private slots:
    void workersRunBelowTheSubmittingThread() {
#ifndef Q_OS_LINUX
        QSKIP("the nice value is Linux's; elsewhere Qt's thread priority is used");
#else
        const int before = niceOfThisThread();
        QVERIFY(before != -100);
        if (before >= 19)
            QSKIP("this thread runs at the lowest priority already");
        const auto [worker, again] = runOnDataWorker([] {
                                         return std::pair{niceOfThisThread(), niceOfThisThread()};
                                     }).result();
        QVERIFY2(worker > before,
                 qPrintable(QStringLiteral("worker %1, submitter %2").arg(worker).arg(before)));
        QCOMPARE(again, worker);
        QCOMPARE(niceOfThisThread(), before);
        // A worker is lowered once, however many tasks it runs.
        QCOMPARE(runOnDataWorker([] {
                     yieldToInterface();
                     return niceOfThisThread();
                 }).result(),
                 worker);
#endif
    }
};

QTEST_GUILESS_MAIN(TestWorkerPool)
#include "tst_worker_pool.moc"
