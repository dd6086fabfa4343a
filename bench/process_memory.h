#pragma once

// Resident memory of a process, read from /proc (Linux): what the benchmarks report.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace orvane::bench {

// A field of /proc/<pid>/status in KiB ("VmRSS", "VmHWM"), or -1.
inline qint64 statusKiB(const QString &pid, const QByteArray &field) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

inline qint64 selfKiB(const QByteArray &field) {
    return statusKiB(QStringLiteral("self"), field);
}

// Starts this process's peak ("VmHWM") anew from its current resident size (Linux 4.0 and later).
inline void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace orvane::bench
