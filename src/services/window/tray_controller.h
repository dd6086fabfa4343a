#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcWindow)

class QMenu;

namespace orvane {

class WindowManager;

// Close-to-tray: after init() the window's close button hides the window, the tray icon's
// "Open", click and double-click bring it back, and only "Quit Orvane Music" ends the
// application. Without a tray icon the close button ends the application instead, since a
// hidden window could not be brought back.
class TrayController : public QObject {
    Q_OBJECT

public:
    static constexpr const char *kTitle = "Orvane Music";
    static constexpr const char *kIconFileName = "app_icon.ico";
    static constexpr const char *kTempIconFileName = "orvane_tray.ico";
    static constexpr const char *kIconResource = ":/qt/qml/Orvane/assets/logo/app_icon.ico";

    explicit TrayController(WindowManager *windowManager, QObject *parent = nullptr);
    ~TrayController() override;

    // Whether a tray icon can be shown here; tests replace the platform's answer.
    void setTrayAvailable(std::function<bool()> available) {
        trayAvailable_ = std::move(available);
    }
    // How the application ends; tests replace QCoreApplication::quit.
    void setExitApplication(std::function<void()> exit) { exitApplication_ = std::move(exit); }

    // Sets everything up once; a second call does nothing.
    void init();
    // Removes the tray icon and closes the window, which ends the application.
    void quit();
    // The window's close request: hide to the tray, or end the application without one.
    void onWindowClose();
    // Tray icon events: click and double-click restore the window.
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);
    // Shows the window, then gives it focus.
    void restoreWindow();

    bool isInitialized() const { return initialized_; }
    QSystemTrayIcon *trayIcon() const { return systemTray_; }
    QMenu *menu() const { return menu_; }

    // The icon beside the executable, else the shipped icon copied into a fresh private folder
    // in the temporary directory (kept in `folder` for as long as the icon is used); empty when
    // neither works.
    static QString resolveIconPath(const QString &executableDirectory,
                                   const QString &temporaryDirectory,
                                   std::unique_ptr<QTemporaryDir> &folder);

private:
    void createTray();

    WindowManager *windowManager_;
    QPointer<QSystemTrayIcon> systemTray_;
    QMenu *menu_ = nullptr;
    std::unique_ptr<QTemporaryDir> iconFolder_;
    bool initialized_ = false;
    std::function<bool()> trayAvailable_;
    std::function<void()> exitApplication_;
};

} // namespace orvane
