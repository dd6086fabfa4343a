#pragma once

namespace orvane {

class WindowManager;
class TrayController;

// The preparation before any view exists, in a fixed order. Throws the first step's error.
void bootstrap(WindowManager &windowManager, TrayController &trayController);

} // namespace orvane
