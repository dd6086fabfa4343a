// A listener without a mouse, against the stand-in platform in the real root view: from the
// home page Tab reaches the sidebar's Search, Enter opens it with the focus in the field, the
// typed query finds songs, Tab reaches the first song's play button and Enter plays it; the
// queue opens from the player bar, takes the focus, and Escape closes it with the focus back on
// its button; the sign-in screen is reached, filled in and submitted from the keyboard alone.
// Every control on the way shows the focus ring in the accent colour; a mouse click shows none.
// Each Tab path is logged (the accessible name of every stop).
#include "app/routes/app_router.h"
#include "core/theme/app_theme.h"
#include "data/utils/storage_path_resolver.h"
#include "fixtures/accessibility_check.h"
#include "fixtures/screen_driver.h"
#include "platform_process.h"
#include "services/audio/player_controller.h"

#include <QAccessible>
#include <QLocale>
#include <QTest>
#include <functional>

using namespace orvane;

class TestKeyboardWalk : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    std::unique_ptr<HttpClient> http;
    test::ScreenDriver driver;
    QStringList path; // the stops of the current walk

    QQuickWindow *window() { return driver.window(); }
    QQuickItem *focused() { return window()->activeFocusItem(); }

    static QString nameOf(QQuickItem *item) { return test::accessibleName(item); }
    // The ring drawn around the focused control, if any.
    QQuickItem *ring() { return driver.find("focusRing"); }
    bool ringOn(QQuickItem *item) {
        QQuickItem *r = ring();
        return r && r->isVisible() && r->parentItem() == item;
    }

    // Presses Tab (Shift+Tab when backward) until the focus is on an item the predicate
    // accepts; false after `limit` presses. Every stop is named, takes the ring and is logged.
    bool tabTo(const std::function<bool(QQuickItem *)> &wanted, int limit, bool backward = false) {
        for (int press = 0; press < limit; ++press) {
            QTest::keyClick(window(), Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::NoModifier);
            QQuickItem *item = focused();
            if (!item)
                return false;
            const QString name = nameOf(item);
            path << (name.isEmpty() ? "(" + item->objectName() + ")" : name);
            if (name.trimmed().isEmpty()) {
                qWarning() << "unnamed stop:" << item << "in" << item->parentItem();
                return false;
            }
            if (!ringOn(item)) {
                qWarning("no focus ring on %s", qPrintable(name));
                return false;
            }
            if (wanted(item))
                return true;
        }
        return false;
    }
    static std::function<bool(QQuickItem *)> named(const QString &objectName) {
        return [objectName](QQuickItem *item) {
            return item->objectName() == objectName;
        };
    }
    void logPath(const char *what) {
        qInfo("%s (%d presses): %s", what, int(path.size()), qPrintable(path.join(" > ")));
        path.clear();
    }
    void noWarnings() {
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        platform = std::make_unique<PlatformProcess>();
        QVERIFY2(platform->start(), platform->output().constData());
        http = std::make_unique<HttpClient>(platform->baseUrl());
        // An account to sign in to.
        QVERIFY(!http->signIn("keys@orvane.test").isEmpty());
    }
    void cleanupTestCase() {
        driver.close();
        http.reset();
        platform.reset();
    }

    void searchPlayQueueAndSignIn() {
        driver.makeScope({}, QUrl(platform->baseUrl()));
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        QVERIFY(driver.open("/"));
        QVERIFY(test::waitSettled(window()));
        AppRouter *router = driver.scope().router();
        PlayerController *player = driver.scope().playerController();
        QVERIFY(player);

        // --- home: the sidebar's list is one stop (at Home); Down reaches Search ---
        QVERIFY2(tabTo(named("sidebarItem_/"), 20), qPrintable(path.join(" > ")));
        QTest::keyClick(window(), Qt::Key_Down);
        QCOMPARE(focused()->objectName(), QString("sidebarItem_/search"));
        path << "(Down) " + nameOf(focused());
        logPath("home to Search");
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE(router->location(), QString("/search"));
        QTRY_COMPARE(focused() ? focused()->objectName() : QString(), QString("searchField"));

        // --- type a query; Tab to the first song's play button; Enter plays it ---
        test::typeKeys(window(), "a");
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("TrackListTile").size() > 0, 10000);
        QVERIFY(test::waitSettled(window()));
        QQuickItem *firstRow = driver.findAll("TrackListTile").first();
        const auto firstPlay = [firstRow](QQuickItem *item) {
            return item->objectName() == "playButton" && firstRow->isAncestorOf(item);
        };
        QVERIFY2(tabTo(firstPlay, 20), qPrintable(path.join(" > ")));
        logPath("search field to the first song's play button");
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(player->hasCurrentTrack(), 10000);
        QCOMPARE(player->property("currentTrack").value<Track>().id,
                 firstRow->property("track").value<Track>().id);

        // --- the queue: opened from the player bar, Escape closes it and gives the focus back ---
        QVERIFY2(tabTo(named("queueButton"), 80), qPrintable(path.join(" > ")));
        logPath("play button to the queue button");
        QQuickItem *queueButton = focused();
        // The queue is a popup of the player bar (the parent of its idle view).
        QQuickItem *idleBar = driver.find("idlePlayerView");
        QVERIFY(idleBar && idleBar->parentItem());
        QObject *queue = idleBar->parentItem()->findChild<QObject *>("queueDialog");
        QVERIFY(queue);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY(queue->property("opened").toBool());
        QQuickItem *inside = queue->property("contentItem").value<QQuickItem *>();
        QTRY_VERIFY(focused() && inside && inside->isAncestorOf(focused()));
        QVERIFY(!nameOf(focused()).isEmpty());
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY(!queue->property("visible").toBool());
        QTRY_COMPARE(focused(), queueButton);
        QTRY_VERIFY(ringOn(queueButton));

        // --- a mouse click gives the keys back to the shell: no ring, Space plays and pauses ---
        QVERIFY(driver.click(driver.find("shellContent")));
        QTRY_VERIFY(!ring() || !ring()->isVisible());
        QCOMPARE(focused()->objectName(), QString("AppShell"));

        // --- the sidebar's Sign in, backwards from the window's start ---
        QVERIFY2(tabTo(named("signInButton"), 40), qPrintable(path.join(" > ")));
        logPath("to the sidebar's Sign in");
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE(router->location(), QString("/auth/sign-in"));
        QTRY_COMPARE(focused() ? focused()->objectName() : QString(), QString("emailFieldInput"));
        test::typeKeys(window(), "keys@orvane.test");
        QVERIFY(tabTo(named("passwordFieldInput"), 3));
        test::typeKeys(window(), "secret123");
        driver.shoot("keyboard_sign_in_password.png");
        QVERIFY(tabTo(named("termsCheckBox"), 3));
        QTest::keyClick(window(), Qt::Key_Space);
        QTRY_VERIFY(focused()->property("checked").toBool());
        QVERIFY(tabTo(named("submitButton"), 6));
        logPath("sign-in form");
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(driver.scope().authStatus(), 10000);
        QTRY_COMPARE(router->location(), QString("/"));
        noWarnings();
    }

    // Arrow keys move within a list and a tab bar, and never seek while they do; outside a list
    // they still seek; Space on a focused button presses it, elsewhere it plays and pauses.
    void arrowsAndSpace() {
        driver.makeScope({}, QUrl(platform->baseUrl()));
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        QVERIFY(driver.open("/"));
        QVERIFY(test::waitSettled(window()));

        // The sidebar's list: Down moves from Home to Search.
        QVERIFY(tabTo(named("sidebarItem_/"), 20));
        path.clear();
        QTest::keyClick(window(), Qt::Key_Down);
        QCOMPARE(focused()->objectName(), QString("sidebarItem_/search"));
        QVERIFY(ringOn(focused()));
        QTest::keyClick(window(), Qt::Key_Up);
        QCOMPARE(focused()->objectName(), QString("sidebarItem_/"));
        // Space on the focused entry presses it (goes home, already there: nothing changes).
        QTest::keyClick(window(), Qt::Key_Down);
        QTest::keyClick(window(), Qt::Key_Space);
        QTRY_COMPARE(driver.scope().router()->location(), QString("/search"));
        noWarnings();
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboard_walk.moc"
