/*
 * Computes the cells and title of one calendar month for a date picker. The stored year and month
 * select the page, showMonthOf and shift move it, and cellsOf builds the cells from it and the
 * selectable range. A single changed signal covers all of this state.
 */
#include "presentation/ai_studio/month_grid.h"

#include <QLocale>

namespace orvane {

void MonthGrid::setFirstDay(const QDate &day) {
    if (day == firstDay_)
        return;
    firstDay_ = day;
    emit changed();
}

void MonthGrid::setLastDay(const QDate &day) {
    if (day == lastDay_)
        return;
    lastDay_ = day;
    emit changed();
}

QString MonthGrid::title() const {
    return QLocale().toString(QDate(year_, month_, 1), QStringLiteral("MMMM yyyy"));
}

QString MonthGrid::keyOf(const QDate &day) {
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

QVariantList MonthGrid::cellsOf(int year, int month, const QDate &first, const QDate &last) {
    QVariantList cells;
    const QDate start(year, month, 1);
    if (!start.isValid())
        return cells;
    // dayOfWeek counts Monday as 1, so the offset is the number of blanks: 1 January 2027 is a
    // Friday, 5 - 1 = 4 blanks.
    const int offset = start.dayOfWeek() - 1;
    for (int i = 0; i < offset; ++i)
        cells.append(QVariantMap{{QStringLiteral("day"), 0}});
    for (int d = 1; d <= start.daysInMonth(); ++d) {
        const QDate date(year, month, d);
        cells.append(QVariantMap{{QStringLiteral("day"), d},
                                 {QStringLiteral("date"), date},
                                 {QStringLiteral("key"), keyOf(date)},
                                 {QStringLiteral("selectable"), date >= first && date <= last}});
    }
    return cells;
}

void MonthGrid::showMonthOf(const QString &dayKey) {
    const QDate day = QDate::fromString(dayKey, Qt::ISODate);
    if (!day.isValid() || (day.year() == year_ && day.month() == month_))
        return;
    year_ = day.year();
    month_ = day.month();
    emit changed();
}

void MonthGrid::shift(int months) {
    if (months == 0)
        return;
    // Counting from day 1 avoids any clamping to a shorter month, and addMonths carries the year:
    // December 2026 plus 1 is January 2027.
    const QDate moved = QDate(year_, month_, 1).addMonths(months);
    if (!moved.isValid())
        return;
    year_ = moved.year();
    month_ = moved.month();
    emit changed();
}

} // namespace orvane
