/*
 * Turns the window's close into a hide while a tray icon is showing, and into the end of the
 * application otherwise. init() routes the window manager's close requests to onWindowClose(),
 * then tries to build the icon; a failure there is logged and leaves the object working without a
 * tray. The icon's clicks and menu lead to restoreWindow() or quit(). No mode is stored: the
 * icon's visibility at the moment of the close decides.
 */
#include "services/window/tray_controller.h"

#include "services/window/window_manager.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMenu>

Q_LOGGING_CATEGORY(lcWindow, "orvane.window")

namespace orvane {

// The tray check runs inside createTray(), so a replacement for it has to be set before init().
TrayController::TrayController(WindowManager *windowManager, QObject *parent)
    : QObject(parent)
    , windowManager_(windowManager)
    , trayAvailable_([] { return QSystemTrayIcon::isSystemTrayAvailable(); })
    , exitApplication_([] { QCoreApplication::quit(); }) {}

TrayController::~TrayController() {
    // The icon goes before the menu it points to. After quit() the QPointer is already null and
    // this delete does nothing. The icon's temporary folder is a member, so it is removed after
    // both.
    delete systemTray_;
    delete menu_;
}

void TrayController::init() {
    if (initialized_)
        return;
    if (windowManager_) {
        windowManager_->ensureInitialized();
        connect(windowManager_, &WindowManager::closeRequested, this,
                &TrayController::onWindowClose);
        // Switched on after the connection, so that no prevented close goes unheard.
        windowManager_->setPreventClose(true);
    }
    try {
        createTray();
    } catch (const std::exception &e) {
        qCWarning(lcWindow) << "Tray icon set-up failed:" << e.what();
    } catch (...) {
        qCWarning(lcWindow) << "Tray icon set-up failed";
    }
    // The application now ends through quit(), not when its window is hidden.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Set even when the tray failed: a later init() does not try again.
    initialized_ = true;
}

void TrayController::createTray() {
    // The tray's menu is a widget: it needs QApplication, and a tray to live in.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()) || !trayAvailable_()) {
        qCInfo(lcWindow) << "No system tray here: closing the window ends the application";
        return;
    }
    const QString iconPath =
        resolveIconPath(QCoreApplication::applicationDirPath(), QDir::tempPath(), iconFolder_);
    systemTray_ = new QSystemTrayIcon(QIcon(iconPath), this);
    systemTray_->setObjectName(QString::fromLatin1(kTitle));
    // setContextMenu() does not take ownership, so the destructor deletes the menu.
    menu_ = new QMenu;
    QAction *open = menu_->addAction(QStringLiteral("Open"));
    connect(open, &QAction::triggered, this, &TrayController::restoreWindow);
    menu_->addSeparator();
    QAction *quitAction = menu_->addAction(QStringLiteral("Quit Orvane Music"));
    connect(quitAction, &QAction::triggered, this, &TrayController::quit);
    systemTray_->setContextMenu(menu_);
    connect(systemTray_, &QSystemTrayIcon::activated, this, &TrayController::onTrayActivated);
    systemTray_->show();
}

QString TrayController::resolveIconPath(const QString &executableDirectory,
                                        const QString &temporaryDirectory,
                                        std::unique_ptr<QTemporaryDir> &folder) {
    const QString beside = QDir(executableDirectory).filePath(QString::fromLatin1(kIconFileName));
    if (QFile::exists(beside))
        return beside;
    QFile resource(QString::fromLatin1(kIconResource));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = resource.readAll();
    // A fixed name in a shared folder could be a link planted by another user.
    auto fresh = std::make_unique<QTemporaryDir>(
        QDir(temporaryDirectory).filePath(QStringLiteral("orvane-tray-XXXXXX")));
    if (!fresh->isValid())
        return {};
    const QString copy = fresh->filePath(QString::fromLatin1(kTempIconFileName));
    QFile out(copy);
    // NewOnly refuses a file that already exists. On a failed or short write, `fresh` goes out of
    // scope and removes its folder.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(bytes) != bytes.size())
        return {};
    folder = std::move(fresh);
    return copy;
}

void TrayController::onWindowClose() {
    // A null pointer and an icon that was created but never shown both count as no tray.
    if (systemTray_ && systemTray_->isVisible()) {
        if (windowManager_)
            windowManager_->hide();
        return;
    }
    quit();
}

void TrayController::onTrayActivated(QSystemTrayIcon::ActivationReason reason) {
    // The context menu opens by itself on a right click.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        restoreWindow();
}

void TrayController::restoreWindow() {
    if (!windowManager_)
        return;
    windowManager_->show();
    windowManager_->focus();
}

void TrayController::quit() {
    delete systemTray_;
    // Closed before the exit call: Qt's quit() asks open windows to close and is called off if one
    // refuses, as this one would while its close is prevented.
    if (windowManager_)
        windowManager_->destroy();
    if (exitApplication_)
        exitApplication_();
}

} // namespace orvane
