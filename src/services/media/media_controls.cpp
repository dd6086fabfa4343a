/*
 * Sits between one player controller and the desktop's media controls and carries traffic both
 * ways. Outwards, a state change updates the tracked status, is tested for a position jump and
 * queues one flush, which compares a fresh snapshot with the last published one and emits changed.
 * Inwards, commands such as next() check a fresh snapshot before they call the player. The player
 * pointer clears itself when the controller is destroyed, so the public methods that use it test
 * it first. publish() creates the platform's publisher, which this object then owns.
 */
#include "services/media/media_controls.h"

#include "services/audio/player_controller.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <utility>

#ifdef Q_OS_WIN
#include "services/media/smtc_service.h"
#else
#include "services/media/mpris_service.h"
#endif

Q_LOGGING_CATEGORY(lcMedia, "orvane.media")

namespace orvane {

namespace {

using Ms = std::chrono::milliseconds;
using Us = std::chrono::microseconds;

// Position updates come every 200 ms of play; a forward step this far beyond the time that
// passed is a jump. Late updates (a busy event loop) only ever fall behind.
constexpr qint64 kForwardJumpMs = 1000;
// Progress never goes back; a little slack for rounding.
constexpr qint64 kBackwardJumpMs = 100;
// Long enough for the engine's reports from before a seek to drain.
constexpr int kSettleMs = 1000;

} // namespace

MediaControls::MediaControls(PlayerController *player, Actions actions, QObject *parent)
    : QObject(parent)
    , player_(player)
    , actions_(std::move(actions)) {
    // anchor() restarts this timer, and QElapsedTimer must be started before it may be restarted.
    anchorAt_.start();
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &MediaControls::onSettled);
    if (!player_)
        return;
    connect(player_, &PlayerController::stateChanged, this, &MediaControls::onStateChanged);
    // Status comes first because detectJump() reads it. With no earlier track to compare, the
    // second call only sets the anchor and emits nothing.
    updateStatus(player_->state());
    detectJump(player_->state());
    // The baseline for the first flush: the state found at creation is not reported as a change.
    published_ = snapshot();
}

MediaControls::~MediaControls() {
    // The desktop's side goes first: it may still read the snapshot while it unregisters.
    publisher_.reset();
}

// Calling again after success changes nothing. After a failure no publisher is kept, so a later
// call tries afresh.
bool MediaControls::publish(QWindow *window) {
    if (publisher_)
        return true;
    if (!player_) {
        qCInfo(lcMedia) << "Media controls are off: there is no player";
        return false;
    }
#ifdef Q_OS_WIN
    auto publisher = std::make_unique<SmtcService>(this, window);
#else
    Q_UNUSED(window)
    auto publisher = std::make_unique<MprisService>(this);
#endif
    if (!publisher->start())
        return false;
    // Ownership passes to the member only once start() has succeeded, which is what isPublished()
    // relies on.
    publisher_ = std::move(publisher);
    return true;
}

// Fills in as much as is known. Without a player the defaults stand; without a current track
// volume, shuffle and loop are still the player's, while the status stays stopped and the
// can-flags false.
MediaSnapshot MediaControls::snapshot() const {
    MediaSnapshot s;
    if (!player_)
        return s;
    const PlayerState &state = player_->state();
    s.volume = state.volume;
    s.shuffle = state.shuffleEnabled;
    s.loop = state.loopMode;
    const std::optional<Track> track = state.currentTrack();
    if (!track)
        return s;
    // The tracked status, not the player's own, since what to show during loading depends on what
    // came before.
    s.status = status_;
    s.hasTrack = true;
    s.trackId = track->id;
    s.title = track->title;
    if (track->artist && !track->artist->name.isEmpty())
        s.artists = QStringList{track->artist->name};
    else if (track->band && !track->band->name.isEmpty())
        s.artists = QStringList{track->band->name};
    if (track->album)
        s.album = track->album->title;
    if (track->imageUrl && !track->imageUrl->isEmpty())
        s.artUrl = *track->imageUrl;
    else if (track->album && track->album->imageUrl)
        s.artUrl = *track->album->imageUrl;
    // The catalogue's length until the engine knows the file's own.
    s.length = state.duration.count() > 0 ? Us(state.duration) : Us(track->duration);
    s.canPlay = true;
    s.canPause = true;
    // Needs the engine's own duration. With a catalogue length of 180 s and an engine duration of
    // 0, the length shown is 180 s but seeking stays off.
    s.canSeek = state.duration.count() > 0;
    const int count = int(state.queue.size());
    const int at = state.currentIndex;
    // With shuffle the play order is the player's own: whether a neighbour exists is only
    // known to be false for a single entry.
    const bool wraps = state.loopMode == LoopMode::All;
    // Entry 2 of 3 (counting from 0) without shuffle or wrapping has no next, as 2 < 2 is false,
    // but has a previous, as 2 > 0. With shuffle both are true, as 3 > 1. Repeating one track does
    // not count as wrapping.
    s.canGoNext = wraps || (state.shuffleEnabled ? count > 1 : at < count - 1);
    s.canGoPrevious = wraps || (state.shuffleEnabled ? count > 1 : at > 0);
    return s;
}

