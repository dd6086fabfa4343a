/*
 * Works out how long the process has run and reads memory figures from procfs. The first call of
 * either start-time method goes through origin(), which asks the system for the process's age once
 * and starts a monotonic clock beside it. Later answers add that clock's elapsed time to the
 * stored age, so a change of the wall clock does not move them. memory() shares none of this state
 * and reads its file afresh on each call.
 */
#include "core/utils/process_stats.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <mutex>

#if defined(Q_OS_LINUX)
#include <ctime>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace orvane {

namespace {

// The age of this process at this moment, in milliseconds; nothing when unknown.
std::optional<double> ageAtNow() {
#if defined(Q_OS_LINUX)
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces and parentheses: the fields follow its last ')'.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // close + 2 skips the parenthesis and the space after it, so index 0 is field 3 and field n
    // sits at index n - 3.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // Field 22 of the line (start time, in clock ticks after boot) is the 20th after ')'.
    constexpr int kStartTime = 22 - 3;
    if (fields.size() <= kStartTime)
        return std::nullopt;
    bool ok = false;
    const qulonglong ticks = fields[kStartTime].toULongLong(&ok);
    const long hz = sysconf(_SC_CLK_TCK);
    timespec now{};
    // The start ticks count from boot with suspended time included, so the boot clock is the one
    // to compare with; CLOCK_MONOTONIC would give too small an age after a suspend.
    if (!ok || hz <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    // With hz at 100, 5000 ticks are 50000 ms after boot; at a nowMs of 50240 the age is 240 ms.
    return nowMs - double(ticks) * 1000.0 / double(hz);
#elif defined(Q_OS_WIN)
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return std::nullopt;
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    auto ticks = [](const FILETIME &t) { // 100 ns units
        return (quint64(t.dwHighDateTime) << 32) | quint64(t.dwLowDateTime);
    };
    // The difference is taken as signed, so a system clock set back since the start gives a
    // negative age, which origin() treats as unknown, and not a huge positive one.
    return double(qint64(ticks(now) - ticks(created))) / 10000.0;
#else
    return std::nullopt;
#endif
}

struct Origin {
    QElapsedTimer clock;
    double ageAtStart = 0;
    bool known = false;
};

const Origin &origin() {
    static Origin o;
    static std::once_flag once;
    std::call_once(once, [] {
        o.clock.start();
        const std::optional<double> age = ageAtNow();
        o.known = age.has_value() && *age >= 0;
        o.ageAtStart = o.known ? *age : 0;
    });
    return o;
}

} // namespace

double ProcessStats::msSinceProcessStart() {
    const Origin &o = origin();
    return o.ageAtStart + double(o.clock.nsecsElapsed()) / 1e6;
}

bool ProcessStats::knowsProcessStart() {
    return origin().known;
}

std::optional<ProcessStats::Memory> ProcessStats::memory(qint64 pid) {
    const QString path = pid > 0 ? QStringLiteral("/proc/%1/smaps_rollup").arg(pid)
                                 : QStringLiteral("/proc/self/smaps_rollup");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Memory m;
    bool rss = false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // "Rss:              151234 kB"
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon);
        if (name != "Rss" && name != "Private_Dirty")
            continue;
        const QByteArray value = line.mid(colon + 1).trimmed();
        bool ok = false;
        const qint64 kib = value.left(value.indexOf(' ')).toLongLong(&ok);
        if (!ok)
            continue;
        if (name == "Rss") {
            m.rssKiB = kib;
            rss = true;
        } else {
            m.privateDirtyKiB = kib;
        }
    }
    // Rss decides whether there is an answer at all; a missing Private_Dirty merely leaves its 0.
    if (!rss)
        return std::nullopt;
    return m;
}

} // namespace orvane
