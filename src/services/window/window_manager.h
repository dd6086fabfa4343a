#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWindow>

namespace orvane {

// The native window's facilities the application relies on: minimum size, show, focus, hide.
// Holds the settings made before the window exists and applies them once it is attached.
class WindowManager : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void ensureInitialized() { initialized_ = true; }
    bool isInitialized() const { return initialized_; }
    void setMinimumSize(QSize size);
    QSize minimumSize() const { return minimumSize_; }

    void attach(QWindow *window);
    QWindow *window() const { return window_; }

    void show();
    void focus();
    void hide();

private:
    bool initialized_ = false;
    QSize minimumSize_;
    QPointer<QWindow> window_;
};

} // namespace orvane