std::chrono::microseconds MediaControls::position() const {
    if (!player_ || !player_->state().currentTrack())
        return Us(0);
    return Us(std::max(Ms(0), player_->state().position));
}

// detectJump() needs the status already updated. The flush is queued rather than called, so
// further changes before it runs find the flag set and share it.
void MediaControls::onStateChanged() {
    const PlayerState &state = player_->state();
    updateStatus(state);
    detectJump(state);
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, &MediaControls::flush, Qt::QueuedConnection);
    }
}

// Loading keeps a paused or playing status as it was, so a change of track does not show as a stop
// in between.
void MediaControls::updateStatus(const PlayerState &state) {
    switch (state.status) {
    case PlaybackStatus::Playing:
        status_ = MediaSnapshot::Status::playing;
        break;
    case PlaybackStatus::Paused:
        status_ = MediaSnapshot::Status::paused;
        break;
    case PlaybackStatus::Loading:
        // A track loads paused after a skip while paused; anything else loads to play.
        if (status_ == MediaSnapshot::Status::stopped)
            status_ = MediaSnapshot::Status::playing;
        break;
    case PlaybackStatus::Idle:
    case PlaybackStatus::Completed:
    case PlaybackStatus::Error:
        status_ = MediaSnapshot::Status::stopped;
        break;
    }
}

// Sorts a report into new track, own seek, normal progress or jump. Index and id must both match
// for the track to count as the same, so one track queued twice in a row is still a change. The
// last index and id are stored before the early returns, ready for the next report.
void MediaControls::detectJump(const PlayerState &state) {
    const std::optional<Track> track = state.currentTrack();
    const QString trackId = track ? track->id : QString();
    const qint64 positionMs = state.position.count();
    const bool playing = state.status == PlaybackStatus::Playing;
    const bool sameTrack = track && state.currentIndex == lastIndex_ && trackId == lastTrackId_;
    lastIndex_ = state.currentIndex;
    lastTrackId_ = trackId;
    if (!sameTrack || status_ == MediaSnapshot::Status::stopped) {
        // A new track starts at its own beginning; a stopped one has no position to jump.
        settle_.stop();
        // A jump noted for the earlier track says nothing about this one.
        pendingJump_ = false;
        anchor(positionMs, playing);
        return;
    }
    // A seek made through this class is announced however small it is, even while an earlier one
    // is settling.
    if (seekRequested_) {
        announceJump(positionMs, playing);
        return;
    }
    // During the settling window a jump is only noted and the anchor stays. After a seek to 60000
    // ms, a late report of 12000 sets the flag; a following 60300 is normal progress and moves the
    // anchor.
    if (!isJump(positionMs))
        anchor(positionMs, playing);
    else if (settle_.isActive())
        pendingJump_ = true;
    else
        announceJump(positionMs, playing);
}

// With an anchor of 10000 ms and 200 ms of play since, 11201 and above is a forward jump and 9899
// and below a backward one. The lower bound ignores elapsed time, so a report that merely lags is
// no jump. While not playing, no time is added.
bool MediaControls::isJump(qint64 positionMs) const {
    const qint64 expectedMs = anchorMs_ + (anchorPlaying_ ? anchorAt_.elapsed() : 0);
    return positionMs < anchorMs_ - kBackwardJumpMs || positionMs > expectedMs + kForwardJumpMs;
}

