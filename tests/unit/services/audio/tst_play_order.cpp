// The play order without an audio engine: what comes next and before under shuffle and the loop
// modes, where added entries land, how removals renumber the shuffle order, and which orders
// are accepted from outside (the session file).
#include "services/audio/play_order.h"

#include <QTest>
#include <algorithm>

using namespace orvane;
using LoopMode = PlayOrder::LoopMode;

namespace {

// Compares a sorted copy with 0, 1, 2 and so on. {0, 1, 1, 3} fails at i = 2, where 1 is found.
// value() gives -1 past the end, so a short list fails without reading outside it, and the size
// check at the end catches one that is too long.
bool isPermutation(const QList<int> &order, int n) {
    QList<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i)
        if (sorted.value(i, -1) != i)
            return false;
    return sorted.size() == n;
}

} // namespace

class TestPlayOrder : public QObject {
    Q_OBJECT

private slots:
    void newOrdersStartAtTheCurrentEntry_data();
    void newOrdersStartAtTheCurrentEntry();
    void neighbours_data();
    void neighbours();
    void addedEntriesComeAfterWhatHasPlayed();
    void removalRenumbers_data();
    void removalRenumbers();
    void shuffleOrderFromOutside_data();
    void shuffleOrderFromOutside();
    void modesReportWhetherTheyChanged();
};

// A current of -1 means no entry plays. The last row also has no entries, so there is no first one
// to look at.
void TestPlayOrder::newOrdersStartAtTheCurrentEntry_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::newRow("first") << 6 << 0;
    QTest::newRow("middle") << 6 << 3;
    QTest::newRow("last") << 6 << 5;
    QTest::newRow("one entry") << 1 << 0;
    QTest::newRow("no current entry") << 5 << -1;
    QTest::newRow("empty") << 0 << -1;
}

void TestPlayOrder::newOrdersStartAtTheCurrentEntry() {
    QFETCH(int, count);
    QFETCH(int, current);
    // With a single seed the current entry could land in front by chance; twenty seeds make that
    // very unlikely for the six-entry rows.
    for (std::uint_fast32_t seed = 1; seed <= 20; ++seed) {
        PlayOrder order(seed);
        order.reset(count, current);
        QCOMPARE(order.size(), count);
        QVERIFY(isPermutation(order.shuffleOrder(), count));
        // Without a current entry no particular start is promised. The check also keeps
        // constFirst() off the empty list.
        if (current >= 0)
            QCOMPARE(order.shuffleOrder().constFirst(), current);
        // Shuffling again follows the same rule as reset(): still a permutation, still led by the
        // current entry.
        order.reshuffle(current);
        QVERIFY(isPermutation(order.shuffleOrder(), count));
        if (current >= 0)
            QCOMPARE(order.shuffleOrder().constFirst(), current);
        // Shuffle off: the sequence itself, whatever the shuffle order.
        QList<int> identity;
        for (int i = 0; i < count; ++i)
            identity.append(i);
        // playOrder() follows the shuffle order only while shuffle is on, and a new PlayOrder has
        // it off.
        QCOMPARE(order.playOrder(), identity);
    }
}

