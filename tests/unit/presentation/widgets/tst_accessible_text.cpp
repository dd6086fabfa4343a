// What a screen reader says for a track, the seek slider and the volume.
#include "presentation/widgets/accessible_text.h"

#include <QTest>

using namespace orvane;

namespace {

// An empty artist or band leaves that field of the Track untouched, which is how the rows reach
// the band and the fallback wording. The length is given in whole seconds.
Track track(const QString &title, int seconds, const QString &artist = {},
            const QString &band = {}) {
    Track t;
    t.id = QStringLiteral("7");
    t.title = title;
    t.duration = std::chrono::seconds(seconds);
    if (!artist.isEmpty()) {
        ArtistSummary a;
        a.id = QStringLiteral("1");
        a.name = artist;
        t.artist = a;
    }
    if (!band.isEmpty()) {
        BandSummary b;
        b.id = QStringLiteral("2");
        b.name = band;
        t.band = b;
    }
    return t;
}

} // namespace

class TestAccessibleText : public QObject {
    Q_OBJECT

private slots:
    // Milliseconds go in and whole seconds are shown, with the hour part only from 3600 seconds
    // on.
    void clock_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0:00";
        // 83,400 ms is 83 whole seconds, so 1 minute 23; the spare 400 ms are dropped.
        QTest::newRow("seconds padded, minutes not") << qint64(83'400) << "1:23";
        QTest::newRow("under an hour") << qint64(3'599'000) << "59:59";
        // 3725 s is 1 hour, 2 minutes and 5 seconds. Once hours are shown the minutes are padded
        // too, hence 02 and not 2.
        QTest::newRow("hours") << qint64(3'725'000) << "1:02:05";
        QTest::newRow("negative counts as zero") << qint64(-4000) << "0:00";
    }
    void clock() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(AccessibleText::clock(ms), text);
    }

    // The parts come in a fixed order: title, who made it, length, liked. A part that does not
    // apply goes together with its comma.
    void trackSentence_data() {
        QTest::addColumn<Track>("track");
        QTest::addColumn<bool>("liked");
        QTest::addColumn<QString>("text");
        QTest::newRow("artist, length") << track("Midnight River", 185, "Nova Lights") << false
                                        << "Midnight River, Nova Lights, 3:05";
        QTest::newRow("liked") << track("Midnight River", 185, "Nova Lights") << true
                               << "Midnight River, Nova Lights, 3:05, liked";
        QTest::newRow("band when no artist")
            << track("Echo", 61, {}, "The Tides") << false << "Echo, The Tides, 1:01";
        QTest::newRow("neither: the fallback")
            << track("Echo", 61) << false << "Echo, Unknown artist, 1:01";
        // A duration of 0 stands for an unknown length, so the sentence ends after the artist and
        // does not say 0:00.
        QTest::newRow("unknown length left out")
            << track("Echo", 0, "Nova Lights") << false << "Echo, Nova Lights";
        // A title made only of spaces counts as missing, so testing for an empty string would not
        // be enough.
        QTest::newRow("blank title")
            << track("  ", 61, "Nova Lights") << false << "Untitled, Nova Lights, 1:01";
    }
    void trackSentence() {
        // The fetched variable hides the helper function of the same name in this body; the call
        // below is qualified and still reaches AccessibleText.
        QFETCH(Track, track);
        QFETCH(bool, liked);
        QFETCH(QString, text);
        QCOMPARE(AccessibleText::track(track, liked), text);
    }

    void translatedFallbackIsUsed() {
        QCOMPARE(AccessibleText::track(track("Echo", 61), false, QStringLiteral("Неизвестно")),
                 QString("Echo, Неизвестно, 1:01"));
    }

    // An unreleased track says when it comes out, not who made it.
    void unreleasedTrackSaysItsReleaseDay() {
        Track t = track("Soon", 120, "Nova Lights");
        // track() takes no "now" here, so the date is set relative to the real clock; a fixed date
        // would count as released once it had passed.
        t.releaseDate = QDateTime::currentDateTime().addDays(30);
        const QString text = AccessibleText::track(t, false);
        // Only the start is compared, because the day that follows changes with the day of the
        // run.
        QVERIFY2(text.startsWith("Soon, Releases "), qPrintable(text));
        QVERIFY(!text.contains("Nova Lights"));
        // The length is still said after the release day: 120 s gives 2:00.
        QVERIFY(text.endsWith(", 2:00"));
    }

    // A known duration adds "of" and the total; a duration of 0 leaves the position alone.
    void position_data() {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("text");
        QTest::newRow("within") << qint64(83'000) << qint64(185'000) << "1:23 of 3:05";
        QTest::newRow("unknown length") << qint64(83'000) << qint64(0) << "1:23";
        // The position is held to the duration: 190 s in a track of 185 s reads 3:05, not 3:10.
        QTest::newRow("past the end") << qint64(190'000) << qint64(185'000) << "3:05 of 3:05";
    }
    void position() {
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(QString, text);
        QCOMPARE(AccessibleText::position(position, duration), text);
    }

    void percent_data() {
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("seventy") << 0.7 << "70 %";
        // 0.456 is 45.6 percent and goes to the nearest whole number; cutting off would give 45.
        QTest::newRow("rounded") << 0.456 << "46 %";
        QTest::newRow("silent") << 0.0 << "0 %";
        QTest::newRow("full") << 1.0 << "100 %";
        QTest::newRow("above one is full") << 1.3 << "100 %";
        QTest::newRow("below zero is silent") << -0.2 << "0 %";
        // NaN compares false with both bounds, so what a plain clamp makes of it depends on how it
        // is written. This row pins the answer to silence.
        QTest::newRow("not a number is silent") << qQNaN() << "0 %";
    }
    void percent() {
        QFETCH(double, level);
        QFETCH(QString, text);
        QCOMPARE(AccessibleText::percent(level), text);
    }
};

QTEST_MAIN(TestAccessibleText)
#include "tst_accessible_text.moc"
