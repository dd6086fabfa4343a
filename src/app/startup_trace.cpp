/*
 * Logs the moment each start-up step ends, counted from process start, when the trace is switched
 * on. begin() has to run first, because marks and watch() depend on the flag it sets. watch() then
 * attaches an observer to the window, the router, the home page's query and the session. For the
 * home page a flag passes from data seen, to scene synchronized, to frame swapped, so the mark
 * belongs to a frame that contains the data. The observer deletes itself once both the frame steps
 * and the session step are over.
 */
#include "app/startup_trace.h"

#include "app/app_scope.h"
#include "app/routes/app_router.h"
#include "core/async/query_base.h"
#include "core/utils/process_stats.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <atomic>
#include <cstring>

Q_LOGGING_CATEGORY(lcStartup, "orvane.startup")

namespace orvane {

namespace {

// Follows the window and the scope until the last watched step is marked, then goes.
// The frame signals may come from the render thread; the flags they read are atomic.
class StartupWatch : public QObject {
public:
    // The window is the parent, so a watch whose steps never complete goes with it. The scope is
    // held as a plain pointer and must outlive the watch.
    StartupWatch(QQuickWindow *window, AppScope *scope)
        : QObject(window)
        , window_(window)
        , scope_(scope) {
        // Direct connection runs this during the synchronization itself; a queued call could
        // arrive after the frame it is meant to describe.
        synced_ = connect(
            window, &QQuickWindow::afterSynchronizing, this,
            [this] {
                // The scene taken for this frame already holds the trending data.
                if (homeDataSeen_.load())
                    homeDataSynced_.store(true);
            },
            Qt::DirectConnection);
        swapped_ = connect(
            window, &QQuickWindow::frameSwapped, this, [this] { onFrameSwapped(); },
            Qt::DirectConnection);
        // Queued, so the router's direct handlers have returned and the new page may already exist
        // when lookForHome() searches for it.
        connect(
            scope->router(), &AppRouter::locationChanged, this,
            [this] {
                splashEnded();
                lookForHome();
                watchSession();
            },
            Qt::QueuedConnection);
    }

private:
    void onFrameSwapped() {
        // exchange() returns the old value, so later frames skip the mark.
        if (!firstFrameDone_.exchange(true))
            StartupTrace::mark("first-frame", "first frame of the main window presented");
        // Tests the synchronized flag, not the seen flag: data arriving between synchronization
        // and swap is not in this frame and counts for the next.
        if (homeDataSynced_.load() && !homeDone_.exchange(true)) {
            StartupTrace::mark("home-data", "first frame of the home page with trending data");
            // Posted to the watch's own thread, because finishing touches members that are not
            // atomic.
            QMetaObject::invokeMethod(
                this, [this] { finishFrames(); }, Qt::QueuedConnection);
        } else if (!homeDataSeen_.load()) {
            // Repeated after each frame until the data is seen, since the page may be created
            // later than the location change.
            QMetaObject::invokeMethod(
                this, [this] { lookForHome(); }, Qt::QueuedConnection);
        }
    }

    // The first location after the splash page: what follows is the shell's and the page's.
    void splashEnded() {
        if (splashEnded_ || scope_->router()->routeName() == QLatin1String("splash"))
            return;
        splashEnded_ = true;
        const QByteArray what =
            "the splash page handed over to " + scope_->router()->path().toUtf8();
        StartupTrace::mark("splash-end", what.constData());
    }

