// Which timed lyrics line is sung at a position: lines in any order, sorted by time with
// equal times kept in their order; nothing before the first line.
#include "presentation/track/synced_lyrics.h"

#include <QTest>

using namespace orvane;

namespace {

// "1000:text" per line, in the order given.
QList<LyricLine> linesOf(const QStringList &specs) {
    QList<LyricLine> out;
    for (const QString &spec : specs) {
        LyricLine line;
        // The time is the part before the first colon. toLongLong() gives 0 for text that is not a
        // number, so a mistyped spec would turn into a line at 0 ms instead of failing here.
        line.timestampMs = spec.section(':', 0, 0).toLongLong();
        // Takes the rest after the first colon, so a text may hold colons of its own.
        line.text = spec.section(':', 1);
        out.append(line);
    }
    return out;
}

} // namespace

// The table test goes through the two static steps, sorting and then looking up; the last test
// goes through the widget itself.
class TestSyncedLyrics : public QObject {
    Q_OBJECT

private slots:
    void lineAtPosition_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("index");    // in the sorted lines; -1: none
        QTest::addColumn<QString>("text"); // of that line

        // Line a is sung from 1000 up to and including 1999, and b takes over at exactly 2000. The
        // rows probe both sides of these edges.
        const QStringList two{"1000:a", "2000:b"};
        QTest::newRow("no lines") << QStringList{} << qint64(0) << -1 << "";
        QTest::newRow("before the first line") << two << qint64(999) << -1 << "";
        QTest::newRow("a negative position") << two << qint64(-1) << -1 << "";
        QTest::newRow("at the first line") << two << qint64(1000) << 0 << "a";
        QTest::newRow("between lines") << two << qint64(1999) << 0 << "a";
        QTest::newRow("at the second line") << two << qint64(2000) << 1 << "b";
        QTest::newRow("long after the last") << two << qint64(3'600'000) << 1 << "b";
        QTest::newRow("a line at zero") << QStringList{"0:a", "500:b"} << qint64(0) << 0 << "a";

        // b1 and b2 sit at indexes 1 and 2 with the same time. The look-up answers 1 from 2000 to
        // 2999 and then jumps to 3, so index 2 is not reported as current.
        const QStringList together{"1000:a", "2000:b1", "2000:b2", "3000:c"};
        QTest::newRow("equal times: the first of them, at their time")
            << together << qint64(2000) << 1 << "b1";
        QTest::newRow("equal times: the first of them, later")
            << together << qint64(2999) << 1 << "b1";
        QTest::newRow("equal times: after them") << together << qint64(3000) << 3 << "c";
        QTest::newRow("equal times at the start")
            << QStringList{"0:x", "0:y", "900:z"} << qint64(10) << 0 << "x";

        // The index counts in the sorted list a, b, c, not in the given one: 2500 falls after b,
        // which moves from place 2 to place 1.
        QTest::newRow("unsorted") << QStringList{"3000:c", "1000:a", "2000:b"} << qint64(2500) << 1
                                  << "b";
        QTest::newRow("unsorted, before all")
            << QStringList{"3000:c", "1000:a"} << qint64(900) << -1 << "";
        // Sorted, this is a, x, y. Only a stable sort promises x before y; with the two swapped,
        // index 1 would carry the text y.
        QTest::newRow("unsorted with equal times keeps their order")
            << QStringList{"2000:x", "1000:a", "2000:y"} << qint64(2000) << 1 << "x";
    }

    void lineAtPosition() {
        QFETCH(QStringList, lines);
        QFETCH(qint64, position);
        QFETCH(int, index);
        QFETCH(QString, text);

        // lineAt() is given a list that is already sorted, so sorting comes first, as a caller of
        // the pair has to do it.
        const QList<LyricLine> sorted = SyncedLyrics::sortedLines(linesOf(lines));
        QCOMPARE(sorted.size(), lines.size());
        // Starts at 1 because each line is compared with the one before it; an empty or
        // single-line list skips the loop. Equal times pass.
        for (qsizetype i = 1; i < sorted.size(); ++i)
            QVERIFY(sorted.at(i - 1).timestampMs <= sorted.at(i).timestampMs);
        const int at = SyncedLyrics::lineAt(sorted, position);
        QCOMPARE(at, index);
        // The check for -1 keeps at() from being called with a negative index. QString() compares
        // equal to the empty text in the rows.
        QCOMPARE(at < 0 ? QString() : sorted.at(at).text, text);
    }

    // The view sorts by itself: the lines go in unsorted, and the two at 1000 ms come out in the
    // order given, ahead of the one at 2000.
    void viewListsSortedTextsAndFollowsNothingWithoutAPlayer() {
        TrackDetail detail;
        detail.id = QStringLiteral("t1");
        detail.lyricLines = linesOf({"2000:second", "1000:first", "1000:first too"});
        SyncedLyrics view;
        view.setTrack(QVariant::fromValue(detail));
        QCOMPARE(view.lines(), (QStringList{"first", "first too", "second"}));
        QVERIFY(!view.following());
        QCOMPARE(view.currentLine(), -1);
        view.seekToLine(0); // nothing to seek
        QCOMPARE(view.currentLine(), -1);
    }
};

QTEST_GUILESS_MAIN(TestSyncedLyrics)
#include "tst_synced_lyrics.moc"
