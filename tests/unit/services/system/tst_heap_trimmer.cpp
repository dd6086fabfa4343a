// The heap is given back once after a run of page changes, not once per change, and only when
// the changes stop.
#include "services/system/heap_trimmer.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace std::chrono_literals;

class TestHeapTrimmer : public QObject {
    Q_OBJECT

private slots:
    void oneTrimAfterTheLastChange() {
        if (!HeapTrimmer::releaseFreeHeap())
            QSKIP("this platform has no way to give the heap back");
        HeapTrimmer trimmer(1500ms);
        QSignalSpy trimmed(&trimmer, &HeapTrimmer::trimmed);
        for (int i = 0; i < 5; ++i) {
            trimmer.schedule();
            QTest::qWait(50);
        }
        QCOMPARE(trimmed.count(), 0); // still changing pages
        QTRY_COMPARE_WITH_TIMEOUT(trimmed.count(), 1, 10000);
        QTest::qWait(1700);
        QCOMPARE(trimmed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestHeapTrimmer)
#include "tst_heap_trimmer.moc"
