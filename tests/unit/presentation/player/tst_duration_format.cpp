// The player's time texts and progress arithmetic.
#include "presentation/player/duration_format.h"

#include <QTest>

using namespace orvane;

// Checks how DurationFormat turns times into text and into slider figures. One text form takes
// milliseconds and keeps hours inside the minutes, the other takes seconds and splits hours off.
// The slider cases feed the computed maximum and value on into the fraction, as a progress bar
// would need them. Each table slot is run once per row of its _data slot.
class TestDurationFormat : public QObject {
    Q_OBJECT

private slots:
    void clock_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("part of a second is dropped") << qint64(999) << "00:00";
        // 187 whole seconds are 3 * 60 + 7, and both parts get two digits.
        QTest::newRow("minutes and seconds padded") << qint64(187'000) << "03:07";
        // 3725 seconds are 62 * 60 + 5; the label form below shows the same time as 1:02:05.
        QTest::newRow("an hour stays in the minutes") << qint64(3'725'000) << "62:05";
        QTest::newRow("three digits of minutes") << qint64(7'509'000) << "125:09";
        QTest::newRow("negative counts as zero") << qint64(-5000) << "00:00";
    }
    void clock() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(DurationFormat::clock(ms), text);
    }

    void label_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("under an hour") << qint64(187) << "03:07";
        QTest::newRow("just under an hour") << qint64(3599) << "59:59";
        QTest::newRow("one whole hour") << qint64(3600) << "1:00:00";
        QTest::newRow("hours not padded") << qint64(3725) << "1:02:05";
        // 36'061 seconds leave 61 after ten hours, that is one minute and one second, each padded.
        QTest::newRow("many hours") << qint64(36'000 + 61) << "10:01:01";
    }
    void label() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(DurationFormat::label(seconds), text);
    }

    void slider_data() {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        // An unknown duration still gives a range of 0 to 1, never an empty one, and the position
        // of 4000 is ignored.
        QTest::newRow("unknown duration") << qint64(4000) << qint64(0) << 1.0 << 0.0;
        QTest::newRow("within") << qint64(4000) << qint64(10'000) << 10'000.0 << 4000.0;
        QTest::newRow("beyond the end sits at the end")
            << qint64(12'000) << qint64(10'000) << 10'000.0 << 10'000.0;
        QTest::newRow("negative position") << qint64(-10) << qint64(10'000) << 10'000.0 << 0.0;
    }
    void slider() {
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QCOMPARE(DurationFormat::sliderMaximum(duration), maximum);
        QCOMPARE(DurationFormat::sliderValue(position, duration), value);
        // Whatever the row, the filled part must not pass the full width.
        QVERIFY(DurationFormat::fraction(value, maximum) <= 1.0);
    }

    void fraction() {
        QCOMPARE(DurationFormat::fraction(5, 10), 0.5);
        QCOMPARE(DurationFormat::fraction(15, 10), 1.0);
        QCOMPARE(DurationFormat::fraction(-1, 10), 0.0);
        QCOMPARE(DurationFormat::fraction(0.5, 0), 0.5); // maximum 0 counts as 1
        // A negative maximum is treated like 0: the result is 0.5 / 1, not a negative share.
        QCOMPARE(DurationFormat::fraction(0.5, -3), 0.5);
    }
};

QTEST_MAIN(TestDurationFormat)
#include "tst_duration_format.moc"
