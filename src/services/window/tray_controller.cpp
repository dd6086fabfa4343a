#include "services/window/tray_controller.h"

namespace orvane {

TrayController::TrayController(WindowManager *windowManager, QObject *parent)
    : QObject(parent)
    , windowManager_(windowManager)
{
}

void TrayController::init()
{
    if (initialized_)
        return;
    initialized_ = true;
    Q_UNUSED(windowManager_);
}

} // namespace orvane
