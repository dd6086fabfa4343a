#include "app/bootstrap.h"

#include "app/env.h"
#include "app/startup_trace.h"
#include "services/audio/audio_engine.h"
#include "services/window/tray_controller.h"
#include "services/window/window_manager.h"

#include <QIcon>

namespace orvane {

void bootstrap(WindowManager &windowManager, TrayController &trayController) {
    windowManager.ensureInitialized();
    windowManager.setMinimumSize(QSize(900, 640));
    windowManager.setIcon(QIcon(QString::fromLatin1(TrayController::kIconResource)));
    StartupTrace::mark("window-manager", "window manager ready");
    AudioEngine::ensureInitialized();
    StartupTrace::mark("audio-engine", "audio engine (libmpv) ready");
    trayController.init();
    StartupTrace::mark("tray", "tray ready");
    Env::validate();
    StartupTrace::mark("bootstrap", "bootstrap done");
}

} // namespace orvane
