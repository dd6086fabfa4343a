// The figures and texts of the library, playlist and history pages.
#include "presentation/library/library_format.h"

#include <QTest>

using namespace orvane;

// Checks the texts and column counts that LibraryFormat derives from plain numbers and dates. The
// duration and column cases are table driven: Qt Test runs the _data slot first, then repeats the
// slot of the same name once per row, and QFETCH picks each value by its column name. The other
// slots call the functions directly with fixed arguments. No state passes from one slot to
// another.
class TestLibraryFormat : public QObject {
    Q_OBJECT

private slots:
    void durationText_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0m";
        QTest::newRow("59 seconds") << 59 << "0m";
        // 45 * 60 + 30 is 2730 seconds; the odd 30 are dropped, not rounded up.
        QTest::newRow("45 minutes") << 45 * 60 + 30 << "45m";
        QTest::newRow("59 minutes 59") << 3599 << "59m";
        QTest::newRow("one hour") << 3600 << "1h 0m";
        QTest::newRow("75 minutes") << 75 * 60 << "1h 15m";
        QTest::newRow("negative") << -5 << "0m";
    }
    void durationText() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(LibraryFormat::durationText(seconds), text);
    }

    void summaryLine() {
        QCOMPARE(LibraryFormat::playlistSummaryLine(0, 0), QString("0 tracks • 0m"));
        // 4500 seconds is 75 minutes, printed in the same form as durationText gives.
        QCOMPARE(LibraryFormat::playlistSummaryLine(12, 4500), QString("12 tracks • 1h 15m"));
    }

    void columns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("playlists");
        QTest::addColumn<int>("artists");
        QTest::newRow("599") << 599.0 << 2 << 2;
        QTest::newRow("600") << 600.0 << 3 << 4;
        QTest::newRow("899") << 899.0 << 3 << 4;
        QTest::newRow("900") << 900.0 << 4 << 4;
        QTest::newRow("1199") << 1199.0 << 4 << 4;
        QTest::newRow("1200") << 1200.0 << 5 << 4;
        // At exactly 1200 playlists already have five columns but artists still four, so the two
        // limits compare differently.
        QTest::newRow("1201") << 1201.0 << 5 << 5;
    }
    void columns() {
        QFETCH(double, width);
        QFETCH(int, playlists);
        QFETCH(int, artists);
        QCOMPARE(LibraryFormat::playlistColumns(width), playlists);
        QCOMPARE(LibraryFormat::artistColumns(width), artists);
    }

    void abbreviatedDate() {
        const QDateTime moment(QDate(2026, 3, 7), QTime(12, 0), Qt::LocalTime);
        QCOMPARE(LibraryFormat::abbreviatedDate(moment,
                                                QLocale(QLocale::English, QLocale::UnitedStates)),
                 QString("Mar 7, 2026"));
        // The spelling of the month is left to the locale data; only the leading day and the year
        // are fixed.
        const QString ru = LibraryFormat::abbreviatedDate(moment, QLocale(QLocale::Russian));
        QVERIFY2(ru.startsWith("7 ") && ru.contains("2026"), qPrintable(ru));
        QVERIFY(LibraryFormat::abbreviatedDate(QDateTime()).isEmpty());
    }
};

QTEST_MAIN(TestLibraryFormat)
#include "tst_library_format.moc"
