#pragma once

#include <QObject>

namespace orvane {

class WindowManager;

// Tray icon and close-to-tray behaviour. For now only the start-up step: init() runs once.
class TrayController : public QObject {
    Q_OBJECT

public:
    explicit TrayController(WindowManager *windowManager, QObject *parent = nullptr);

    void init();
    bool isInitialized() const { return initialized_; }

private:
    WindowManager *windowManager_;
    bool initialized_ = false;
};

} // namespace orvane
