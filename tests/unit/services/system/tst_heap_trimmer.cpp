// The heap is given back once after a run of page changes, not once per change, and only when
// the changes stop; garbage is collected first. Large blocks stay out of the heap even after a
// larger one was freed (glibc would otherwise take them into it from then on).
#include "services/system/heap_trimmer.h"

#include <QSignalSpy>
#include <QTest>

#ifdef __GLIBC__
#include <cstdlib>
#include <malloc.h>
#endif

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
        int collections = 0;
        int collectionsBeforeTrim = -1;
        trimmer.setCollector([&collections] { ++collections; });
        connect(&trimmer, &HeapTrimmer::trimmed, this,
                [&] { collectionsBeforeTrim = collections; });
        for (int i = 0; i < 5; ++i) {
            trimmer.schedule();
            QVERIFY(trimmer.scheduled());
        }
        QCOMPARE(trimmed.count(), 0); // still changing pages
        QCOMPARE(collections, 0);
        QTRY_COMPARE_WITH_TIMEOUT(trimmed.count(), 1, 10000);
        QCOMPARE(collectionsBeforeTrim, 1);
        // Nothing else is waiting: no second trim can follow.
        QVERIFY(!trimmer.scheduled());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(trimmed.count(), 1);
        QCOMPARE(collections, 1);
    }

    void largeBlocksStayOutOfTheHeap() {
#ifdef __GLIBC__
        QVERIFY(HeapTrimmer::keepLargeBlocksApart());
        // Freeing a mapped block of 8 MiB would raise glibc's limit to 8 MiB.
        auto *huge = static_cast<volatile char *>(std::malloc(8 << 20));
        QVERIFY(huge);
        huge[0] = 1;
        std::free(const_cast<char *>(huge));
        const size_t mappedBefore = mallinfo2().hblkhd;
        auto *large = static_cast<volatile char *>(std::malloc(HeapTrimmer::kLargeBlockBytes));
        QVERIFY(large);
        large[0] = 1;
        const size_t mappedWith = mallinfo2().hblkhd;
        std::free(const_cast<char *>(large));
        QVERIFY2(mappedWith >= mappedBefore + HeapTrimmer::kLargeBlockBytes,
                 "a large block went into the heap");
        QCOMPARE(mallinfo2().hblkhd, mappedBefore); // and went back to the system when freed
#else
        QSKIP("only glibc's allocator has this setting");
#endif
    }
};

QTEST_GUILESS_MAIN(TestHeapTrimmer)
#include "tst_heap_trimmer.moc"
