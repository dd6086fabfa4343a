// Every route of the table renders its own page in the root view, inside or outside the shell
// as the table says, without a QML warning; unknown paths get the not-found page; the splash
// hands over to "/" after 1600 ms.
#include "app/app_scope.h"
#include "app/routes/app_router.h"
#include "fixtures/qml_harness.h"
#include "fixtures/screen_driver.h"
#include "services/auth/memory_token_store.h"

#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;

namespace {

// Returns null while the host or its page does not exist yet, so callers poll it. The two hosts
// are told apart by name, which means a page loaded on the wrong side of the shell is not found
// and the wait for it times out.
QQuickItem *currentPage(QQuickWindow *window, bool inShell) {
    const char *hostName = inShell ? "shellPageHost" : "standalonePageHost";
    QQuickItem *host = test::firstItemNamed(window->contentItem(), hostName);
    if (!host)
        return nullptr;
    return host->property("currentPage").value<QQuickItem *>();
}

} // namespace

// Each test gets a fresh scope from init() and loads its own window. The harness is a local of the
// test, so it is destroyed on return, before cleanup() resets the scope.
class TestRoutesRender : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScope> scope_;

    void makeScope() {
        scope_ = std::make_unique<AppScope>();
        AppScope::SessionOptions options;
        options.tokenStore = std::make_shared<MemoryTokenStore>();
        options.apiBaseUrl = QUrl("http://127.0.0.1:9"); // nothing answers
        // Given to the scope before any test calls loadMain(), so the views start with the empty
        // in-memory store and the unanswering address.
        scope_->setSessionOptions(options);
    }

