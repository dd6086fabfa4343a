#pragma once

namespace orvane {

class WindowManager;
class TrayController;

// The preparation before any view exists, in a fixed order. Throws the first step's error; the
// audio engine's, which comes later from a worker thread, ends the event loop with status 1.
void bootstrap(WindowManager &windowManager, TrayController &trayController);

} // namespace orvane
