#include "core/async/worker_pool.h"

#include <QThread>
#include <QThreadPool>

namespace orvane {

QThreadPool *dataWorkers() {
    static QThreadPool *pool = [] {
        // Never destroyed: a reading may still run while static objects go at exit.
        auto *p = new QThreadPool;
        p->setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
        p->setObjectName(QStringLiteral("orvane data workers"));
        return p;
    }();
    return pool;
}

} // namespace orvane
