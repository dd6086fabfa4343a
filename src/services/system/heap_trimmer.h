#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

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

    // Trims now; false where the platform has no way to.
    static bool releaseFreeHeap();

signals:
    void trimmed();

private:
    QTimer timer_;
};

} // namespace orvane
