// The shell as the user meets it: the sidebar's three forms by window width, the selection,
// Back/Forward, the user area, the session-error snack bar, and the playback shortcuts with
// their text-field guard. Set ORVANE_SHOT_DIR to keep a picture of each sidebar form.
#include "app/app_scope.h"
#include "app/routes/app_router.h"
#include "fixtures/qml_harness.h"
#include "fixtures/recording_player.h"
#include "fixtures/screen_driver.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"
#include "presentation/shell/notices.h"
#include "services/auth/auth_controller.h"
#include "services/auth/memory_token_store.h"

#include <QDateTime>
#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace orvane;

using orvane::test::RecordingPlayer;

// Each test calls open() with the session it needs, then acts through the router, real mouse and
// key events or invoked methods, and reads the outcome from items looked up by name. cleanup()
// tears the application down after each test, so every data row also starts with a fresh scope and
// window.
class TestAppShell : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScope> scope_;
    // Declared after the scope so that it is destroyed first; cleanup() keeps the same order.
    std::unique_ptr<test::QmlHarness> qml_;
    QQuickWindow *window_ = nullptr;

    // A scope whose session starts from the given stored values.
    void open(QHash<QString, QString> stored = {}, QUrl api = QUrl("http://127.0.0.1:9")) {
        scope_ = std::make_unique<AppScope>();
        AppScope::SessionOptions options;
        options.tokenStore = std::make_shared<MemoryTokenStore>(std::move(stored));
        options.apiBaseUrl = api;
        scope_->setSessionOptions(options);
        // The QML is loaded only after the session options are set, so the shell comes up with the
        // stored session and API address given here.
        qml_ = std::make_unique<test::QmlHarness>();
        window_ = qml_->loadMain();
        QVERIFY(window_);
        // Puts every test on the same starting page, whatever page the session led to first.
        scope_->router()->go("/");
        QTRY_VERIFY(shell());
        // Mouse and key events need a window that is on screen, so no test goes on before that.
        QTRY_VERIFY(window_->isExposed());
    }

    // Null while a page outside the shell is shown, such as the sign-in screen; tests use that to
    // wait for the shell to go and come back.
    QQuickItem *shell() const { return test::firstItemNamed(window_->contentItem(), "AppShell"); }
    QQuickItem *find(const char *name) const {
        return test::firstItemNamed(window_->contentItem(), QString::fromLatin1(name));
    }
    QObject *shortcuts() const { return shell()->property("shortcuts").value<QObject *>(); }
    QObject *history() const { return shell()->property("history").value<QObject *>(); }

    void resize(int width) {
        window_->resize(width, 900);
        // Waits for the shell, not the window, to reach the width, since the sidebar's form is
        // judged from the laid-out content.
        QTRY_COMPARE(int(shell()->width()), width);
        QCoreApplication::processEvents();
    }

    void shoot(const QString &name) {
        const QString dir = qEnvironmentVariable("ORVANE_SHOT_DIR");
        if (dir.isEmpty())
            return;
        // Gives running animations time to end before the picture is taken. Runs that ask for no
        // pictures return above and do not pay for it.
        QTest::qWait(400);
        QDir().mkpath(dir);
        window_->grabWindow().save(QDir(dir).filePath(name));
    }

    void expectClean() {
        // QML errors such as a failed binding only log a warning, so a test calls this last to
        // turn them into a failure.
        QVERIFY2(qml_->warnings().isEmpty(), qPrintable(qml_->warnings().join('\n')));
    }

