#pragma once

#include "services/media/media_controls.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace orvane {

// The media controls on Windows: the System Media Transport Controls of the main window, the
// way the keyboard's media keys and the system's media overlay reach the application.
class SmtcService : public QObject, public MediaPublisher {
    Q_OBJECT

public:
    SmtcService(MediaControls *controls, QWindow *window);
    ~SmtcService() override;

    // Attaches to the window's transport controls; false, after one log line, when the system
    // refuses.
    bool start() override;

private:
    struct Native; // the system's objects, kept out of this header
    void update(const MediaSnapshot &snapshot);
    void updateTimeline();

    MediaControls *controls_;
    QPointer<QWindow> window_;
    std::unique_ptr<Native> native_;
    // The system does not run the position on by itself while playing.
    QTimer timelineTimer_;
};

} // namespace orvane
