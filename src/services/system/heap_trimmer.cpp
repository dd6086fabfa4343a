/*
 * Waits out a quiet period on a one-shot timer, runs the collector if one is set, then asks the C
 * allocator to give free memory back. schedule starts the timer, and trim emits trimmed when the
 * platform call reports success.
 */
#include "services/system/heap_trimmer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#elif defined(Q_OS_WIN)
#include <malloc.h>
#endif

namespace orvane {

HeapTrimmer::HeapTrimmer(std::chrono::milliseconds delay, QObject *parent)
    : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!collector_) {
            trim();
            return;
        }
        collector_();
        // Objects the collector let go of may be deleted later: they go first.
        QTimer::singleShot(0, this, &HeapTrimmer::trim);
    });
}

void HeapTrimmer::trim() {
    if (releaseFreeHeap())
        emit trimmed();
}

void HeapTrimmer::schedule() {
    timer_.start();
}

bool HeapTrimmer::releaseFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
    // True even when malloc_trim found nothing to release.
    return true;
#elif defined(Q_OS_WIN)
    return _heapmin() == 0;
#else
    return false;
#endif
}

bool HeapTrimmer::keepLargeBlocksApart() {
#if defined(__GLIBC__)
    // mallopt returns 1 on success and 0 on error.
    return mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) == 1;
#else
    return false;
#endif
}

} // namespace orvane
