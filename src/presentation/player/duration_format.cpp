/*
 * Formats playback times and computes progress values, with the public functions bringing negative
 * or zero input into range.
 */
#include "presentation/player/duration_format.h"

#include <algorithm>

namespace orvane {

namespace {

QString two(qint64 n) {
    // Two is a minimum width: 7 becomes "07", 125 stays "125".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString DurationFormat::clock(qint64 milliseconds) {
    // Part seconds are dropped: 187999 ms is 187 s, shown as "03:07".
    const qint64 seconds = std::max<qint64>(0, milliseconds) / 1000;
    return two(seconds / 60) + QLatin1Char(':') + two(seconds % 60);
}

QString DurationFormat::label(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    const qint64 hours = seconds / 3600;
    // For 3725 s, 62 minutes leave 2 after the hour is taken out, giving "02:05" behind "1:".
    const QString minutesSeconds = two(seconds / 60 % 60) + QLatin1Char(':') + two(seconds % 60);
    if (hours > 0)
        return QString::number(hours) + QLatin1Char(':') + minutesSeconds;
    return minutesSeconds;
}

double DurationFormat::sliderMaximum(qint64 durationMs) {
    return durationMs > 0 ? double(durationMs) : 1.0;
}

double DurationFormat::sliderValue(qint64 positionMs, qint64 durationMs) {
    if (durationMs <= 0)
        return 0.0;
    return double(std::clamp<qint64>(positionMs, 0, durationMs));
}

double DurationFormat::fraction(double value, double maximum) {
    // The negated test also catches NaN, which a "<= 0" test would let through to the division.
    if (!(maximum > 0))
        maximum = 1.0;
    return std::clamp(value / maximum, 0.0, 1.0);
}

} // namespace orvane
