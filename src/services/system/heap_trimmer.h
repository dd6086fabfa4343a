#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace orvane {

// Gives the C heap's free memory back to the system a moment after the user settles on a page.
// Leaving a page frees many small blocks (items, bindings, list rows, decoded images) that the
// allocator otherwise keeps for itself, so the resident size only ever grows. glibc: malloc_trim;
// Windows: _heapmin; elsewhere nothing.
class HeapTrimmer : public QObject {
    Q_OBJECT

public:
    explicit HeapTrimmer(std::chrono::milliseconds delay = std::chrono::seconds(1),
                         QObject *parent = nullptr);

    // (Re)starts the wait: several page changes in a row give one trim after the last.
    void schedule();
    // Whether a trim is waiting for the changes to stop.
    bool scheduled() const { return timer_.isActive(); }

    // Runs before each trim, a turn of the event loop ahead of it: releases garbage (the QML
    // engine's) so that what it held is free by then. A few ms on the UI thread.
    void setCollector(std::function<void()> collector) { collector_ = std::move(collector); }

    // Trims now; false where the platform has no way to.
    static bool releaseFreeHeap();

    // Called first thing in main, before any thread starts. Blocks of kLargeBlockBytes and more
    // (decoded covers, response bodies) get mappings of their own that go back to the system
    // when freed. glibc otherwise raises that limit each time such a block is freed, so they
    // end up inside the heap, where the small blocks around them keep their pages resident.
    // false where the platform's allocator has no such setting.
    static bool keepLargeBlocksApart();
    static constexpr int kLargeBlockBytes = 256 * 1024;

signals:
    void trimmed();

private:
    void trim();

    QTimer timer_;
    std::function<void()> collector_;
};

} // namespace orvane
