/*
 * Turns durations, dates and window widths into the short texts, column counts and paddings that
 * the library pages show. The functions are static and keep nothing between calls but one compiled
 * pattern. The composed lines build on durationText or on the one-argument abbreviatedDate, which
 * passes the default locale to the two-argument version.
 */
#include "presentation/library/library_format.h"

#include "core/utils/responsive.h"

#include <QRegularExpression>

namespace orvane {

QString LibraryFormat::durationText(int seconds) {
    // Negative lengths count as zero. 3599 s gives 59 and "59m"; 4500 s gives 75, split below into
    // "1h 15m".
    const int minutes = qMax(0, seconds) / 60;
    if (minutes < 60)
        return QStringLiteral("%1m").arg(minutes);
    return QStringLiteral("%1h %2m").arg(minutes / 60).arg(minutes % 60);
}

QString LibraryFormat::abbreviatedDate(const QDateTime &moment) {
    return abbreviatedDate(moment, QLocale());
}

QString LibraryFormat::abbreviatedDate(const QDateTime &moment, const QLocale &locale) {
    // An invalid moment yields an empty text, so likedLine then returns just its prefix.
    if (!moment.isValid())
        return {};
    // The locale's long date without the weekday and with the short month name: for English
    // "MMM d, yyyy", for Russian "d MMM yyyy г.".
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    // Four d's are the full weekday name; the day number's shorter "d" or "dd" does not match.
    // "dddd, MMMM d, yyyy" becomes "MMMM d, yyyy", then "MMM d, yyyy".
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.]?\\s*"));
    pattern.remove(weekday);
    pattern.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    // Trimming matters where the weekday stood last and left a space behind.
    return locale.toString(moment.toLocalTime().date(), pattern.trimmed());
}

QString LibraryFormat::likedLine(const QDateTime &likedAt) {
    return QStringLiteral("Liked ") + abbreviatedDate(likedAt);
}

QString LibraryFormat::playedLine(const QDateTime &playedAt) {
    return QStringLiteral("Played ") + abbreviatedDate(playedAt);
}

QString LibraryFormat::playlistSummaryLine(int trackCount, int totalSeconds) {
    return QString::number(trackCount) + QStringLiteral(" tracks • ") + durationText(totalSeconds);
}

PlaylistSummary LibraryFormat::playlistSummary(const PlaylistDetail &p) {
    return PlaylistSummary{p.id, p.title, p.imageUrl};
}

int LibraryFormat::playlistColumns(double windowWidth) {
    if (windowWidth < 600)
        return 2;
    if (windowWidth < 900)
        return 3;
    if (windowWidth < 1200)
        return 4;
    return 5;
}

int LibraryFormat::artistColumns(double windowWidth) {
    if (Responsive::isMobile(windowWidth))
        return 2;
    // A width of exactly 1200 still gives 4 here, whereas playlistColumns already gives 5.
    return windowWidth > 1200 ? 5 : 4;
}

int LibraryFormat::pagePadding(double windowWidth) {
    return Responsive::isMobile(windowWidth) ? 16 : 24;
}

} // namespace orvane
