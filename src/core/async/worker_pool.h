#pragma once

#include <QtConcurrent/QtConcurrentRun>
#include <utility>

class QThreadPool;

namespace orvane {

// The threads that read, parse and convert large answers. Not Qt's global pool: the raster
// painter and image scaling share their work out on that one and wait for it, so a long
// reading queued there held the interface thread until a thread came free.
QThreadPool *dataWorkers();

// Puts the calling thread below the interface thread: on two cores two readings otherwise
// take as much of the machine as the interface, which then paints late. Once per thread.
void yieldToInterface();

// Runs work on a data worker, below the interface thread.
template <typename F>
auto runOnDataWorker(F work) {
    return QtConcurrent::run(dataWorkers(), [work = std::move(work)]() mutable {
        yieldToInterface();
        return work();
    });
}

} // namespace orvane
