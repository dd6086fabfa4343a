// The shell's Back/Forward history, driven through the real router.
#include "app/routes/app_router.h"
#include "presentation/shell/navigation_history.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;

namespace {

// The history records a location after the current event; let that happen.
void settle() {
    QCoreApplication::processEvents();
}

// Settles after each move, so that every location is recorded on its own before the next one
// replaces it.
void visit(AppRouter &router, const QString &location) {
    router.go(location);
    settle();
}

} // namespace

// Follows the loop between router and history: a move in the router is recorded by the history one
// event later, and Back and Forward move the router in turn without being recorded as new visits.
// The slots therefore settle after each step before they look at the entries. Routers are declared
// before the history that listens to them, so they outlive it.
class TestNavigationHistory : public QObject {
    Q_OBJECT

private slots:
    void startsEmpty() {
        NavigationHistory history;
        QVERIFY(history.history().isEmpty());
        // -1 means no entry; once something is recorded the index points into the list.
        QCOMPARE(history.historyIndex(), -1);
        QVERIFY(!history.lastLocation());
        QVERIFY(!history.canGoBack());
        QVERIFY(!history.canGoForward());
    }

    void recordsTheCurrentLocationWhenAttached() {
        AppRouter router;
        router.go("/");
        NavigationHistory history;
        // The router moved to "/" before the history was attached, so no change will announce it;
        // attaching has to pick up the current location itself.
        history.setRouter(&router);
        QVERIFY(history.history().isEmpty()); // recorded after the current event
        settle();
        QCOMPARE(history.history(), QStringList{"/"});
        QCOMPARE(history.historyIndex(), 0);
        // With one entry both buttons are disabled.
        QVERIFY(!history.canGoBack());
        QVERIFY(!history.canGoForward());
    }

    void threeVisitsThenBackAndForward() {
        AppRouter router;
        router.go("/");
        NavigationHistory history;
        history.setRouter(&router);
        settle();
        visit(router, "/search");
        visit(router, "/library");
        QCOMPARE(history.history(), (QStringList{"/", "/search", "/library"}));
        QCOMPARE(history.historyIndex(), 2);
        QVERIFY(history.canGoBack());
        QVERIFY(!history.canGoForward()); // at the last entry

        // Back moves the router, and the router's change then comes round to the history, which
        // must take it as a step within the list and not as a visit.
        history.back();
        settle();
        QCOMPARE(router.location(), QString("/search"));
        QCOMPARE(history.historyIndex(), 1);
        QCOMPARE(history.history().size(), 3); // Back adds nothing
        QVERIFY(history.canGoBack());
        QVERIFY(history.canGoForward());

        history.forward();
        settle();
        QCOMPARE(router.location(), QString("/library"));
        QCOMPARE(history.historyIndex(), 2);
        QCOMPARE(history.history().size(), 3);

        // Two steps lead from index 2 to 0. Settling between them lets the first finish before the
        // second starts.
        history.back();
        settle();
        history.back();
        settle();
        QCOMPARE(router.location(), QString("/"));
        QCOMPARE(history.historyIndex(), 0);
        QVERIFY(!history.canGoBack()); // at the first entry
        QVERIFY(history.canGoForward());
        history.back(); // nothing before the first entry
        settle();
        QCOMPARE(router.location(), QString("/"));
        QCOMPARE(history.historyIndex(), 0);
    }

    void aNewVisitAfterBackDropsTheForwardEntries() {
        AppRouter router;
        router.go("/");
        NavigationHistory history;
        history.setRouter(&router);
        settle();
        visit(router, "/search");
        visit(router, "/library");
        // Back leaves the index at 1, on "/search". The next visit cuts off "/library" behind it
        // and appends "/recent", so the index is 2 again.
        history.back();
        settle();
        visit(router, "/recent");
        QCOMPARE(history.history(), (QStringList{"/", "/search", "/recent"}));
        QCOMPARE(history.historyIndex(), 2);
        QVERIFY(!history.canGoForward());
    }

    void revisitingTheCurrentLocationAddsNothing() {
        AppRouter router;
        router.go("/");
        NavigationHistory history;
        history.setRouter(&router);
        settle();
        visit(router, "/library");
        // Attached after the setup, so the count of 0 below covers only the repeated visits.
        QSignalSpy changed(&history, &NavigationHistory::historyChanged);
        visit(router, "/library");
        // Even a change notification for the same location is ignored.
        history._handleRouteChange();
        settle();
        // Calls the recording step directly, without the wait, to show that it also refuses the
        // entry it already stands on.
        history._updateHistory("/library");
        QCOMPARE(history.history(), (QStringList{"/", "/library"}));
        QCOMPARE(changed.count(), 0);
    }

    void queryTextMakesADifferentLocation() {
        AppRouter router;
        router.go("/search");
        NavigationHistory history;
        history.setRouter(&router);
        settle();
        visit(router, "/search?tab=artists");
        visit(router, "/search?tab=albums");
        // The whole location is compared, query included, so switching tabs on one page gives Back
        // something to return to.
        QCOMPARE(history.history(),
                 (QStringList{"/search", "/search?tab=artists", "/search?tab=albums"}));
    }

    void aReplacedRouterIsNoLongerHeard() {
        AppRouter first;
        first.go("/");
        AppRouter second;
        second.go("/library");
        NavigationHistory history;
        history.setRouter(&first);
        settle();
        // The second router's current location is added to the same list; entries from the first
        // one stay.
        history.setRouter(&second);
        settle();
        first.go("/search");
        settle();
        // "/search" is missing because the first router moved only after it had been replaced.
        QCOMPARE(history.history(), (QStringList{"/", "/library"}));
    }

    void aPendingUpdateDiesWithTheHistory() {
        AppRouter router;
        router.go("/");
        // On the heap, so that it can be destroyed at a chosen moment, between attaching and
        // settling.
        auto *history = new NavigationHistory;
        history->setRouter(&router);
        delete history; // the shell went away before the frame was drawn
        settle();
        // Besides the waiting update, the connection to the router must be gone too: this move may
        // not reach the deleted object.
        router.go("/search");
        settle();
    }
};

QTEST_MAIN(TestNavigationHistory)
#include "tst_navigation_history.moc"
