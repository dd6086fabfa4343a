#include "app/dev_walk.h"

#include "app/build_config.h"

#if ORVANE_DEV_OVERRIDES

#include "app/app_scope.h"
#include "app/routes/app_router.h"
#include "app/startup_trace.h"
#include "core/async/query_base.h"
#include "core/utils/process_stats.h"
#include "services/audio/player_controller.h"
#include "services/system/heap_trimmer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orvane {

namespace {

// Walk lines go out whether or not the start-up trace is on.
void say(const char *point, const QString &what) {
    qCInfo(lcStartup, "%.1f ms %s (%s)", ProcessStats::msSinceProcessStart(), point,
           what.toUtf8().constData());
}

// A walk script, one step per line ('#' starts a comment):
//   dwell MS          least time spent on each page after go, type or click (default 400)
//   go PATH           the router goes there; the step ends when the page has settled
//   type NAME TEXT    the visible item of that objectName gets TEXT as if typed
//   click NAME        the visible item of that objectName is clicked
//   player METHOD     calls a method of the player without arguments (cycleLoopMode, pause)
//   wait MS           idles
//   mark LABEL        logs the memory and the player's status:
//     orvane.startup: 9120.4 ms walk-mark (LABEL rss_kib=151000 private_dirty_kib=98000 ...)
//   gc                runs the QML engine's garbage collector and deletes what it released
//   trim              gives the C heap's free memory back to the system (glibc's malloc_trim)
//   census            logs how many items of each type are on screen, the most common first
//   size W H          resizes the window (the step ends when the page has settled)
//   shot FILE         saves a picture of the window to FILE (PNG)
//   quit              ends the program
//   abandon           ends the program at once, nothing torn down: a heap profiler then lists
//                     everything still held as not freed
// A page has settled when no query under the window loads (one without its parameter never
// does), no image loads, and the dwell time has passed. A step that cannot be done logs
// "walk-error" and the walk goes on.
class DevWalk : public QObject {
public:
    DevWalk(QQuickWindow *window, AppScope *scope, QStringList steps)
        : QObject(window)
        , window_(window)
        , scope_(scope)
        , steps_(std::move(steps)) {
        poll_.setInterval(50);
        connect(&poll_, &QTimer::timeout, this, [this] { checkSettled(); });
        QTimer::singleShot(0, this, [this] { next(); });
    }

private:
    void next() {
        while (line_ < steps_.size()) {
            const QString step = steps_[line_++].trimmed();
            if (step.isEmpty() || step.startsWith(QLatin1Char('#')))
                continue;
            if (!run(step))
                error(QStringLiteral("cannot do \"%1\"").arg(step));
            return;
        }
        say("walk-end", QStringLiteral("walk script done"));
    }

    // Starts one step; false when it cannot be done (the walk then goes on).
    bool run(const QString &step) {
        const QString command = step.section(QLatin1Char(' '), 0, 0);
        const QString rest = step.section(QLatin1Char(' '), 1).trimmed();
        if (command == QLatin1String("dwell")) {
            bool ok = false;
            const int ms = rest.toInt(&ok);
            if (!ok || ms < 0)
                return false;
            dwellMs_ = ms;
            QTimer::singleShot(0, this, [this] { next(); });
            return true;
        }
        if (command == QLatin1String("wait")) {
            bool ok = false;
            const int ms = rest.toInt(&ok);
            if (!ok || ms < 0)
                return false;
            QTimer::singleShot(ms, this, [this] { next(); });
            return true;
        }
        if (command == QLatin1String("go") && !rest.isEmpty()) {
            scope_->router()->go(rest);
            settle();
            return true;
        }
        if (command == QLatin1String("type")) {
            QQuickItem *item = find(rest.section(QLatin1Char(' '), 0, 0));
            if (!item)
                return false;
            item->setProperty("text", rest.section(QLatin1Char(' '), 1));
            QMetaObject::invokeMethod(item, "textEdited");
            settle();
            return true;
        }
        if (command == QLatin1String("click")) {
            QQuickItem *item = find(rest);
            if (!item || !QMetaObject::invokeMethod(item, "clicked"))
                return false;
            settle();
            return true;
        }
        if (command == QLatin1String("player")) {
            PlayerController *player = scope_->playerController();
            if (!player || !QMetaObject::invokeMethod(player, rest.toUtf8().constData()))
                return false;
            QTimer::singleShot(0, this, [this] { next(); });
            return true;
        }
        if (command == QLatin1String("mark") && !rest.isEmpty()) {
            logMemory(rest);
            QTimer::singleShot(0, this, [this] { next(); });
            return true;
        }
        if (command == QLatin1String("gc")) {
            QQmlEngine *engine = qmlEngine(window_->contentItem());
            if (!engine)
                engine = qmlEngine(window_);
            if (!engine)
                return false;
            engine->collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTimer::singleShot(0, this, [this] { next(); });
            return true;
        }
        if (command == QLatin1String("trim")) {
            if (!HeapTrimmer::releaseFreeHeap())
                return false;
            QTimer::singleShot(0, this, [this] { next(); });
            return true;
        }
        if (command == QLatin1String("census")) {
            QHash<QString, int> counts;
            for (QQuickItem *item : items())
                ++counts[QString::fromLatin1(item->metaObject()->className())];
            QList<std::pair<int, QString>> sorted;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                sorted.append({it.value(), it.key()});
            std::sort(sorted.begin(), sorted.end(), std::greater<>());
            QStringList parts;
            for (const auto &[count, name] : sorted)
                parts << QStringLiteral("%1=%2").arg(name).arg(count);
            say("walk-census", parts.join(QLatin1Char(' ')));
            QTimer::singleShot(0, this, [this] { next(); });
            return true;
        }
        if (command == QLatin1String("shot") && !rest.isEmpty()) {
            // A picture of the window as it is now (for checking a screen by eye).
            if (!window_->grabWindow().save(rest))
                return false;
            QTimer::singleShot(0, this, [this] { next(); });
            return true;
        }
        if (command == QLatin1String("size")) {
            const int w = rest.section(QLatin1Char(' '), 0, 0).toInt();
            const int h = rest.section(QLatin1Char(' '), 1, 1).toInt();
            if (w <= 0 || h <= 0)
                return false;
            window_->resize(w, h);
            settle();
            return true;
        }
        if (command == QLatin1String("abandon")) {
            say("walk-end", QStringLiteral("abandon"));
            std::fflush(nullptr);
            std::_Exit(0);
        }
        if (command == QLatin1String("quit")) {
            say("walk-end", QStringLiteral("quit"));
            QCoreApplication::quit();
            return true;
        }
        return false;
    }

