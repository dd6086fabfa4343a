#include "app/bootstrap.h"

#include "app/env.h"
#include "services/audio/audio_engine.h"
#include "services/window/tray_controller.h"
#include "services/window/window_manager.h"

namespace orvane {

void bootstrap(WindowManager &windowManager, TrayController &trayController) {
    windowManager.ensureInitialized();
    windowManager.setMinimumSize(QSize(900, 640));
    AudioEngine::ensureInitialized();
    trayController.init();
    Env::validate();
}

} // namespace orvane
