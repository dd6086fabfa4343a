// The home page's rules: the continue-listening merge, the artist grid's filter and the hero
// carousel's slide index and timer.
#include "presentation/home/hero_carousel_controller.h"
#include "presentation/home/home_rules.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;

namespace {

// Checks which tracks and artists the home page lists and how its carousel moves. The list rules
// get the current time as an argument, so the tests pass this fixed moment and date their tracks
// around it, which keeps results independent of the clock. The carousel controller asks for a
// slide through animateTo or jumpTo and learns through pageChanged which one was reached. Each
// carousel test makes its own controller and watches those signals, calling tick directly where
// waiting for the timer is not needed.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0));

// The id doubles as the title, and without a second argument the track has no release date, which
// counts as released.
RecentlyPlayedEntry played(const QString &id, std::optional<QDateTime> release = std::nullopt) {
    RecentlyPlayedEntry e;
    e.track.id = id;
    e.track.title = id;
    e.track.releaseDate = release;
    return e;
}

QStringList ids(const QList<Track> &tracks) {
    QStringList out;
    for (const Track &t : tracks)
        out.append(t.id);
    return out;
}

} // namespace

class TestHomeRules : public QObject {
    Q_OBJECT

private slots:
    void continueListening_data() {
        QTest::addColumn<QList<RecentlyPlayedEntry>>("history");
        QTest::addColumn<QStringList>("expected");
        const auto future = std::optional<QDateTime>(kNow.addDays(2));
        const auto past = std::optional<QDateTime>(kNow.addDays(-2));
        // The second A is dropped as a repeat, and E is cut as the fifth different track.
        QTest::newRow("repeats keep their newest place, four at most")
            << QList{played("A"), played("B"), played("A"), played("C"), played("D"), played("E")}
            << QStringList{"A", "B", "C", "D"};
        // F takes none of the four places: if it were counted before being skipped, D would be
        // missing.
        QTest::newRow("a future entry is skipped and does not count")
            << QList{played("A"), played("F", future), played("B"),
                     played("C"), played("D"),         played("E")}
            << QStringList{"A", "B", "C", "D"};
        QTest::newRow("a dated past entry is kept")
            << QList{played("A", past), played("B")} << QStringList{"A", "B"};
        QTest::newRow("fewer than four distinct")
            << QList{played("A"), played("A"), played("A")} << QStringList{"A"};
        QTest::newRow("empty history") << QList<RecentlyPlayedEntry>{} << QStringList{};
    }
    void continueListening() {
        QFETCH(QList<RecentlyPlayedEntry>, history);
        QFETCH(QStringList, expected);
        QCOMPARE(ids(HomeRules::continueListening(history, kNow)), expected);
    }

    void soloArtistsSkipGroupsEvenWhenShort() {
        QList<ArtistSummary> artists;
        for (int i = 0; i < 10; ++i)
            artists.append(ArtistSummary{.id = QString::number(i), .isGroup = i % 3 == 0});
        // Ten artists less four groups leave six, fewer than the limit of 8. The gap must not be
        // filled up with groups.
        const QList<ArtistSummary> solo = HomeRules::soloArtists(artists, 8);
        QCOMPARE(solo.size(), 6); // 0, 3, 6 and 9 are groups
        for (const ArtistSummary &a : solo)
            QVERIFY(!a.isGroup);
        QCOMPARE(HomeRules::soloArtists(artists, 2).size(), 2);
    }

    void releasedOnlyKeepsUndatedAndPast() {
        Track undated, past, future;
        undated.id = "u";
        past.id = "p";
        // One second on either side of the fixed time shows that the comparison uses the full time
        // and not just the day. The future track stands between the other two, so the result also
        // shows that order is kept.
        past.releaseDate = kNow.addSecs(-1);
        future.id = "f";
        future.releaseDate = kNow.addSecs(1);
        QCOMPARE(ids(HomeRules::releasedOnly({undated, future, past}, kNow)),
                 QStringList({"u", "p"}));
    }

    // --- hero carousel ---

