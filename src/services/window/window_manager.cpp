/*
 * Keeps the minimum size and icon itself and passes them to the window at once, or in attach() if
 * there is none yet. attach() also installs this object as the window's event filter, through
 * which a close becomes closeRequested() and a too small size is corrected. With no window, show,
 * focus, hide and destroy do nothing.
 */
#include "services/window/window_manager.h"

#include <QEvent>

namespace orvane {

void WindowManager::setMinimumSize(QSize size) {
    minimumSize_ = size;
    if (window_)
        window_->setMinimumSize(size);
}

void WindowManager::setIcon(const QIcon &icon) {
    icon_ = icon;
    if (window_)
        window_->setIcon(icon);
}

void WindowManager::attach(QWindow *window) {
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (!window_)
        return;
    window_->installEventFilter(this);
    if (minimumSize_.isValid())
        window_->setMinimumSize(minimumSize_);
    if (!icon_.isNull())
        window_->setIcon(icon_);
}

void WindowManager::show() {
    if (!window_)
        return;
    // Showing a minimised window leaves it minimised: bring it back as it was (maximised or not).
    const Qt::WindowStates states = window_->windowStates();
    // Only the minimised bit is cleared: minimised and maximised together become maximised.
    if (states & Qt::WindowMinimized)
        window_->setWindowStates(states & ~Qt::WindowMinimized);
    window_->show();
}

void WindowManager::focus() {
    if (window_) {
        window_->raise();
        window_->requestActivate();
    }
}

void WindowManager::hide() {
    if (window_)
        window_->hide();
}

void WindowManager::destroy() {
    if (!window_)
        return;
    // Lets eventFilter() pass this one close; later closes are intercepted again.
    destroying_ = true;
    window_->close();
    destroying_ = false;
}

bool WindowManager::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_ && event->type() == QEvent::Close && preventClose_ && !destroying_) {
        event->ignore();
        emit closeRequested();
        return true;
    }
    if (watched == window_ && event->type() == QEvent::Resize && minimumSize_.isValid() &&
        window_->windowState() == Qt::WindowNoState) {
        // Not every window manager honours the size hint: a smaller size is put back.
        const QSize size = window_->size();
        // Each side is raised separately: with a minimum of 800x600, 700x900 becomes 800x900.
        const QSize bounded = size.expandedTo(minimumSize_);
        // Queued, so the resize runs after this event is handled, and is dropped if the window is
        // gone by then. A size already within bounds posts nothing, which ends the cycle.
        if (bounded != size)
            QMetaObject::invokeMethod(
                window_, [window = window_, bounded] { window->resize(bounded); },
                Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvane
