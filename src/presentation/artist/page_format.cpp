#include "presentation/artist/page_format.h"

#include "presentation/widgets/catalog_format.h"

#include <algorithm>

namespace orvane {

QString PageFormat::dateAsRead(const QDateTime &date, const QString &pattern) {
    return dateAsReadIn(date, pattern, CatalogFormat::currentLanguage());
}

QString PageFormat::dateAsReadIn(const QDateTime &date, const QString &pattern,
                                 const QString &language) {
    if (!date.isValid())
        return {};
    // The same calendar day at local noon: the shared formatter's conversion to local time
    // then leaves the day as it was read (noon is never inside a daylight-saving gap).
    const QDateTime sameDay(date.date(), QTime(12, 0), Qt::LocalTime);
    return CatalogFormat::dateIn(sameDay, pattern, language);
}

QString PageFormat::minutesSeconds(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    return QString::number(seconds / 60) + QLatin1Char(':') +
           QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace orvane
