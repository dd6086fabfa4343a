#pragma once

class QQuickWindow;

namespace orvane {

class AppScope;

// Development and test builds (ORVANE_DEV_OVERRIDES): when ORVANE_DEV_WALK names a walk
// script, runs it against the views once the window exists (the start-up and memory
// benchmark drives the real program this way). A release build does nothing here and reads
// no environment.
void startDevWalk(QQuickWindow *window, AppScope *scope);

} // namespace orvane