// Position and timer are set together: isJump() measures elapsed time from this very position.
void MediaControls::anchor(qint64 positionMs, bool playing) {
    anchorMs_ = positionMs;
    anchorPlaying_ = playing;
    anchorAt_.restart();
}

// The signal goes out last, when anchor and window already reflect the jump. Starting a running
// timer restarts it, so the window counts from the latest jump.
void MediaControls::announceJump(qint64 positionMs, bool playing) {
    anchor(positionMs, playing);
    pendingJump_ = false;
    settle_.start();
    emit seeked(Us(Ms(positionMs)).count());
}

// Judges the player's position now, not the one that raised the flag. If it still is a jump it is
// announced, which opens another window; otherwise it becomes the new anchor.
void MediaControls::onSettled() {
    if (!pendingJump_ || !player_)
        return;
    pendingJump_ = false;
    const PlayerState &state = player_->state();
    const qint64 positionMs = state.position.count();
    const bool playing = state.status == PlaybackStatus::Playing;
    if (state.currentTrack() && status_ != MediaSnapshot::Status::stopped && isJump(positionMs))
        announceJump(positionMs, playing);
    else
        anchor(positionMs, playing);
}

void MediaControls::flush() {
    // Cleared first, so a state change caused by a slot of changed queues another flush instead of
    // being lost.
    flushQueued_ = false;
    const MediaSnapshot current = snapshot();
    if (current == published_)
        return;
    const MediaSnapshot previous = std::exchange(published_, current);
    emit changed(previous, current);
}

void MediaControls::playPause() {
    if (player_ && snapshot().canPlay)
        player_->togglePlayPause();
}

// No snapshot check here: the player decides what this means when nothing is current.
void MediaControls::play() {
    if (player_)
        player_->play();
}

void MediaControls::pause() {
    if (player_ && snapshot().canPause)
        player_->pause();
}

void MediaControls::stop() {
    if (player_ && snapshot().hasTrack)
        player_->stop();
}

void MediaControls::next() {
    if (player_ && snapshot().canGoNext)
        player_->skipToNext();
}

void MediaControls::previous() {
    if (player_ && snapshot().canGoPrevious)
        player_->skipToPrevious();
}

// At 50 s of a 60 s track, +15 s gives 65 s and goes to next(), which does nothing without a next
// entry; -70 s gives -20 s and is raised to 0. A target of exactly the duration is still a seek.
void MediaControls::seekBy(std::chrono::microseconds offset) {
    if (!player_ || !snapshot().canSeek)
        return;
    const Ms duration = player_->state().duration;
    const Ms target = std::chrono::duration_cast<Ms>(position() + offset);
    if (target > duration) {
        next();
        return;
    }
    seekTo(std::max(Ms(0), target));
}

// A position out of range is ignored, not clamped; zero and the full duration are both accepted.
void MediaControls::setPosition(const QString &trackId, std::chrono::microseconds position) {
    if (!player_)
        return;
    const MediaSnapshot s = snapshot();
    if (!s.canSeek || s.trackId != trackId || position < Us(0) ||
        position > Us(player_->state().duration))
        return;
    seekTo(std::chrono::duration_cast<Ms>(position));
}

// The flag covers state changes signalled while seek() runs, so detectJump() takes them as asked
// for. Callers have already tested the player.
void MediaControls::seekTo(std::chrono::milliseconds position) {
    seekRequested_ = true;
    player_->seek(position.count());
    seekRequested_ = false;
}

// The finite test is needed because clamp would let NaN through. A value of 1.7 becomes 1.0.
void MediaControls::setVolume(double volume) {
    if (player_ && std::isfinite(volume))
        player_->setVolume(std::clamp(volume, 0.0, 1.0));
}

void MediaControls::setShuffle(bool enabled) {
    if (player_ && player_->state().shuffleEnabled != enabled)
        player_->toggleShuffle();
}

void MediaControls::setLoopMode(LoopMode mode) {
    // The controller only cycles off → all → one → off.
    for (int i = 0; player_ && i < 3 && player_->state().loopMode != mode; ++i)
        player_->cycleLoopMode();
}

// An empty std::function throws when called, so an action left unset is skipped.
void MediaControls::raise() {
    if (actions_.raise)
        actions_.raise();
}

void MediaControls::quit() {
    if (actions_.quit)
        actions_.quit();
}

} // namespace orvane
