// Every route of the table renders its own page in the root view, inside or outside the shell
// as the table says, without a QML warning; unknown paths get the not-found page; the splash
// hands over to "/" after 1600 ms.
#include "app/app_scope.h"
#include "app/routes/app_router.h"
#include "fixtures/qml_harness.h"
#include "services/auth/memory_token_store.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace orvane;

namespace {

QQuickItem *currentPage(QQuickWindow *window, bool inShell) {
    const char *hostName = inShell ? "shellPageHost" : "standalonePageHost";
    QQuickItem *host = test::firstItemNamed(window->contentItem(), hostName);
    if (!host)
        return nullptr;
    return host->property("currentPage").value<QQuickItem *>();
}

} // namespace

class TestRoutesRender : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScope> scope_;

    void makeScope() {
        scope_ = std::make_unique<AppScope>();
        AppScope::SessionOptions options;
        options.tokenStore = std::make_shared<MemoryTokenStore>();
        options.apiBaseUrl = QUrl("http://127.0.0.1:9"); // nothing answers
        scope_->setSessionOptions(options);
    }

private slots:
    void init() { makeScope(); }
    void cleanup() { scope_.reset(); }

    void everyRouteRenders() {
        test::QmlHarness qml;
        QQuickWindow *window = qml.loadMain();
        QVERIFY(window);
        AppRouter *router = scope_->router();
        for (const RouteDefinition &route : AppRouter::routes()) {
            const QString location = QString(route.pattern).replace(":id", "id-1");
            router->go(location);
            QQuickItem *page = nullptr;
            QTRY_VERIFY2((page = currentPage(window, route.inShell)) != nullptr,
                         qPrintable(location));
            // The page of the table, not the placeholder: each page is named after its file.
            QTRY_COMPARE(currentPage(window, route.inShell)->objectName(),
                         QFileInfo(route.page).baseName());
            if (!route.argumentProperty.isEmpty() && route.queryArgument.isEmpty()) {
                QCOMPARE(currentPage(window, route.inShell)
                             ->property(qPrintable(route.argumentProperty)),
                         QVariant("id-1"));
            }
            auto *shell = test::firstItemNamed(window->contentItem(), "AppShell");
            QCOMPARE(shell != nullptr, route.inShell);
            QTest::qWait(350); // the fade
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
        QTest::qWait(400);
        scope_->router()->go("/recent");
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = currentPage(window, true)) && page->objectName() == "RecentScreen");
        QQuickItem *frame = page->parentItem()->parentItem(); // page -> loader -> frame
        QVERIFY(frame->opacity() < 1.0);
        QTRY_COMPARE_WITH_TIMEOUT(frame->opacity(), 1.0, 2000);
    }

    void splashHandsOverAfter1600ms() {
        test::QmlHarness qml;
        QElapsedTimer clock;
        clock.start();
        QQuickWindow *window = qml.loadMain();
        QVERIFY(window);
        AppRouter *router = scope_->router();
        QCOMPARE(router->location(), QString("/splash"));
        QTRY_VERIFY(currentPage(window, false));
        QCOMPARE(currentPage(window, false)->objectName(), QString("SplashScreen"));
        QTest::qWait(1000);
        QCOMPARE(router->location(), QString("/splash"));
        QTRY_COMPARE_WITH_TIMEOUT(router->location(), QString("/"), 3000);
        QVERIFY(clock.elapsed() >= 1600);
        QTRY_VERIFY(test::firstItemNamed(window->contentItem(), "AppShell"));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    void leavingTheSplashEarlyCancelsItsHandOver() {
        test::QmlHarness qml;
        QVERIFY(qml.loadMain());
        AppRouter *router = scope_->router();
        router->go("/auth/sign-in");
        QTest::qWait(1900);
        QCOMPARE(router->location(), QString("/auth/sign-in"));
    }
};

QTEST_MAIN(TestRoutesRender)
#include "tst_routes_render.moc"
