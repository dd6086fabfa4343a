/*
 * Builds the spoken texts for tracks, playback positions and levels. Times in the track and
 * position texts go through `clock`, so they read alike.
 */
#include "presentation/widgets/accessible_text.h"

#include "presentation/widgets/catalog_format.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace orvane {

QString AccessibleText::clock(qint64 milliseconds) {
    // Division drops the started second: 59999 ms reads 0:59.
    const qint64 seconds = std::max<qint64>(0, milliseconds) / 1000;
    const qint64 hours = seconds / 3600;
    const QString secs = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0) {
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(secs);
    }
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(secs);
}

QString AccessibleText::track(const Track &track, bool liked, const QString &unknown) {
    QStringList parts;
    parts << (track.title.trimmed().isEmpty() ? QStringLiteral("Untitled") : track.title.trimmed());
    // Empty for a released track, which then gets its artist line instead.
    const QString release = CatalogFormat::releaseLine(track);
    parts << (release.isEmpty() ? CatalogFormat::artistLine(track, unknown) : release);
    if (track.duration.count() > 0)
        parts << clock(track.duration.count() * 1000);
    if (liked)
        parts << QStringLiteral("liked");
    return parts.join(QStringLiteral(", "));
}

QString AccessibleText::position(qint64 positionMs, qint64 durationMs) {
    if (durationMs <= 0)
        return clock(positionMs);
    // A position past the end is held at the length: 200000 of 185000 ms reads "3:05 of 3:05".
    return clock(std::min(positionMs, durationMs)) + QStringLiteral(" of ") + clock(durationMs);
}

QString AccessibleText::percent(double fraction) {
    // NaN would pass through clamp unchanged and has no integer to round to. Infinity also becomes
    // 0 here, not 100.
    if (!std::isfinite(fraction))
        fraction = 0;
    const int whole = int(std::lround(std::clamp(fraction, 0.0, 1.0) * 100));
    return QString::number(whole) + QStringLiteral(" %");
}

} // namespace orvane
