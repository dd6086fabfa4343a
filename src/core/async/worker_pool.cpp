#include "core/async/worker_pool.h"

#include <QThread>
#include <QThreadPool>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#endif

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

void yieldToInterface() {
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
#ifdef Q_OS_LINUX
    // Qt's thread priorities do nothing under Linux's default scheduler; the nice value does,
    // and it belongs to the thread. Raising it needs no privilege. Five steps give the
    // interface three quarters of a shared core; ten starved the readings beside a busy
    // program (a search's lists took ten times as long).
    constexpr int kNicer = 5;
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, gettid());
    if (errno == 0)
        setpriority(PRIO_PROCESS, gettid(), qMin(nice + kNicer, 19));
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

} // namespace orvane
