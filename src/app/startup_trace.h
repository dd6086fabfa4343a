#pragma once

#include <QLoggingCategory>

class QQuickWindow;

Q_DECLARE_LOGGING_CATEGORY(lcStartup)

namespace orvane {

class AppScope;

// The opt-in start-up trace: with `--startup-trace` on the command line or
// ORVANE_STARTUP_TRACE=1 in the environment, each step of start-up writes one line under
// "orvane.startup" with the milliseconds since the process was created, e.g.
//   orvane.startup: 412.3 ms first-frame (first frame of the main window presented)
// Off, a mark is one test of a flag and watch() connects nothing.
class StartupTrace {
public:
    // Reads the switch and marks "main". The first call in main().
    static void begin(int argc, char **argv);
    static bool enabled() { return enabled_; }

    // `point` is a short key (one word), `what` says what just finished.
    static void mark(const char *point, const char *what) {
        if (enabled_)
            write(point, what);
    }

    // Marks the steps that end later, each once: the window's first frame, the splash page's
    // hand-over, the first frame that shows the home page with trending data, and the stored
    // session's restore (the session leaving "unknown"). It only observes: nothing is created
    // earlier for it.
    static void watch(QQuickWindow *window, AppScope *scope);

private:
    static void write(const char *point, const char *what);
    static inline bool enabled_ = false;
};

} // namespace orvane
