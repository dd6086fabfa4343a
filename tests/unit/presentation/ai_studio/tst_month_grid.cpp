// The date picker's month: the grid's blanks and days, which days can be chosen, moving
// between months and years, and opening on a chosen day's month.
#include "presentation/ai_studio/month_grid.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;

namespace {

// Checks a month grid's cells and its movement between months. shownDays flattens the cell maps
// into strings, "-" for a blank and the number for a day, so a whole month compares as one list; a
// cell without a "day" value also reads as 0 and prints "-". The static cellsOf is tested with
// fixed dates, then a grid instance is moved step by step, each step starting from the month the
// last one left, while a spy counts its change signals.
QStringList shownDays(const QVariantList &cells) {
    QStringList out;
    for (const QVariant &cell : cells) {
        const QVariantMap m = cell.toMap();
        const int day = m.value("day").toInt();
        out << (day == 0 ? QString("-") : QString::number(day));
    }
    return out;
}

} // namespace

class TestMonthGrid : public QObject {
    Q_OBJECT

private slots:
    // Weeks start on Monday: the blanks before the first day are its weekday's offset.
    void blanksFollowTheFirstWeekday_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("days");
        // 1 March 2027 is a Monday, so no blanks and 31 cells; 1 November 2026 is a Sunday, the
        // last weekday, so 6 blanks and 36 cells.
        QTest::newRow("starts on a Monday") << 2027 << 3 << 0 << 31;
        QTest::newRow("starts on a Sunday") << 2026 << 11 << 6 << 30;
        QTest::newRow("a leap February") << 2028 << 2 << 1 << 29;
        QTest::newRow("a common February") << 2027 << 2 << 0 << 28;
    }
    void blanksFollowTheFirstWeekday() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, blanks);
        QFETCH(int, days);
        const QStringList shown = shownDays(MonthGrid::cellsOf(year, month, {}, {}));
        QCOMPARE(shown.size(), blanks + days);
        QCOMPARE(shown.count("-"), blanks);
        QCOMPARE(shown.at(blanks), QString("1"));
        QCOMPARE(shown.last(), QString::number(days));
    }

    void daysBetweenTheBoundsCanBeChosen() {
        const QDate first(2027, 3, 10);
        const QDate last(2027, 3, 12);
        QStringList selectable;
        for (const QVariant &cell : MonthGrid::cellsOf(2027, 3, first, last)) {
            const QVariantMap m = cell.toMap();
            if (m.value("selectable").toBool())
                selectable << m.value("key").toString();
            // A day outside the bounds still carries its date; it is just not marked as
            // selectable.
            if (m.value("day").toInt() == 9)
                QCOMPARE(m.value("date").toDate(), QDate(2027, 3, 9));
        }
        QCOMPARE(selectable, (QStringList{"2027-03-10", "2027-03-11", "2027-03-12"}));
        // Month 13 does not exist and gives no cells, not even blanks.
        QVERIFY(MonthGrid::cellsOf(2027, 13, first, last).isEmpty());
        QCOMPARE(MonthGrid::keyOf(QDate()), QString());
    }

    void movesBetweenMonthsAndYears() {
        MonthGrid grid;
        QSignalSpy changed(&grid, &MonthGrid::changed);
        grid.showMonthOf("2026-12-31");
        QCOMPARE(grid.year(), 2026);
        QCOMPARE(grid.month(), 12);
        grid.shift(1);
        QCOMPARE(grid.year(), 2027);
        QCOMPARE(grid.month(), 1);
        grid.shift(-2);
        QCOMPARE(grid.year(), 2026);
        QCOMPARE(grid.month(), 11);
        // Fourteen months from November 2026 cross two year ends: 11 + 14 = 25, which is month 1
        // two years on.
        grid.shift(14);
        QCOMPARE(grid.year(), 2028);
        QCOMPARE(grid.month(), 1);
        // One signal for showMonthOf and one for each of the three shifts; the no-op calls below
        // must leave this at 4.
        QCOMPARE(changed.size(), 4);
        QCOMPARE(shownDays(grid.cells()), shownDays(MonthGrid::cellsOf(2028, 1, {}, {})));
        QCOMPARE(grid.title(), QLocale().toString(QDate(2028, 1, 1), "MMMM yyyy"));

        // A key that names no day, or the month already shown, changes nothing.
        grid.showMonthOf("2027-02-30");
        grid.showMonthOf("");
        grid.showMonthOf("2028-01-20");
        grid.shift(0);
        QCOMPARE(changed.size(), 4);
        QCOMPARE(grid.year(), 2028);
        QCOMPARE(grid.month(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMonthGrid)
#include "tst_month_grid.moc"
