#include "services/window/window_manager.h"

namespace orvane {

void WindowManager::setMinimumSize(QSize size)
{
    minimumSize_ = size;
    if (window_)
        window_->setMinimumSize(size);
}

void WindowManager::attach(QWindow *window)
{
    window_ = window;
    if (window_ && minimumSize_.isValid())
        window_->setMinimumSize(minimumSize_);
}

void WindowManager::show()
{
    if (window_)
        window_->show();
}

void WindowManager::focus()
{
    if (window_) {
        window_->raise();
        window_->requestActivate();
    }
}

void WindowManager::hide()
{
    if (window_)
        window_->hide();
}

} // namespace orvane