// Neighbours are found by place in the play order, not by entry number. -1 means there is none.
void TestPlayOrder::neighbours_data() {
    QTest::addColumn<bool>("shuffle"); // with the shuffle order 2, 0, 3, 1
    QTest::addColumn<LoopMode>("loop");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("follower"); // what plays when `current` ends by itself

    QTest::newRow("in order, middle") << false << LoopMode::Off << 1 << 2 << 0 << 2;
    QTest::newRow("in order, first") << false << LoopMode::Off << 0 << 1 << -1 << 1;
    QTest::newRow("in order, last") << false << LoopMode::Off << 3 << -1 << 2 << -1;
    QTest::newRow("in order, loop all, last") << false << LoopMode::All << 3 << 0 << 2 << 0;
    QTest::newRow("in order, loop all, first") << false << LoopMode::All << 0 << 1 << 3 << 1;
    // Looping one entry affects only the follower: entry 3 repeats when it ends by itself, while a
    // step forward finds the end of the sequence, as with the loop off.
    QTest::newRow("in order, loop one") << false << LoopMode::One << 3 << -1 << 2 << 3;
    // Entry 0 has place 1 in 2, 0, 3, 1, so 2 is before it and 3 after it.
    QTest::newRow("shuffled, middle") << true << LoopMode::Off << 0 << 3 << 2 << 3;
    QTest::newRow("shuffled, first") << true << LoopMode::Off << 2 << 0 << -1 << 0;
    QTest::newRow("shuffled, last") << true << LoopMode::Off << 1 << -1 << 3 << -1;
    // Entry 1 has the last place, so going on wraps to the first place, which holds entry 2 and
    // not entry 0.
    QTest::newRow("shuffled, loop all, last") << true << LoopMode::All << 1 << 2 << 3 << 2;
    QTest::newRow("shuffled, loop all, first") << true << LoopMode::All << 2 << 0 << 1 << 0;
    QTest::newRow("shuffled, loop one") << true << LoopMode::One << 1 << -1 << 3 << 1;
    // Looping does not invent a start: without a current entry there is no neighbour, even though
    // the order could wrap.
    QTest::newRow("no current entry") << false << LoopMode::All << -1 << -1 << -1 << -1;
    // With four entries the last valid number is 3, so 4 is one too many and is answered like no
    // entry at all.
    QTest::newRow("outside the sequence") << true << LoopMode::All << 4 << -1 << -1 << -1;
}

void TestPlayOrder::neighbours() {
    QFETCH(bool, shuffle);
    QFETCH(LoopMode, loop);
    QFETCH(int, current);
    QFETCH(int, next);
    QFETCH(int, previous);
    QFETCH(int, follower);

    PlayOrder order;
    // The size has to be set first, since an order of another length is refused. The order that
    // reset() made is then replaced, so the rows do not depend on chance.
    order.reset(4, 0);
    QVERIFY(order.setShuffleOrder({2, 0, 3, 1}));
    order.setShuffleEnabled(shuffle);
    order.setLoopMode(loop);
    QCOMPARE(order.neighbour(current, 1), next);
    QCOMPARE(order.neighbour(current, -1), previous);
    QCOMPARE(order.follower(current), follower);
    const QList<int> played = shuffle ? QList<int>{2, 0, 3, 1} : QList<int>{0, 1, 2, 3};
    QCOMPARE(order.playOrder(), played);
}

void TestPlayOrder::addedEntriesComeAfterWhatHasPlayed() {
    // Entries 3 and 1 have played, 0 plays now: 4, 5 and 6 land somewhere after 0, and the
    // entries already queued keep their order.
    for (std::uint_fast32_t seed = 1; seed <= 50; ++seed) {
        PlayOrder order(seed);
        // Four entries exist, 0 to 3, so the three appended ones are numbered 4, 5 and 6; the
        // second argument of append() is the entry that plays now.
        order.reset(4, 0);
        QVERIFY(order.setShuffleOrder({3, 1, 0, 2}));
        order.append(3, 0);
        const QList<int> after = order.shuffleOrder();
        QVERIFY2(isPermutation(after, 7), qPrintable(QString::number(seed)));
        // The part up to and including the current entry must not move, or going back would lead
        // to something that was not heard.
        QCOMPARE(after.mid(0, 3), (QList<int>{3, 1, 0}));
        QList<int> kept = after;
        // Taking the new entries out leaves the old ones. Entry 2 was still waiting, so new
        // entries may stand on either side of it.
        kept.removeIf([](int i) { return i >= 4; });
        QCOMPARE(kept, (QList<int>{3, 1, 0, 2}));
    }
    // Nothing playing: anywhere.
    PlayOrder order;
    // A new PlayOrder is empty, so append() also has to work as the first filling, with no reset()
    // before it.
    order.append(3, -1);
    QVERIFY(isPermutation(order.shuffleOrder(), 3));
}