    void oneSlideRunsNoTimer() {
        HeroCarouselController c;
        c.setSlideCount(1);
        QVERIFY(!c.timerRunning());
        QSignalSpy animate(&c, &HeroCarouselController::animateTo);
        // Even a tick called by hand must not animate when there is no second slide to go to.
        c.tick();
        QCOMPARE(animate.count(), 0);
        c.setSlideCount(0);
        QVERIFY(!c.timerRunning());
    }

    void advancesEveryIntervalAndWraps() {
        HeroCarouselController c;
        // The defaults have to be read before setInterval replaces the first of them.
        QCOMPARE(c.interval(), 7000);
        QCOMPARE(c.animationDuration(), 420);
        // A short interval lets five advances fit well within the 2000 ms limit below.
        c.setInterval(40);
        c.setSlideCount(5);
        QVERIFY(c.timerRunning());
        QSignalSpy animate(&c, &HeroCarouselController::animateTo);
        // The view reports each page it reaches.
        connect(&c, &HeroCarouselController::animateTo, &c, &HeroCarouselController::pageChanged);
        // Waiting runs the event loop, which the timer needs. The connection above matters too:
        // without a reported page the index would stay at 0 and each target would be 1.
        QTRY_VERIFY_WITH_TIMEOUT(animate.count() >= 5, 2000);
        QList<int> targets;
        for (const auto &args : animate)
            targets.append(args.at(0).toInt());
        // More than five advances may have arrived by now, so just the first five are compared.
        // The fifth goes from slide 4 back to 0.
        QCOMPARE(targets.mid(0, 5), QList<int>({1, 2, 3, 4, 0}));
    }

    void swipeMovesTheIndexWithoutRestartingTheTimer() {
        HeroCarouselController c;
        c.setSlideCount(3);
        // The spy is attached after the timer has started, so a count of 0 means that the swipe
        // neither stopped nor started it.
        QSignalSpy running(&c, &HeroCarouselController::timerRunningChanged);
        c.pageChanged(2);
        QCOMPARE(c.currentIndex(), 2);
        QCOMPARE(running.count(), 0);
        QSignalSpy animate(&c, &HeroCarouselController::animateTo);
        c.tick();
        QCOMPARE(animate.takeFirst().at(0).toInt(), 0); // the last wraps to the first
        c.pageChanged(7);                               // out of range: ignored
        // Still 2 and not 0, although the tick asked for slide 0: a request does not move the
        // index, a reported page does.
        QCOMPARE(c.currentIndex(), 2);
    }

    void newLengthReturnsToTheFirstSlideAtOnce() {
        HeroCarouselController c;
        c.setSlideCount(3);
        c.pageChanged(2);
        QSignalSpy jump(&c, &HeroCarouselController::jumpTo);
        // Index 2 would be valid among five slides too, yet a new length goes back to 0, and by a
        // jump rather than an animation.
        c.setSlideCount(5);
        QCOMPARE(c.currentIndex(), 0);
        QCOMPARE(jump.count(), 1);
        QCOMPARE(jump.at(0).at(0).toInt(), 0);
        QVERIFY(c.timerRunning());
        // The same length again changes nothing.
        c.pageChanged(1);
        // The index was moved to 1 first, so an unwanted reset would be visible here.
        c.setSlideCount(5);
        QCOMPARE(c.currentIndex(), 1);
        QCOMPARE(jump.count(), 1);
    }

    void leavingTheScreenStopsTheTimer() {
        HeroCarouselController c;
        c.setInterval(20);
        c.setSlideCount(2);
        QVERIFY(c.timerRunning());
        QSignalSpy animate(&c, &HeroCarouselController::animateTo);
        c.setActive(false);
        // Stopped: nothing is left that could turn the slide.
        QVERIFY(!c.timerRunning());
        QCOMPARE(animate.count(), 0);
        // The slide count survives the pause, so becoming active again is enough to restart the
        // timer.
        c.setActive(true);
        QVERIFY(c.timerRunning());
    }
};

// Runs with a core application and no GUI, which still provides the event loop that the timer
// needs.
QTEST_GUILESS_MAIN(TestHomeRules)
#include "tst_home_rules.moc"
