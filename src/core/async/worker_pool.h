#pragma once

class QThreadPool;

namespace orvane {

// The threads that read, parse and convert large answers. Not Qt's global pool: the raster
// painter and image scaling share their work out on that one and wait for it, so a long
// reading queued there held the interface thread until a thread came free.
QThreadPool *dataWorkers();

} // namespace orvane