// Removing drops the entry from the shuffle order and lowers each higher number by one, as the
// entries behind it move up.
void TestPlayOrder::removalRenumbers_data() {
    QTest::addColumn<int>("remove");
    QTest::addColumn<QList<int>>("shuffle"); // after removing from 2, 0, 3, 1
    // Without 0 the order is 2, 3, 1, and each number is above 0, so it becomes 1, 2, 0.
    QTest::newRow("the first of the sequence") << 0 << QList<int>{1, 2, 0};
    // Without 2 the order is 0, 3, 1; only 3 is above it and becomes 2.
    QTest::newRow("in the middle") << 2 << QList<int>{0, 2, 1};
    // No number is above 3, so the rest stays as it was.
    QTest::newRow("the last of the sequence") << 3 << QList<int>{2, 0, 1};
    QTest::newRow("outside: nothing") << 4 << QList<int>{2, 0, 3, 1};
}

void TestPlayOrder::removalRenumbers() {
    QFETCH(int, remove);
    QFETCH(QList<int>, shuffle);
    PlayOrder order;
    order.reset(4, 0);
    QVERIFY(order.setShuffleOrder({2, 0, 3, 1}));
    order.remove(remove);
    QCOMPARE(order.shuffleOrder(), shuffle);
    QCOMPARE(order.size(), shuffle.size());
}

// An order is accepted only if it holds each number from 0 to 3 once.
void TestPlayOrder::shuffleOrderFromOutside_data() {
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a permutation") << QList<int>{3, 1, 0, 2} << true;
    QTest::newRow("the sequence itself") << QList<int>{0, 1, 2, 3} << true;
    QTest::newRow("too short") << QList<int>{0, 1, 2} << false;
    QTest::newRow("too long") << QList<int>{0, 1, 2, 3, 4} << false;
    QTest::newRow("a repeat") << QList<int>{0, 1, 1, 3} << false;
    // Has the right length and no repeat, so only a check of the range can refuse it.
    QTest::newRow("outside the sequence") << QList<int>{0, 1, 2, 4} << false;
    QTest::newRow("negative") << QList<int>{0, -1, 2, 3} << false;
}

void TestPlayOrder::shuffleOrderFromOutside() {
    QFETCH(QList<int>, order);
    QFETCH(bool, accepted);
    PlayOrder play(3);
    play.reset(4, 2);
    // Kept to show that a refused order changes nothing: the shuffle order made by reset() must
    // still be there afterwards.
    const QList<int> before = play.shuffleOrder();
    QCOMPARE(play.setShuffleOrder(order), accepted);
    QCOMPARE(play.shuffleOrder(), accepted ? order : before);
}

// The setters return whether the value changed, not the value itself, so setting what is already
// set gives false, as on the new object, which starts with shuffle off and no loop.
void TestPlayOrder::modesReportWhetherTheyChanged() {
    PlayOrder order;
    QVERIFY(!order.shuffleEnabled());
    QCOMPARE(order.loopMode(), LoopMode::Off);
    QVERIFY(!order.setShuffleEnabled(false));
    QVERIFY(order.setShuffleEnabled(true));
    QVERIFY(!order.setShuffleEnabled(true));
    QVERIFY(order.shuffleEnabled());
    QVERIFY(!order.setLoopMode(LoopMode::Off));
    QVERIFY(order.setLoopMode(LoopMode::One));
    QVERIFY(!order.setLoopMode(LoopMode::One));
    QCOMPARE(order.loopMode(), LoopMode::One);
}

// No application object is created, as the play order needs neither an event loop nor a timer.
QTEST_APPLESS_MAIN(TestPlayOrder)
#include "tst_play_order.moc"