    // The home page's trending query, once the router shows the home page.
    void lookForHome() {
        // The pointer clears itself if the query is destroyed, so the search can start again with
        // a new home page.
        if (trending_ || homeDataSeen_.load() || !window_ ||
            scope_->router()->routeName() != QLatin1String("home"))
            return;
        // Found by object name; if the page's name changes, the home-data step is silently never
        // marked.
        auto *page = window_->findChild<QQuickItem *>(QStringLiteral("HomeScreen"));
        if (!page)
            return;
        for (QueryBase *query : page->findChildren<QueryBase *>()) {
            if (query->key() == QLatin1String("trendingTracks")) {
                trending_ = query;
                break;
            }
        }
        if (!trending_)
            return;
        auto check = [this] {
            if (trending_ && trending_->hasValue() && !trending_->hasError() &&
                !homeDataSeen_.exchange(true))
                disconnect(trendingChanged_);
        };
        // Connected before the direct check below, so that check has a connection to drop when the
        // data is already there.
        trendingChanged_ = connect(trending_, &QueryBase::changed, this, check);
        check();
        if (window_)
            window_->update(); // a frame follows even when nothing else changes
    }

    // The session is created by the first view that needs it (the shell, the sign-in page);
    // it is watched from then on.
    void watchSession() {
        if (sessionWatched_ || scope_->router()->routeName() == QLatin1String("splash"))
            return;
        sessionWatched_ = true;
        AuthController *auth = scope_->authController();
        if (sessionSettled(auth, true))
            return;
        sessionChanged_ = connect(auth, &AuthController::stateChanged, this,
                                  [this, auth] { sessionSettled(auth, false); });
    }

    bool sessionSettled(AuthController *auth, bool whenFirstSeen) {
        const QString status = auth->statusName();
        if (status == QLatin1String("unknown"))
            return false;
        // Does nothing when the session was settled at first sight, as no connection was made
        // then.
        disconnect(sessionChanged_);
        const QByteArray what =
            "stored session read, status " + status.toUtf8() +
            (whenFirstSeen ? " (already settled when first observed)" : QByteArray());
        StartupTrace::mark("session", what.constData());
        sessionDone_ = true;
        finishIfDone();
        return true;
    }

    void finishFrames() {
        disconnect(synced_);
        disconnect(swapped_);
        disconnect(trendingChanged_);
        framesDone_ = true;
        finishIfDone();
    }

    // Frames and session may finish in either order; the later one triggers the deletion. It is
    // deferred because the callers are still running inside this object.
    void finishIfDone() {
        if (framesDone_ && sessionDone_)
            deleteLater();
    }

    QPointer<QQuickWindow> window_;
    AppScope *scope_;
    QPointer<QueryBase> trending_;
    QMetaObject::Connection synced_, swapped_, trendingChanged_, sessionChanged_;
    // The atomics are shared with the render thread; the plain flags below are used on the watch's
    // own thread.
    std::atomic<bool> firstFrameDone_{false};
    std::atomic<bool> homeDataSeen_{false};
    std::atomic<bool> homeDataSynced_{false};
    std::atomic<bool> homeDone_{false};
    bool splashEnded_ = false;
    bool sessionWatched_ = false;
    bool sessionDone_ = false;
    bool framesDone_ = false;
};

} // namespace

void StartupTrace::begin(int argc, char **argv) {
    const QByteArray env = qgetenv("ORVANE_STARTUP_TRACE");
    // Any non-empty value except "0" switches the trace on, even "false".
    bool on = !env.isEmpty() && env != "0";
    for (int i = 1; i < argc && !on; ++i)
        on = std::strcmp(argv[i], "--startup-trace") == 0;
    // Must be set before the mark below, which tests it.
    enabled_ = on;
    if (enabled_ && !ProcessStats::knowsProcessStart())
        qCInfo(lcStartup) << "the process start time is unknown here: times count from main";
    mark("main", "main entered");
}

void StartupTrace::write(const char *point, const char *what) {
    qCInfo(lcStartup, "%.1f ms %s (%s)", ProcessStats::msSinceProcessStart(), point, what);
}

// Call it before the window presents its first frame, or "first-frame" will time a later one.
void StartupTrace::watch(QQuickWindow *window, AppScope *scope) {
    if (!enabled_ || !window || !scope)
        return;
    new StartupWatch(window, scope);
}

} // namespace orvane