private slots:
    void init() { makeScope(); }
    void cleanup() { scope_.reset(); }

    // All routes are visited in one window, one after the other, so each page is also reached by
    // leaving the previous one.
    void everyRouteRenders() {
        test::QmlHarness qml;
        QQuickWindow *window = qml.loadMain();
        QVERIFY(window);
        AppRouter *router = scope_->router();
        for (const RouteDefinition &route : AppRouter::routes()) {
            // Fills in the pattern's parameter: "/x/:id" becomes "/x/id-1". Patterns without one
            // are used as they are.
            const QString location = QString(route.pattern).replace(":id", "id-1");
            router->go(location);
            QQuickItem *page = nullptr;
            QTRY_VERIFY2((page = currentPage(window, route.inShell)) != nullptr,
                         qPrintable(location));
            // The page of the table, not the placeholder: each page is named after its file.
            QTRY_COMPARE(currentPage(window, route.inShell)->objectName(),
                         QFileInfo(route.page).baseName());
            // The page must have received "id-1" from the path. Routes with a queryArgument are
            // left out, as the location built here carries no query.
            if (!route.argumentProperty.isEmpty() && route.queryArgument.isEmpty()) {
                QCOMPARE(currentPage(window, route.inShell)
                             ->property(qPrintable(route.argumentProperty)),
                         QVariant("id-1"));
            }
            auto *shell = test::firstItemNamed(window->contentItem(), "AppShell");
            // Checked both ways: the shell must be there for routes inside it and gone for the
            // others, even when the previous route had it.
            QCOMPARE(shell != nullptr, route.inShell);
            QTRY_VERIFY(test::ScreenDriver::shownNow(currentPage(window, route.inShell)));
            // Read only once the page is shown, so warnings raised while it comes up count against
            // its location.
            QVERIFY2(qml.warnings().isEmpty(),
                     qPrintable(location + ": " + qml.warnings().join('\n')));
        }
    }

    void unknownPathShowsNotFoundOutsideTheShell() {
        test::QmlHarness qml;
        QQuickWindow *window = qml.loadMain();
        QVERIFY(window);
        scope_->router()->go("/no/such/page");
        QQuickItem *page = nullptr;
        // Waiting for any page would not do: the window starts on the splash, which sits in the
        // same host, so the name has to match too.
        QTRY_VERIFY((page = currentPage(window, false)) != nullptr &&
                    page->objectName() == "NotFoundPage");
        QCOMPARE(page->property("location").toString(), QString("/no/such/page"));
        QVERIFY(!test::firstItemNamed(window->contentItem(), "AppShell"));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    void pagesFadeOverAboutThreeHundredMilliseconds() {
        test::QmlHarness qml;
        QQuickWindow *window = qml.loadMain();
        QVERIFY(window);
        scope_->router()->go("/library");
        QTRY_VERIFY(currentPage(window, true));
        // The first page must be fully shown before the next navigation, or its own fade could be
        // mistaken for the one under test.
        QTRY_VERIFY(test::ScreenDriver::shownNow(currentPage(window, true)));
        scope_->router()->go("/recent");
        QQuickItem *page = nullptr;
        // Both pages use the shell's host, so the name tells the new page from the library page
        // that may still be there.
        QTRY_VERIFY((page = currentPage(window, true)) && page->objectName() == "RecentScreen");
        QQuickItem *frame = page->parentItem()->parentItem(); // page -> loader -> frame
        QVERIFY(frame->opacity() < 1.0);
        // The fade in is an animation of 300 ms on the frame's opacity up to 1.
        int fades = 0;
        // Animations are not items, so they appear in children() but not in childItems(). The
        // target value 1 picks the fade in.
        for (QObject *child : frame->children())
            if (child->inherits("QQuickNumberAnimation") &&
                child->property("property").toString() == "opacity" &&
                child->property("to").toDouble() == 1.0) {
                QCOMPARE(child->property("duration").toInt(), 300);
                ++fades;
            }
        // Also rules out a loop that matched nothing and so never compared a duration.
        QCOMPARE(fades, 1);
        QTRY_COMPARE_WITH_TIMEOUT(frame->opacity(), 1.0, 2000);
    }

    void splashHandsOverAfter1600ms() {
        test::QmlHarness qml;
        QQuickWindow *window = qml.loadMain();
        QVERIFY(window);
        AppRouter *router = scope_->router();
        QCOMPARE(router->location(), QString("/splash"));
        QTRY_VERIFY(currentPage(window, false));
        QCOMPARE(currentPage(window, false)->objectName(), QString("SplashScreen"));
        // The hand-over waits for the splash's own timer of 1600 ms, and only for it.
        QPointer<QObject> timer = currentPage(window, false)->findChild<QObject *>("splashTimer");
        QVERIFY(timer);
        QCOMPARE(timer->property("interval").toInt(), 1600);
        QVERIFY(timer->property("running").toBool());
        QVERIFY(!timer->property("repeat").toBool());
        QCOMPARE(router->location(), QString("/splash"));
        // The timer is known here only as a QObject, hence the string-based signal. The spy is
        // attached while the timer still runs, so it sees the one firing expected below.
        QSignalSpy fired(timer.data(), SIGNAL(triggered()));
        // The 5000 ms are only an upper limit, leaving room beyond the timer's 1600 ms on a slow
        // machine.
        QTRY_COMPARE_WITH_TIMEOUT(router->location(), QString("/"), 5000);
        QCOMPARE(fired.size(), 1);
        QTRY_VERIFY(test::firstItemNamed(window->contentItem(), "AppShell"));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    void leavingTheSplashEarlyCancelsItsHandOver() {
        test::QmlHarness qml;
        QQuickWindow *window = qml.loadMain();
        QVERIFY(window);
        AppRouter *router = scope_->router();
        QTRY_VERIFY(currentPage(window, false));
        // QPointer becomes null when the timer is deleted with its page, so the wait below can
        // test it after that without touching a dead object.
        QPointer<QObject> timer = currentPage(window, false)->findChild<QObject *>("splashTimer");
        QVERIFY(timer);
        router->go("/auth/sign-in");
        // The splash's timer goes with its page (or, should it still run out, finds another
        // page): either way nothing is left that could hand over.
        QTRY_VERIFY_WITH_TIMEOUT(timer.isNull() || !timer->property("running").toBool(), 5000);
        // Delivers what is still queued before the location is compared, so a hand-over already
        // posted would show up as "/".
        QCoreApplication::sendPostedEvents();
        QCOMPARE(router->location(), QString("/auth/sign-in"));
    }
};

QTEST_MAIN(TestRoutesRender)
#include "tst_routes_render.moc"
