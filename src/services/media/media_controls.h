#pragma once

#include "services/audio/player_state.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcMedia)

class QWindow;

namespace orvane {

class PlayerController;

// What the desktop's media controls show of playback.
struct MediaSnapshot {
    enum class Status { stopped, playing, paused };

    Status status = Status::stopped;
    bool hasTrack = false;
    QString trackId;
    QString title;
    QStringList artists;
    QString album;
    QString artUrl;
    std::chrono::microseconds length{0}; // zero when unknown
    double volume = 1.0;
    bool shuffle = false;
    LoopMode loop = LoopMode::Off;
    bool canGoNext = false;
    bool canGoPrevious = false;
    bool canPlay = false;
    bool canPause = false;
    bool canSeek = false;

    bool operator==(const MediaSnapshot &) const = default;
};

// The desktop's side of the media controls, one implementation per platform.
class MediaPublisher {
public:
    virtual ~MediaPublisher() = default;
    // Registers with the desktop. False when it cannot; the reason is logged in one line.
    virtual bool start() = 0;
};

// Media keys and the desktop's player controls: follows the one player controller, tells the
// desktop what plays, and turns the desktop's commands into the controller's operations.
// Without desktop support (no session bus, the name taken) the application goes on without.
class MediaControls : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> raise; // show the main window and give it focus
        std::function<void()> quit;  // end the application the way the tray's quit entry does
    };

    MediaControls(PlayerController *player, Actions actions, QObject *parent = nullptr);
    ~MediaControls() override;

    // Registers with the platform's media controls; `window` is what Windows ties them to.
    // False (after one log line) when the platform has none here or refuses.
    bool publish(QWindow *window = nullptr);
    bool isPublished() const { return publisher_ != nullptr; }

    // Whether an announced jump is still settling: positions the engine reports meanwhile are
    // weighed once it ends.
    bool settling() const { return settle_.isActive(); }

    // Computed from the player's current state.
    MediaSnapshot snapshot() const;
    // Position in the current track; zero without one.
    std::chrono::microseconds position() const;

    // The desktop's commands. Each does nothing when it cannot apply (nothing queued, nothing
    // next, a seek without a known length).
    void playPause();
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    // Relative seek; before the start goes to the start, past the end skips to the next track.
    void seekBy(std::chrono::microseconds offset);
    // Absolute seek, only while `trackId` is the current track and `position` lies within it.
    void setPosition(const QString &trackId, std::chrono::microseconds position);
    void setVolume(double volume);
    void setShuffle(bool enabled);
    void setLoopMode(LoopMode mode);
    void raise();
    void quit();

signals:
    // The snapshot changed; several changes in one turn of the event loop arrive as one.
    void changed(const orvane::MediaSnapshot &previous, const orvane::MediaSnapshot &current);
    // The position jumped (a seek from anywhere, a track repeating); not sent for normal
    // progress or a change of track.
    void seeked(qint64 positionUs);

private:
    void onStateChanged();
    void updateStatus(const PlayerState &state);
    void detectJump(const PlayerState &state);
    bool isJump(qint64 positionMs) const;
    void anchor(qint64 positionMs, bool playing);
    void announceJump(qint64 positionMs, bool playing);
    void onSettled();
    void flush();
    void seekTo(std::chrono::milliseconds position);

    QPointer<PlayerController> player_;
    Actions actions_;
    std::unique_ptr<MediaPublisher> publisher_;
    MediaSnapshot::Status status_ = MediaSnapshot::Status::stopped;
    MediaSnapshot published_;
    bool flushQueued_ = false;
    // The position last taken as true, to tell jumps from progress.
    int lastIndex_ = -1;
    QString lastTrackId_;
    qint64 anchorMs_ = 0;
    bool anchorPlaying_ = false;
    QElapsedTimer anchorAt_;
    // After an announced jump the engine may still report positions from before it: jumps in
    // this window are only checked again when it ends.
    QTimer settle_;
    bool pendingJump_ = false;
    bool seekRequested_ = false;
};

} // namespace orvane