private slots:
    void cleanup() {
        // The QML goes first because its items are bound to objects of the scope. The window
        // pointer is of no use after that and is cleared.
        qml_.reset();
        scope_.reset();
        window_ = nullptr;
    }

    void sidebarForms_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("sidebarWidth");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<int>("logoSize");
        QTest::addColumn<bool>("signInPrompt");
        // A sidebar width of 80 is collapsed and 260 expanded. The rows at 1100 and 1120 sit on
        // either side of the switch: the first is collapsed with no toggle, the second expanded
        // with one. Only the 1000 row has the smaller icon and logo.
        QTest::newRow("1000 tablet: collapsed, small") << 1000 << 80 << false << 22 << 26 << false;
        QTest::newRow("1100: forced collapsed") << 1100 << 80 << false << 24 << 30 << false;
        QTest::newRow("1120: expandable") << 1120 << 260 << true << 24 << 30 << true;
        QTest::newRow("1280: expanded") << 1280 << 260 << true << 24 << 30 << true;
    }
    void sidebarForms() {
        QFETCH(int, width);
        QFETCH(int, sidebarWidth);
        QFETCH(bool, toggle);
        QFETCH(int, iconSize);
        QFETCH(int, logoSize);
        QFETCH(bool, signInPrompt);
        open();
        resize(width);
        QQuickItem *sidebar = find("Sidebar");
        // Polled, as the sidebar may take a moment to reach its new width; the checks after it
        // rely on the final form.
        QTRY_COMPARE(int(sidebar->width()), sidebarWidth);
        QCOMPARE(find("sidebarToggle")->isVisible(), toggle);
        QCOMPARE(find("brandLogo")->width(), qreal(logoSize));
        QCOMPARE(find("brandLabel")->isVisible(), sidebarWidth == 260);
        // Sidebar items are named by their path after the prefix, so this is the item for "/".
        QQuickItem *home = find("sidebarItem_/");
        QVERIFY(home);
        QCOMPARE(test::firstItemNamed(home, "sidebarItemIcon")->width(), qreal(iconSize));
        QCOMPARE(find("SignInPrompt")->isVisible(), signInPrompt);
        // The link and the button stand in for each other: one is shown expanded, the other
        // collapsed, never both.
        QCOMPARE(find("legalAboutLink")->isVisible(), sidebarWidth == 260);
        QCOMPARE(find("legalAboutButton")->isVisible(), sidebarWidth == 80);
        shoot(QStringLiteral("sidebar_%1.png").arg(width));
        expectClean();
    }

    void toggleCollapsesAndExpands() {
        open();
        resize(1280);
        QQuickItem *sidebar = find("Sidebar");
        QTRY_COMPARE(int(sidebar->width()), 260);
        QQuickItem *toggle = find("sidebarToggle");
        // The centre of the button is turned into scene coordinates and clicked with a real event,
        // so a toggle that is covered or misplaced fails here.
        QTest::mouseClick(
            window_, Qt::LeftButton, {},
            toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint());
        QTRY_COMPARE(int(sidebar->width()), 80);
        QVERIFY(find("sidebarToggle")->isVisible()); // still there to expand again
        QVERIFY(!find("SignInPrompt")->isVisible());
        // A user-collapsed sidebar stays collapsed across pages.
        scope_->router()->go("/library");
        // Nothing is expected to change, so there is no condition to wait for. Delivering the
        // queued events and finishing the layout gives a wrong expansion its chance to show first.
        QCoreApplication::sendPostedEvents();
        QVERIFY(QQuickTest::qWaitForPolish(window_)); // the new page laid out
        QVERIFY(sidebar->property("collapsed").toBool());
        QCOMPARE(int(sidebar->width()), 80);
        // Looked up and mapped again, since the button may sit elsewhere in the collapsed sidebar.
        toggle = find("sidebarToggle");
        QTest::mouseClick(
            window_, Qt::LeftButton, {},
            toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint());
        QTRY_COMPARE(int(sidebar->width()), 260);
        expectClean();
    }

    void selectionFollowsTheLocation_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("index");
        // Pages without an item of their own select the section they belong to: an album falls
        // under Home, index 0, and the wizard under Launchpad, index 6. The last row checks that a
        // query string does not disturb the match.
        QTest::newRow("album page selects Home") << "/album/7" << 0;
        QTest::newRow("wizard selects Launchpad") << "/ai-studio/wizard" << 6;
        QTest::newRow("genre selects Browse") << "/genres/g" << 3;
        QTest::newRow("search with a tab") << "/search?tab=albums" << 1;
    }
    void selectionFollowsTheLocation() {
        QFETCH(QString, location);
        QFETCH(int, index);
        open();
        scope_->router()->go(location);
        QTRY_COMPARE(find("Sidebar")->property("selectedIndex").toInt(), index);
        expectClean();
    }

    void clickingAnItemGoesToItsPath() {
        open();
        resize(1280);
        QQuickItem *library = find("sidebarItem_/library");
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          library->mapToScene(QPointF(20, library->height() / 2)).toPoint());
        // The location changes within the click, while the selection follows through bindings and
        // is polled.
        QCOMPARE(scope_->router()->location(), QString("/library"));
        QTRY_COMPARE(find("Sidebar")->property("selectedIndex").toInt(), 2);
    }

    void backAndForwardButtons() {
        open();
        QQuickItem *back = find("historyBackButton");
        QQuickItem *forward = find("historyForwardButton");
        // The first page counts as entry 0, so there is nothing to go back or forward to yet.
        QTRY_COMPARE(history()->property("historyIndex").toInt(), 0);
        QVERIFY(!back->isEnabled());
        QVERIFY(!forward->isEnabled());
        scope_->router()->go("/search");
        QTRY_VERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());
        QTest::mouseClick(
            window_, Qt::LeftButton, {},
            back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint());
        QCOMPARE(scope_->router()->location(), QString("/"));
        QTRY_VERIFY(forward->isEnabled());
        QVERIFY(!back->isEnabled());
        // Going back moves the index and keeps the list; "/search" has to stay in it for Forward
        // to work.
        QCOMPARE(history()->property("history").toStringList(), (QStringList{"/", "/search"}));
        expectClean();
    }

    void leavingTheShellStartsANewHistory() {
        open();
        scope_->router()->go("/search");
        QTRY_COMPARE(history()->property("historyIndex").toInt(), 1);
        scope_->router()->go("/auth/sign-in");
        // The history lives and dies with the shell. After the sign-in page it holds just
        // "/library", not "/", "/search" and "/library".
        QTRY_VERIFY(!shell());
        scope_->router()->go("/library");
        QTRY_VERIFY(shell());
        QTRY_COMPARE(history()->property("history").toStringList(), QStringList{"/library"});
    }

    void signedInUserGetsTheProfileCard() {
        // These stored values are enough for the shell to start signed in, without a sign-in call.
        open({{"auth.accessToken", "access-1"},
              {"auth.refreshToken", "refresh-1"},
              {"auth.userEmail", "ann@example.com"},
              {"auth.userId", "u1"}});
        resize(1280);
        QTRY_VERIFY(find("UserProfileCard") && find("UserProfileCard")->isVisible());
        QVERIFY(!find("SignInPrompt")->isVisible());
        QCOMPARE(find("profileEmail")->property("text").toString(), QString("ann@example.com"));
        // No name is among the stored values, so the card shows the email in its place.
        QCOMPARE(find("profileName")->property("text").toString(), QString("ann@example.com"));
        QQuickItem *card = find("UserProfileCard");
        // A QML function with untyped parameters takes QVariant, so the argument has to be passed
        // as one for the call to be found. The choice "billing" leads to a path of the same name,
        // but "profile" leads to /account.
        QMetaObject::invokeMethod(card, "choose", Q_ARG(QVariant, "billing"));
        QCOMPARE(scope_->router()->location(), QString("/billing"));
        QMetaObject::invokeMethod(card, "choose", Q_ARG(QVariant, "profile"));
        QCOMPARE(scope_->router()->location(), QString("/account"));
        // Collapsed: the sign-out button instead of the card.
        resize(1100);
        QTRY_VERIFY(find("sidebarSignOutButton")->isVisible());
        QVERIFY(!find("UserProfileCard")->isVisible());
        expectClean();
    }

    void sessionErrorsShowInTheSnackBar() {
        test::TestHttpServer api;
        api.on("POST", "/api/v1/auth/signin",
               test::ScriptedResponse::json("{\"detail\":\"Bad credentials\"}", 401));
        open({}, api.baseUrl());
        QObject *auth = scope_->property("authController").value<QObject *>();
        QVERIFY(auth);
        QMetaObject::invokeMethod(auth, "signIn", Q_ARG(QString, "a@b.c"), Q_ARG(QString, "pw"));
        QQuickItem *snack = find("NoticeHost");
        QTRY_VERIFY(snack->isVisible());
        // The status code of the scripted 401 answer must be part of the text shown.
        QVERIFY(test::firstItemNamed(snack, "snackBarText")
                    ->property("text")
                    .toString()
                    .contains("401"));
        // The message is consumed once shown, so the same error is not announced again later.
        QTRY_VERIFY(auth->property("errorMessage").toString().isEmpty()); // cleared
        qml_->clearWarnings();
    }

    // A refresh that fails signs the user out: the shell says so once with a way to sign in,
    // the sign-in screen opened from there says it again, and neither says it afterwards.
    void anExpiredSessionIsAnnouncedOnce() {
        test::TestHttpServer api;
        api.on("POST", "/api/v1/auth/refresh",
               test::ScriptedResponse::json("{\"detail\":\"expired\"}", 401));
        // The exp claim counts in seconds, so this token ran out an hour ago. The session then
        // depends on the refresh call, which the server answers with 401.
        const QString expired =
            test::tokenWithClaims(QStringLiteral("{\"sub\":\"u1\",\"exp\":%1}")
                                      .arg(QDateTime::currentSecsSinceEpoch() - 3600)
                                      .toUtf8());
        open({{"auth.accessToken", expired},
              {"auth.refreshToken", "refresh-1"},
              {"auth.userEmail", "ann@example.com"},
              {"auth.userId", "u1"}},
             api.baseUrl());
        const QString message = AuthController::kSessionExpired;
        QObject *auth = scope_->property("authController").value<QObject *>();
        Notices *notices = Notices::of(window_);
        QVERIFY(notices);
        QQuickItem *snack = find("NoticeHost");
        QTRY_VERIFY(snack->isVisible());
        QCOMPARE(test::firstItemNamed(snack, "snackBarText")->property("text").toString(), message);
        QQuickItem *action = test::firstItemNamed(snack, "snackBarAction");
        QVERIFY(action->isVisible());
        QCOMPARE(action->property("text").toString(), QString("Sign in"));
        // Kept for the sign-in screen.
        QCOMPARE(auth->property("errorMessage").toString(), message);
        QCOMPARE(auth->property("isAuthenticated").toBool(), false);

        // Moving around the shell, or the shell looking at the same state again, does not
        // announce it again.
        QSignalSpy changes(notices, &Notices::changed);
        scope_->router()->go("/search");
        // Makes the shell look at the session state directly, with the message still set, which is
        // the case where a repeat is most likely.
        QMetaObject::invokeMethod(shell(), "showSessionError");
        QCoreApplication::sendPostedEvents(); // what the new page queued
        QVERIFY(QQuickTest::qWaitForPolish(window_));
        QCOMPARE(changes.count(), 0);

        // The notice's action opens the sign-in screen, which says why and then forgets it.
        QTest::mouseClick(
            window_, Qt::LeftButton, {},
            action->mapToScene(QPointF(action->width() / 2, action->height() / 2)).toPoint());
        QCOMPARE(scope_->router()->location(), QString("/auth/sign-in"));
        QTRY_VERIFY(test::firstItemNamed(window_->contentItem(), "AuthScreen"));
        QTRY_VERIFY(notices->isVisible());
        QCOMPARE(notices->text(), message);
        // The sign-in screen is the last reader, and it clears the message.
        QTRY_VERIFY(auth->property("errorMessage").toString().isEmpty());

        // Afterwards: neither the shell nor the sign-in screen repeats it.
        notices->hide();
        scope_->router()->go("/");
        QTRY_VERIFY(shell());
        scope_->router()->go("/auth/sign-in");
        QTRY_VERIFY(test::firstItemNamed(window_->contentItem(), "AuthScreen"));
        // The screen has come in whole, and what it does on arrival has been done.
        QTRY_VERIFY(test::ScreenDriver::shownNow(
            test::firstItemNamed(window_->contentItem(), "AuthScreen")));
        QCoreApplication::sendPostedEvents();
        QVERIFY(!notices->isVisible());
        expectClean();
    }

    void shortcutsReachThePlayer() {
        open();
        // The shell drives the application's player controller.
        QCOMPARE(shortcuts()->property("player").value<QObject *>(),
                 scope_->property("playerController").value<QObject *>());
        RecordingPlayer player;
        shortcuts()->setProperty("player", QVariant::fromValue<QObject *>(&player));
        // Key events go to the focused item, so the shell must hold the focus before the first key
        // is sent.
        QTRY_COMPARE(window_->activeFocusItem(), shell());

        // J and L step 10,000 ms. 4000 − 10,000 is held at 0, and 195,000 + 10,000 at the duration
        // of 200,000. With a duration of 0 there is no known end to hold to, so the last seek goes
        // to 205,000.
        player.position = 4000;
        player.duration = 200000;
        QTest::keyClick(window_, Qt::Key_J);
        player.position = 195000;
        QTest::keyClick(window_, Qt::Key_L);
        player.position = 195000;
        player.duration = 0;
        QTest::keyClick(window_, Qt::Key_L);
        QCOMPARE(player.seeks, (QList<qint64>{0, 200000, 205000}));

        player.volume = 0.4;
        QTest::keyClick(window_, Qt::Key_M);
        QCOMPARE(player.volume, 0.0);
        QTest::keyClick(window_, Qt::Key_M);
        // Unmuting sets a fixed 0.7 and does not bring back the 0.4 from before.
        QCOMPARE(player.volume, 0.7);

        QTest::keyClick(window_, Qt::Key_Space);
        QCOMPARE(player.calls.last(), QString("togglePlayPause"));
        expectClean();
    }

    // Choosing a language with the mouse leaves the keyboard to the shell: Space afterwards is
    // play/pause, not "open the language menu again".
    void languageSelectorLeavesSpaceToThePlayer() {
        open();
        RecordingPlayer player;
        shortcuts()->setProperty("player", QVariant::fromValue<QObject *>(&player));
        QTRY_COMPARE(window_->activeFocusItem(), shell());
        QQuickItem *button = find("localeSelectorButton");
        QVERIFY(button);
        QObject *selector = find("LocaleSelector");
        const QPointF centre =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(window_, Qt::LeftButton, {}, centre.toPoint());
        QTRY_VERIFY(selector->property("menuOpen").toBool());
        // Closes the menu without choosing, which must hand the keyboard back to the shell.
        QTest::keyClick(window_, Qt::Key_Escape);
        QTRY_VERIFY(!selector->property("menuOpen").toBool());

        QTest::keyClick(window_, Qt::Key_Space);
        QVERIFY(!selector->property("menuOpen").toBool());
        // The whole list is compared, so the click and Escape must not have reached the player
        // either.
        QCOMPARE(player.calls, QStringList{"togglePlayPause"});
        expectClean();
    }

    void spaceInATextFieldTypesASpace() {
        open();
        RecordingPlayer player;
        shortcuts()->setProperty("player", QVariant::fromValue<QObject *>(&player));
        QQmlComponent component(&qml_->engine());
        component.setData("import QtQuick.Controls\nTextField { width: 200 }", QUrl());
        auto *field = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(field, qPrintable(component.errorString()));
        // An item made from C++ has no visual parent and is in no window until it gets one;
        // without this it could not take the active focus.
        field->setParentItem(find("shellContent"));
        field->forceActiveFocus();
        QTRY_COMPARE(window_->activeFocusItem(), field);
        QTest::keyClick(window_, Qt::Key_A);
        QTest::keyClick(window_, Qt::Key_Space);
        QTest::keyClick(window_, Qt::Key_Up); // not taken by the field, still no volume step
        QTest::keyClick(window_, Qt::Key_M);
        // A, Space and M arrive as text and Up adds nothing, so the field reads "a m" and M has
        // not muted the player.
        QCOMPARE(field->property("text").toString(), QString("a m"));
        QVERIFY(player.calls.isEmpty());
        // create() leaves ownership with the caller, and setParentItem() sets only the visual
        // parent, so the field is deleted here.
        delete field;
        expectClean();
    }
};

QTEST_MAIN(TestAppShell)
#include "tst_app_shell.moc"