    // Every item on screen, in tree order: delegates (cards, rows) are not in the window's
    // object tree, only in the item tree.
    QList<QQuickItem *> items() const {
        QList<QQuickItem *> out;
        if (!window_)
            return out;
        QList<QQuickItem *> pending{window_->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            out << item;
            pending = item->childItems() + pending;
        }
        return out;
    }

    QQuickItem *find(const QString &name) const {
        if (name.isEmpty())
            return nullptr;
        for (QQuickItem *item : items()) {
            if (item->objectName() == name && item->isVisible())
                return item;
        }
        return nullptr;
    }

    // The queries hanging off an object, directly or through other non-visual objects
    // (an Instantiator's).
    static void queriesBelow(QObject *object, QList<QueryBase *> &out) {
        for (QObject *child : object->children()) {
            if (qobject_cast<QQuickItem *>(child))
                continue; // visited as an item
            if (auto *query = qobject_cast<QueryBase *>(child))
                out << query;
            queriesBelow(child, out);
        }
    }

    void settle() {
        stepClock_.start();
        quietPolls_ = 0;
        poll_.start();
    }

    // What keeps the page from settling: a loading query or image; empty when nothing.
    QString busyWith() const {
        const QList<QQuickItem *> all = items();
        QList<QueryBase *> queries;
        for (QQuickItem *item : all)
            queriesBelow(item, queries);
        for (QueryBase *query : queries) {
            // A query whose parameter is empty ("band:") never starts and stays "loading".
            if (query->loading() && !query->key().endsWith(QLatin1Char(':')))
                return QStringLiteral("query %1").arg(query->key());
        }
        for (QQuickItem *item : all) {
            // Image.Loading: a source still arriving.
            if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
                return QStringLiteral("image %1").arg(item->property("source").toString());
        }
        return {};
    }

    void checkSettled() {
        if (!window_)
            return;
        const QString busy = busyWith();
        quietPolls_ = busy.isEmpty() ? quietPolls_ + 1 : 0;
        if (quietPolls_ >= 2 && stepClock_.elapsed() >= dwellMs_) {
            poll_.stop();
            next();
        } else if (stepClock_.elapsed() > kStepTimeoutMs) {
            poll_.stop();
            error(QStringLiteral("the page did not settle within %1 ms (still loading: %2)")
                      .arg(kStepTimeoutMs)
                      .arg(busy));
        }
    }

    void logMemory(const QString &label) {
        const auto memory = ProcessStats::memory();
        PlayerController *player = scope_->playerController();
        QString what = QStringLiteral("%1 rss_kib=%2 private_dirty_kib=%3 player=%4 route=%5")
                           .arg(label)
                           .arg(memory ? memory->rssKiB : -1)
                           .arg(memory ? memory->privateDirtyKiB : -1)
                           .arg(player ? player->statusName() : QStringLiteral("none"),
                                scope_->router()->routeName());
        what += QStringLiteral(" items=%1").arg(items().size());
#ifdef __GLIBC__
        // Live heap against what the allocator holds free: tells a leak from fragmentation.
        const struct mallinfo2 heap = mallinfo2();
        what += QStringLiteral(" heap_used_kib=%1 heap_free_kib=%2 heap_mmap_kib=%3")
                    .arg(qint64(heap.uordblks / 1024))
                    .arg(qint64(heap.fordblks / 1024))
                    .arg(qint64(heap.hblkhd / 1024));
#endif
        say("walk-mark", what);
    }

    void error(const QString &message) {
        const QString what = QStringLiteral("line %1: %2").arg(line_).arg(message);
        say("walk-error", what);
        QTimer::singleShot(0, this, [this] { next(); });
    }

    static constexpr int kStepTimeoutMs = 15000;

    QPointer<QQuickWindow> window_;
    AppScope *scope_;
    QStringList steps_;
    qsizetype line_ = 0;
    int dwellMs_ = 400;
    QTimer poll_;
    QElapsedTimer stepClock_;
    int quietPolls_ = 0;
};

} // namespace

void startDevWalk(QQuickWindow *window, AppScope *scope) {
    const QString path = qEnvironmentVariable("ORVANE_DEV_WALK");
    if (path.isEmpty() || !window || !scope)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcStartup) << "walk-error: cannot read the walk script" << path;
        return;
    }
    new DevWalk(window, scope, QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')));
}

} // namespace orvane

#else

namespace orvane {

void startDevWalk(QQuickWindow *, AppScope *) {}

} // namespace orvane

#endif
