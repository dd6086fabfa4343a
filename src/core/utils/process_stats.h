#pragma once

#include <QtGlobal>
#include <optional>

namespace orvane {

// Facts about a running process that start-up and memory figures need: the time since the
// process itself was started (not since main, so loading the program counts) and its memory.
class ProcessStats {
public:
    // Milliseconds since this process was created. The creation time is read once, at the
    // first call (Linux: /proc/self/stat against the boot clock, to 1/CLK_TCK; Windows:
    // GetProcessTimes); later calls add a monotonic clock. Where the system tells nothing,
    // it counts from the first call and knowsProcessStart() is false.
    static double msSinceProcessStart();
    static bool knowsProcessStart();

    struct Memory {
        qint64 rssKiB = 0;          // resident set
        qint64 privateDirtyKiB = 0; // written pages of this process alone
    };
    // From /proc/<pid>/smaps_rollup (pid 0: this process); nothing where it cannot be read.
    static std::optional<Memory> memory(qint64 pid = 0);
};

} // namespace orvane
