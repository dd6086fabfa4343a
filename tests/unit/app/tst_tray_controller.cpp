// Close-to-tray: the close button hides the window while a tray icon exists, and ends the
// application when none could be made; init runs once; the icon file is found or copied.
#include "services/window/tray_controller.h"
#include "services/window/window_manager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace orvane;

// Drives a WindowManager and a TrayController over a bare QWindow. Two functions are replaced
// before init(): one answers whether a tray exists, the other counts exits instead of ending the
// test process. A close event then reaches the attached window, and the outcome is read from its
// visibility and the exit count. The icon tests call resolveIconPath() directly; it returns a path
// and, when it had to make a copy, hands the folder holding it to the caller's unique_ptr.
class TestTrayController : public QObject {
    Q_OBJECT

    static void requestClose(QWindow &window) {
        // What the title bar's close button sends.
        QCloseEvent event;
        // Delivered synchronously, so callers can check the window right after without waiting.
        QCoreApplication::sendEvent(&window, &event);
    }

private slots:
    void runsUnderQApplication() {
        // The tray menu is a widget: without QApplication there is never a tray icon.
        QVERIFY(qobject_cast<QApplication *>(QCoreApplication::instance()));
    }

    void withoutATrayClosingEndsTheApplication() {
        WindowManager manager;
        QWindow window;
        manager.attach(&window);
        window.show();
        TrayController tray(&manager);
        tray.setTrayAvailable([] { return false; });
        int exits = 0;
        tray.setExitApplication([&] { ++exits; });
        tray.init();
        // Having no tray still counts as initialised; only the icon is missing.
        QVERIFY(tray.isInitialized());
        QVERIFY(!tray.trayIcon());
        requestClose(window);
        QCOMPARE(exits, 1);
        QVERIFY(!window.isVisible());
    }

    // With a manager attached but no controller, the close event must still go through and take
    // the window off the screen.
    void beforeInitTheWindowClosesNormally() {
        WindowManager manager;
        QWindow window;
        manager.attach(&window);
        window.show();
        requestClose(window);
        QVERIFY(!window.isVisible());
    }

