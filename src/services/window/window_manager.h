#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWindow>

namespace orvane {

// The native window's facilities the application relies on: minimum size, show, focus, hide,
// and a close request that can be turned into a signal instead of closing the window. Holds
// the settings made before the window exists and applies them once it is attached.
class WindowManager : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void ensureInitialized() { initialized_ = true; }
    bool isInitialized() const { return initialized_; }
    void setMinimumSize(QSize size);
    QSize minimumSize() const { return minimumSize_; }

    // While set, the window's close button emits closeRequested() and the window stays.
    void setPreventClose(bool prevent) { preventClose_ = prevent; }
    bool isPreventClose() const { return preventClose_; }

    // The window's (and taskbar's) icon; applied when the window is attached.
    void setIcon(const QIcon &icon);
    QIcon icon() const { return icon_; }

    void attach(QWindow *window);
    QWindow *window() const { return window_; }

    // Shows the window, restoring it when minimised.
    void show();
    void focus();
    void hide();
    // Closes the window for good, whatever setPreventClose says.
    void destroy();

signals:
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool initialized_ = false;
    bool preventClose_ = false;
    bool destroying_ = false;
    QSize minimumSize_;
    QIcon icon_;
    QPointer<QWindow> window_;
};

} // namespace orvane
