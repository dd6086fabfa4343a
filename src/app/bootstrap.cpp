#include "app/bootstrap.h"

#include "app/env.h"
#include "app/startup_trace.h"
#include "services/audio/audio_engine.h"
#include "services/window/tray_controller.h"
#include "services/window/window_manager.h"

#include <QCoreApplication>
#include <QIcon>
#include <cstdio>

namespace orvane {

void bootstrap(WindowManager &windowManager, TrayController &trayController) {
    windowManager.ensureInitialized();
    windowManager.setMinimumSize(QSize(900, 640));
    windowManager.setIcon(QIcon(QString::fromLatin1(TrayController::kIconResource)));
    StartupTrace::mark("window-manager", "window manager ready");
    // libmpv loads and initialises on a worker while the first frame is built (main starts it
    // once the main view is loaded); the player waits for it. An engine that cannot start ends
    // the application as it always did.
    AudioEngine::shared()->configure(Env::mpvLibrary(), [](const QString &error) {
        if (error.isEmpty()) {
            StartupTrace::mark("audio-ready", "audio engine (libmpv) loaded and initialised");
            return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [error] {
                std::fprintf(stderr, "Orvane failed to start: %s\n", qPrintable(error));
                QCoreApplication::exit(1);
            },
            Qt::QueuedConnection);
    });
    StartupTrace::mark("audio-engine", "audio engine prepared (libmpv loads on a worker)");
    trayController.init();
    StartupTrace::mark("tray", "tray ready");
    Env::validate();
    StartupTrace::mark("bootstrap", "bootstrap done");
}

} // namespace orvane