    void withATrayClosingHidesAndTheTrayRestores() {
        WindowManager manager;
        QWindow window;
        manager.attach(&window);
        window.show();
        TrayController tray(&manager);
        tray.setTrayAvailable([] { return true; });
        int exits = 0;
        tray.setExitApplication([&] { ++exits; });
        tray.init();
        QVERIFY(tray.trayIcon());
        // The forced answer makes init() create an icon object even where the platform has no
        // tray, so the object existing is not enough for the checks below.
        if (!tray.trayIcon()->isVisible())
            QSKIP("This platform shows no tray icon even when asked to");
        requestClose(window);
        QVERIFY(!window.isVisible());
        QCOMPARE(exits, 0);

        tray.onTrayActivated(QSystemTrayIcon::Trigger);
        QVERIFY(window.isVisible());
        // Hidden again before each activation; otherwise the visibility check would pass without
        // the tray having done anything.
        window.hide();
        tray.onTrayActivated(QSystemTrayIcon::DoubleClick);
        QVERIFY(window.isVisible());
        window.hide();
        tray.onTrayActivated(QSystemTrayIcon::Context); // the menu opens by itself
        QVERIFY(!window.isVisible());

        const QList<QAction *> actions = tray.menu()->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions.at(0)->text(), QString("Open"));
        QVERIFY(actions.at(1)->isSeparator());
        QCOMPARE(actions.at(2)->text(), QString("Quit Orvane Music"));
        actions.at(0)->trigger();
        QVERIFY(window.isVisible());
        // Exits was still 0 after the close above, so the 1 comes from this action alone. Quitting
        // also removes the icon and hides the window.
        actions.at(2)->trigger();
        QCOMPARE(exits, 1);
        QVERIFY(!tray.trayIcon());
        QVERIFY(!window.isVisible());
    }

    // "Open" in the tray, a click and a double click all go through show(): a minimised window
    // comes back.
    void showRestoresAMinimisedWindow_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("minimised") << int(Qt::WindowMinimized) << int(Qt::WindowNoState);
        QTest::newRow("hidden, not minimised") << int(Qt::WindowNoState) << int(Qt::WindowNoState);
    }
    void showRestoresAMinimisedWindow() {
        QFETCH(int, before);
        QFETCH(int, after);
        WindowManager manager;
        QWindow window;
        manager.attach(&window);
        window.show();
        window.setWindowStates(Qt::WindowStates(before));
        // The window is now hidden as well as minimised, so show() has two things to undo. Making
        // it visible without clearing the state would leave WindowMinimized where the first row
        // expects WindowNoState.
        window.hide();
        manager.show();
        QVERIFY(window.isVisible());
        QCOMPARE(int(window.windowStates()), after);
    }

    void windowGetsTheApplicationIcon() {
        WindowManager manager;
        // The icon is set before a window is attached, so attach() has to hand it on.
        manager.setIcon(QIcon(QString::fromLatin1(TrayController::kIconResource)));
        QVERIFY(!manager.icon().isNull());
        QWindow window;
        manager.attach(&window);
        QVERIFY(!window.icon().isNull());
        // QIcon has no equality operator, so the available sizes are compared instead.
        QCOMPARE(window.icon().availableSizes(), manager.icon().availableSizes());
    }

    void initTwiceCreatesOneIcon() {
        WindowManager manager;
        TrayController tray(&manager);
        tray.setTrayAvailable([] { return true; });
        tray.setExitApplication([] {});
        tray.init();
        QSystemTrayIcon *first = tray.trayIcon();
        QVERIFY(first);
        tray.init();
        QCOMPARE(tray.trayIcon(), first);
        // The icon is a child of the controller, so a second one would be counted here even if
        // trayIcon() still returned the first.
        QCOMPARE(tray.findChildren<QSystemTrayIcon *>().size(), 1);
        // A repeated init() must not append the entries again: Open, the separator and Quit make
        // three.
        QCOMPARE(tray.menu()->actions().size(), 3);
    }

    void iconPathPrefersTheFileBesideTheExecutable() {
        QTemporaryDir exeDir;
        QTemporaryDir tempDir;
        QFile beside(exeDir.filePath("app_icon.ico"));
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.write("ico");
        beside.close();
        std::unique_ptr<QTemporaryDir> folder;
        QCOMPARE(TrayController::resolveIconPath(exeDir.path(), tempDir.path(), folder),
                 beside.fileName());
        // No copy was needed, so the holder stays empty and the temporary directory untouched.
        QVERIFY(!folder);
        QVERIFY(QDir(tempDir.path()).isEmpty());
    }

    // The copy goes into a new folder of its own: a file or link planted under the old fixed
    // name in the shared folder is neither followed nor overwritten.
    void iconIsCopiedIntoAPrivateFolder() {
        QTemporaryDir exeDir;
        QTemporaryDir tempDir;
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath("victim.txt");
        QFile target(victim);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("keep me");
        target.close();
        // The link has the same name the copy will get, so a write straight into tempDir would
        // reach victim.txt through it.
        QVERIFY(QFile::link(victim, tempDir.filePath("orvane_tray.ico")));

        std::unique_ptr<QTemporaryDir> folder;
        const QString copy = TrayController::resolveIconPath(exeDir.path(), tempDir.path(), folder);
        QVERIFY(folder);
        QCOMPARE(copy, folder->filePath("orvane_tray.ico"));
        // Canonical paths are compared because the temporary directory may itself be reached
        // through a link, as /tmp is on macOS.
        QCOMPARE(QFileInfo(copy).dir().canonicalPath(), QDir(folder->path()).canonicalPath());
        QCOMPARE(QFileInfo(folder->path()).dir().canonicalPath(),
                 QDir(tempDir.path()).canonicalPath());
#ifndef Q_OS_WIN
        // The mask keeps only the group and other bits, and all of them must be clear: mode 0700
        // passes, 0755 fails.
        QCOMPARE(QFile::permissions(folder->path()) &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                      QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
#endif
        QFile shipped(TrayController::kIconResource);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QFile written(copy);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), shipped.readAll());
        QVERIFY(!QIcon(copy).isNull());
        QFile planted(victim);
        QVERIFY(planted.open(QIODevice::ReadOnly));
        QCOMPARE(planted.readAll(), QByteArray("keep me"));

        // Each start takes a folder of its own; the folder goes with its holder.
        std::unique_ptr<QTemporaryDir> second;
        // A separate holder keeps the first folder alive, so that its removal can be observed
        // below.
        QVERIFY(TrayController::resolveIconPath(exeDir.path(), tempDir.path(), second) != copy);
        // The path is saved first because the reset destroys the object that knows it.
        const QString firstFolder = folder->path();
        folder.reset();
        QVERIFY(!QFileInfo::exists(firstFolder));
    }

    void unwritableTemporaryDirectoryGivesNoPath() {
        QTemporaryDir exeDir;
        std::unique_ptr<QTemporaryDir> folder;
        // A folder cannot be created under a parent that does not exist. The result is an empty
        // path and an empty holder, not a path to a file that was never written.
        QCOMPARE(TrayController::resolveIconPath(exeDir.path(), "/nonexistent/dir", folder),
                 QString());
        QVERIFY(!folder);
    }
};

// QTEST_MAIN creates a QApplication only when the target is built with Qt Widgets, which
// runsUnderQApplication() guards.
QTEST_MAIN(TestTrayController)
#include "tst_tray_controller.moc"
