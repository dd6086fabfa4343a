// The search page's rules: the 350 ms debounce of the field, the initial tab and the grid
// columns.
#include "presentation/search/search_state.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;

// Checks how typed text becomes the applied query, and the rules that choose a tab and a column
// count. An edit goes into SearchDebouncer, which holds it for the interval and then passes it to
// the SearchState it was given. The slots watch the state's signal and value while the event loop
// runs. Each debouncer is declared after its state, so it is destroyed first.
class TestSearchRules : public QObject {
    Q_OBJECT

private slots:
    void debounceWaits350ms() {
        SearchState state;
        SearchDebouncer d;
        d.setState(&state);
        QCOMPARE(d.interval(), 350);
        QSignalSpy applied(&state, &SearchState::appliedQueryChanged);
        d.textEdited("r");
        // Not at once: the text waits for the interval.
        QVERIFY(d.pending());
        QCOMPARE(applied.count(), 0);
        QCOMPARE(state.appliedQuery(), QString());
        // The macro keeps the event loop running, which the wait needs to end, and returns as soon
        // as the count matches; 2000 ms is only the upper limit.
        QTRY_COMPARE_WITH_TIMEOUT(applied.count(), 1, 2000);
        QCOMPARE(state.appliedQuery(), QString("r"));
        QVERIFY(!d.pending());
    }

    void quickKeysApplyOnlyTheLastText() {
        SearchState state;
        SearchDebouncer d;
        d.setState(&state);
        // Long enough for the three edits to fall within one wait, and shorter than the default to
        // keep the test quick.
        d.setInterval(120);
        QSignalSpy applied(&state, &SearchState::appliedQueryChanged);
        d.textEdited("r");
        d.textEdited("ro");
        d.textEdited("roc");
        QVERIFY(d.pending());
        QCOMPARE(applied.count(), 0);
        // Each edit replaces the text before it: "r" and "ro" never reach the state, and one
        // change carries "roc".
        QTRY_COMPARE_WITH_TIMEOUT(applied.count(), 1, 2000);
        QCOMPARE(state.appliedQuery(), QString("roc"));
        // Nothing more is waiting to be applied.
        QVERIFY(!d.pending());
        QCOMPARE(applied.count(), 1);
    }

    void textIsAppliedAsTypedButSpacesAloneAreIdle() {
        SearchState state;
        SearchDebouncer d;
        d.setState(&state);
        d.setInterval(10);
        d.textEdited("   ");
        QTRY_COMPARE(state.appliedQuery(), QString("   "));
        // The three spaces are stored untrimmed, yet the state counts as idle; the trimming is
        // only for that decision.
        QVERIFY(state.idle());
        d.textEdited(" rock ");
        QTRY_COMPARE(state.appliedQuery(), QString(" rock "));
        QVERIFY(!state.idle());
    }

    void clearingAppliesEmptyAtOnceAndDropsThePendingText() {
        SearchState state;
        state.setAppliedQuery("old");
        SearchDebouncer d;
        d.setState(&state);
        d.setInterval(50);
        d.textEdited("new");
        // Checked right after the call with no event loop between, so clearing can't depend on the
        // 50 ms wait.
        d.clear();
        QCOMPARE(state.appliedQuery(), QString());
        // Nothing is left waiting that could apply "new" later.
        QVERIFY(!d.pending());
    }

    void closingThePageLosesAPendingEdit() {
        SearchState state;
        state.setAppliedQuery("kept");
        {
            // The inner scope destroys the debouncer while "lost" is still waiting, and the state
            // outlives it.
            SearchDebouncer d;
            d.setState(&state);
            d.setInterval(50);
            d.textEdited("lost");
            QVERIFY(d.pending());
        } // its wait goes with it
        QCoreApplication::sendPostedEvents();
        QCOMPARE(state.appliedQuery(), QString("kept"));
    }

    void initialTab_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("none") << "" << 0;
        // Trimmed and compared without case, the name matches "playlists" at index 5.
        QTest::newRow("any case, outer spaces") << "  PLAYLISTS " << 5;
        QTest::newRow("songs") << "songs" << 1;
        QTest::newRow("bands") << "Bands" << 4;
        // An unknown name falls back to 0, the same index as "all" and as an empty name.
        QTest::newRow("unknown") << "videos" << 0;
        QTest::newRow("all") << "ALL" << 0;
    }
    void initialTab() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(SearchRules::initialTabIndex(name), index);
    }

    void artistColumns_data() {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("mobile") << true << 500.0 << 2;
        QTest::newRow("wide") << false << 1280.0 << 5;
        // The limits belong to the smaller count: 1200 still gives 4 columns and 900 still 3.
        QTest::newRow("exactly 1200") << false << 1200.0 << 4;
        QTest::newRow("medium") << false << 1000.0 << 4;
        QTest::newRow("exactly 900") << false << 900.0 << 3;
        QTest::newRow("narrow") << false << 700.0 << 3;
    }
    void artistColumns() {
        QFETCH(bool, mobile);
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(SearchRules::artistColumns(mobile, width), columns);
        // The section limit depends on the mobile flag alone, so it is checked along with every
        // row.
        QCOMPARE(SearchRules::sectionLimit(mobile), mobile ? 4 : 6);
    }
};

QTEST_GUILESS_MAIN(TestSearchRules)
#include "tst_search_rules.moc"
