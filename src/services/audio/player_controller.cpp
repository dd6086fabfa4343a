/*
 * Stands between the user interface and the audio backend. Commands act on the backend, whose
 * signals come back through the _on... handlers; both build a changed copy of state_ and hand it
 * to setState, which publishes it, updates the queue rows and tells the session keeper. Queue
 * edits publish the new queue before they touch the backend, because index reports sent during the
 * call are read against state_. A load failure may first be checked against the platform's
 * reachability, then ends as a wait, a skip or an error. The flags _choosing and _skipping hold
 * only around a backend call and tell _onIndexChanged why the entry changed.
 */
#include "services/audio/player_controller.h"

#include "core/errors/app_exception.h"
#include "services/audio/player_session.h"
#include "services/reports/listen_reporter.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <algorithm>

Q_LOGGING_CATEGORY(lcPlayer, "orvane.player")

namespace orvane {

namespace {

// The failure being handled is already counted: the first and second in a row may be skipped, the
// third stops in error.
constexpr int kFailuresBeforeStopping = 3;

using Ms = std::chrono::milliseconds;

// Inside PlayerController's methods the member errorText() hides the free function of that name,
// so they reach it through this wrapper.
QString errorOf(const std::exception &e) {
    return errorText(e);
}

// Off also serves as the result for a value outside the listed cases.
LoopMode fromPlayer(AudioBackend::LoopMode mode) {
    switch (mode) {
    case AudioBackend::LoopMode::All:
        return LoopMode::All;
    case AudioBackend::LoopMode::One:
        return LoopMode::One;
    case AudioBackend::LoopMode::Off:
        break;
    }
    return LoopMode::Off;
}

AudioBackend::LoopMode toPlayer(LoopMode mode) {
    switch (mode) {
    case LoopMode::All:
        return AudioBackend::LoopMode::All;
    case LoopMode::One:
        return AudioBackend::LoopMode::One;
    case LoopMode::Off:
        break;
    }
    return AudioBackend::LoopMode::Off;
}

// Values that do not convert to Track are dropped, so the result can be shorter than the list.
QList<Track> tracksFrom(const QVariantList &list) {
    QList<Track> tracks;
    tracks.reserve(list.size());
    for (const QVariant &v : list)
        if (v.canConvert<Track>())
            tracks.append(v.value<Track>());
    return tracks;
}

} // namespace

PlayerController::PlayerController(std::unique_ptr<AudioBackend> audio, RepositoryGetter repository,
                                   SignedInCheck signedIn, PlayerOptions options, QObject *parent)
    : QObject(parent)
    , reachable_(std::move(options.reachable))
    , _audioPlayer(std::move(audio))
    , _listening(options.reporter ? std::move(options.reporter)
                                  : ListenTracker::directReporter(std::move(repository)),
                 std::move(signedIn), options.listenTick)
    , _session(
          std::move(options.sessionFile), [this] { return _sessionSnapshot(); },
          std::move(options.sessionClock)) {
    // The signals are connected before the session is restored, so whatever the backend reports
    // during the restore already reaches the handlers.
    AudioBackend *p = _audioPlayer.get();
    _subscriptions = {
        connect(p, &AudioBackend::playerStateChanged, this,
                &PlayerController::_onPlayerStateChanged),
        connect(p, &AudioBackend::positionChanged, this, &PlayerController::_onPositionChanged),
        connect(p, &AudioBackend::bufferedPositionChanged, this,
                &PlayerController::_onBufferedPositionChanged),
        connect(p, &AudioBackend::durationChanged, this, &PlayerController::_onDurationChanged),
        connect(p, &AudioBackend::currentIndexChanged, this, &PlayerController::_onIndexChanged),
        connect(p, &AudioBackend::shuffleModeEnabledChanged, this,
                &PlayerController::_onShuffleChanged),
        connect(p, &AudioBackend::loopModeChanged, this, &PlayerController::_onLoopModeChanged),
        // Failures of a file after the start would otherwise leave the bar silently idle.
        connect(p, &AudioBackend::errorOccurred, this, &PlayerController::_onPlaybackError),
    };
    // Starts from the backend's own volume; a restored session may replace it below.
    state_ = state_.copyWith({.volume = p->volume()});

    if (_session.enabled()) {
        _restoreSession();
        if (QCoreApplication *app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, &PlayerController::saveSession);
    }
}

// The order matters. The session is saved while the backend still exists, because the snapshot
// asks it for the shuffle order. The connections are cut before the backend is destroyed, so
// nothing it emits on the way out reaches a controller that is being torn down.
PlayerController::~PlayerController() {
    saveSession();
    _listening.setPlaying(false);
    for (const auto &c : std::as_const(_subscriptions))
        disconnect(c);
    _subscriptions.clear();
    _audioPlayer.reset();
}

// The one place where state_ is replaced after construction has set the volume. The differences
// are worked out first, while the old state is still there to compare with. Queues count as
// changed when their length or the track id at some position differs, so new details for the same
// ids do not emit queueChanged.
void PlayerController::setState(PlayerState next) {
    bool queueChanged = next.queue.size() != state_.queue.size();
    for (qsizetype i = 0; !queueChanged && i < next.queue.size(); ++i)
        queueChanged = next.queue.at(i).id != state_.queue.at(i).id;
    // Position, duration, status and error are left out: they change during ordinary playback, and
    // the position goes to the keeper as a value of its own.
    const bool sessionChanged =
        queueChanged || next.currentIndex != state_.currentIndex || next.volume != state_.volume ||
        next.shuffleEnabled != state_.shuffleEnabled || next.loopMode != state_.loopMode;
    // Compares the lists' shared data, not their entries. A next state that still shares the old
    // queue, as on a position update, leaves the row model alone.
    const bool newList = !next.queue.isSharedWith(state_.queue);
    state_ = std::move(next);
    // Rows first, so views see the new entries when they read the new current index.
    if (newList)
        _queueModel.setItems(state_.queue);
    emit stateChanged();
    // The local variable hides the signal of the same name, hence the this-> in the emit.
    if (queueChanged)
        emit this->queueChanged();
    // While a session is being restored, its values arrive here as changes; they came from the
    // file and are not noted as something new to write.
    if (!_restoring)
        _session.note(sessionChanged, state_.position.count(),
                      state_.status == PlaybackStatus::Playing);
}

void PlayerController::saveSession() {
    _session.save();
}

// Brings the state into a form that can be restored: with three tracks, an index of -1 is stored
// as 0 and 5 as 2, while an empty queue stores -1 and position 0.
PlayerSession PlayerController::_sessionSnapshot() const {
    PlayerSession session;
    session.queue = state_.queue;
    const int n = int(state_.queue.size());
    session.currentIndex = n == 0 ? -1 : std::clamp(state_.currentIndex, 0, n - 1);
    // A finished queue comes back at the start of its last track.
    session.positionMs = n == 0 || state_.status == PlaybackStatus::Completed
                             ? 0
                             : std::max<qint64>(0, state_.position.count());
    session.volume = std::clamp(state_.volume, 0.0, 1.0);
    session.shuffleEnabled = state_.shuffleEnabled;
    session.shuffleOrder = _audioPlayer->shuffleOrder();
    if (session.shuffleOrder.size() != n) { // not the player's sequence: keep the queue order
        session.shuffleOrder.clear();
        for (int i = 0; i < n; ++i)
            session.shuffleOrder.append(i);
    }
    session.loopMode = state_.loopMode;
    return session;
}

// Volume and modes are restored even when the saved queue is empty. If the backend refuses the
// queue, the tracks stay visible with an error instead of being dropped.
void PlayerController::_restoreSession() {
    const std::optional<PlayerSession> session = _session.load();
    if (!session)
        return;
    _restoring = true;
    _audioPlayer->setVolume(session->volume);
    _audioPlayer->setLoopMode(toPlayer(session->loopMode));
    _audioPlayer->setShuffleModeEnabled(session->shuffleEnabled);
    setState(state_.copyWith({.shuffleEnabled = session->shuffleEnabled,
                              .loopMode = session->loopMode,
                              .volume = session->volume}));
    if (!session->queue.isEmpty()) {
        // Back where it was, paused; an entry that no longer plays is skipped as in a queue.
        setState(state_.copyWith({.queue = session->queue,
                                  .currentIndex = session->currentIndex,
                                  .status = PlaybackStatus::Loading,
                                  .position = Ms(session->positionMs)}));
        // The backend is paused before it gets the sources, so that handing them over does not
        // start playback. The shuffle order follows last because its numbers are indices into the
        // sequence just set.
        try {
            _audioPlayer->pause();
            _audioPlayer->setAudioSources(_sourcesFor(state_.queue), session->currentIndex,
                                          session->positionMs);
            _audioPlayer->setShuffleOrder(session->shuffleOrder);
        } catch (const std::exception &e) {
            qCWarning(lcPlayer).noquote() << "Player: failed to restore the queue " + errorOf(e);
            setState(state_.copyWith({.status = PlaybackStatus::Error, .error = errorOf(e)}));
        }
    }
    _restoring = false;
    // By now _restoring is off again; the keeper is told which position this run starts from.
    _session.restored(state_.position.count());
}

// Keeps tracks that have an audio address and are released. The time is read once, so the whole
// list is judged against the same moment.
QList<Track> PlayerController::_playableTracks(const QList<Track> &tracks) const {
    const QDateTime now = QDateTime::currentDateTime();
    QList<Track> playable;
    for (const Track &t : tracks)
        if (t.audioUrl && !t.audioUrl->isEmpty() && t.isReleasedAt(now))
            playable.append(t);
    return playable;
}

// Each track must hold an audioUrl, since the optional is dereferenced unchecked; tracks from
// _playableTracks do. The result matches the list entry for entry, which keeps backend indices
// valid for the queue.
QList<AudioSource> PlayerController::_sourcesFor(const QList<Track> &tracks) {
    QList<AudioSource> sources;
    sources.reserve(tracks.size());
    for (const Track &t : tracks)
        sources.append({QUrl(*t.audioUrl), t.id});
    return sources;
}

// Replaces the queue and starts it. When nothing in the request can play, the method only logs the
// fact, and the present queue and playback go on untouched.
void PlayerController::playTracks(const QList<Track> &tracks, int startIndex) {
    const QList<Track> playable = _playableTracks(tracks);
    if (playable.isEmpty()) {
        QStringList incoming;
        for (const Track &t : tracks)
            incoming.append(t.title + ':' + t.audioUrl.value_or(QStringLiteral("null")));
        qCInfo(lcPlayer).noquote() << "Player: no playable tracks in requested queue. Incoming=[" +
                                          incoming.join(QStringLiteral(", ")) + ']';
        return;
    }
    const int last = int(playable.size()) - 1;
    // Filtering shifts indices, so the requested track is looked up by id. For A, B, C with A
    // unplayable, startIndex 1 is clamped to 1, which would be C, but the lookup finds B at 0. If
    // the requested track was itself filtered out, the clamped index stands: without B, startIndex
    // 1 starts C. With duplicate ids the first match wins.
    int start = std::clamp(startIndex, 0, last);
    if (startIndex >= 0 && startIndex < tracks.size()) {
        const QString &wanted = tracks.at(startIndex).id;
        const auto it = std::find_if(playable.cbegin(), playable.cend(),
                                     [&](const Track &t) { return t.id == wanted; });
        if (it != playable.cend())
            start = int(it - playable.cbegin());
    }

    _skipNotice.reset();
    _failuresInARow = 0;
    setState(state_.copyWith(
        {.queue = playable, .currentIndex = start, .status = PlaybackStatus::Loading}));
    // An index change reported during these calls is recorded as the listener's choice, so a
    // failure of that entry stops in error instead of skipping on. The flag is cleared after the
    // catch, so it is reset on a failed start too.
    _choosing = true;
    try {
        _audioPlayer->setAudioSources(_sourcesFor(playable), start, 0);
        _audioPlayer->play();
    } catch (const std::exception &e) {
        qCWarning(lcPlayer).noquote() << "Player: failed to start playback " + errorOf(e);
        setState(state_.copyWith({.status = PlaybackStatus::Error, .error = errorOf(e)}));
    }
    _choosing = false;
}

void PlayerController::playTracks(const QVariantList &tracks, int startIndex) {
    playTracks(tracksFrom(tracks), startIndex);
}

void PlayerController::addToQueue(const QList<Track> &tracks) {
    const QList<Track> playable = _playableTracks(tracks);
    if (playable.isEmpty())
        return;
    // With nothing queued, adding starts playback at the first playable track.
    if (state_.queue.isEmpty()) {
        playTracks(playable, 0);
        return;
    }
    // Kept whole, so that a refusal by the backend puts the previous queue back and the two stay
    // in step.
    const PlayerState before = state_;
    // Whatever the backend reports while it adds reads the longer queue.
    setState(state_.copyWith({.queue = state_.queue + playable, .error = _notice()}));
    try {
        _audioPlayer->addAudioSources(_sourcesFor(playable));
    } catch (const std::exception &e) {
        qCWarning(lcPlayer).noquote() << "Player: failed to append to queue " + errorOf(e);
        setState(before);
    }
}

void PlayerController::addToQueue(const QVariantList &tracks) {
    addToQueue(tracksFrom(tracks));
}

void PlayerController::removeFromQueue(int index) {
    if (index < 0 || index >= state_.queue.size())
        return;
    const PlayerState before = state_;
    QList<Track> next = state_.queue;
    next.removeAt(index);
    const int current = state_.currentIndex;
    // With current 3, removing entry 1 gives 2, as the same track moved down, and removing a later
    // entry changes nothing. Removing entry 3 itself keeps 3, now the following track, unless it
    // was the last: of four entries, the clamp gives 2.
    int newIndex = current;
    if (next.isEmpty())
        newIndex = -1;
    else if (index < current)
        newIndex = current - 1;
    else if (index == current)
        newIndex = std::clamp(current, 0, int(next.size()) - 1);
    // The backend reports its new current entry while it removes: that number must already
    // point into the shorter queue.
    setState(state_.copyWith({.queue = next, .currentIndex = newIndex, .error = _notice()}));
    try {
        _audioPlayer->removeAudioSourceAt(index);
    } catch (const std::exception &e) {
        qCWarning(lcPlayer).noquote() << "Player: failed to remove from queue " + errorOf(e);
        setState(before);
        return;
    }
    // Removing the last entry goes on to a full clear, which also stops the backend and resets
    // position, duration and the listening entry.
    if (state_.queue.isEmpty())
        clearQueue();
}

// The sources are cleared only if the stop succeeded. Exceptions from either call are swallowed,
// and the published state is emptied in both cases.
void PlayerController::clearQueue() {
    bool stopped = true;
    try {
        _audioPlayer->stop();
    } catch (...) {
        stopped = false;
    }
    if (stopped) {
        try {
            _audioPlayer->clearAudioSources();
        } catch (...) {
        }
    }
    _skipNotice.reset();
    _listening.startEntry(std::nullopt);
    setState(state_.copyWith({.queue = QList<Track>{},
                              .currentIndex = -1,
                              .status = PlaybackStatus::Idle,
                              .position = Ms(0),
                              .duration = Ms(0)}));
}

void PlayerController::togglePlayPause() {
    // Checked before the backend is asked anything: during a wait the bar shows loading, and the
    // press means giving up the wait. _stopWaiting comes before _notice(), which would otherwise
    // still return the waiting text.
    if (_waiting) {
        // The listener stops the wait: the track stays, paused, until Play.
        _stopWaiting();
        _audioPlayer->pause();
        setState(state_.copyWith({.status = PlaybackStatus::Paused, .error = _notice()}));
        return;
    }
    // Idle is tested before playing(): a backend that has nothing loaded but still reports playing
    // gets play(), not pause().
    if (_audioPlayer->processingState() == AudioBackend::ProcessingState::Idle &&
        !state_.queue.isEmpty())
        _audioPlayer->play();
    else if (_audioPlayer->playing())
        _audioPlayer->pause();
    else
        _audioPlayer->play();
}

void PlayerController::play() {
    if (_waiting) {
        resumeAfterReconnect(); // tried now; if still unreachable it waits again
        return;
    }
    if (!state_.queue.isEmpty())
        _audioPlayer->play();
}

void PlayerController::pause() {
    // The wait ends before the backend is paused, since _onPlayerStateChanged turns an Idle report
    // into Loading for as long as _waiting is set.
    if (_waiting) {
        _stopWaiting();
        setState(state_.copyWith({.status = PlaybackStatus::Paused, .error = _notice()}));
    }
    _audioPlayer->pause();
}

void PlayerController::stop() {
    // This also voids a reachability check still under way, so its late answer cannot turn the
    // stopped track into a waiting one or skip it.
    _stopWaiting();
    _audioPlayer->stop();
    setState(state_.copyWith({.position = Ms(0)}));
}

// Seeking gives up a wait as well. The position is not written here; it reaches state_ when the
// backend reports it.
void PlayerController::seek(qint64 positionMs) {
    if (state_.queue.isEmpty())
        return;
    _stopWaiting();
    _audioPlayer->seek(positionMs);
}

// _choosing stays false here, so an entry reached with Next that cannot play is skipped in turn.
// The failure count starts afresh because the listener acted.
void PlayerController::skipToNext() {
    _failuresInARow = 0;
    try {
        _audioPlayer->seekToNext();
    } catch (...) {
    }
}

void PlayerController::skipToPrevious() {
    _failuresInARow = 0;
    // Previous counts as a choice. If a broken entry reached this way were skipped forward, the
    // listener would land back on the track they had just left.
    _choosing = true;
    try {
        _audioPlayer->seekToPrevious();
    } catch (...) {
    }
    _choosing = false;
}

void PlayerController::setVolume(double volume) {
    const double v = std::clamp(volume, 0.0, 1.0);
    _audioPlayer->setVolume(v);
    setState(state_.copyWith({.volume = v, .error = _notice()}));
}

// Steps Off, All, One and back to Off, starting from the backend's mode rather than the published
// one.
void PlayerController::cycleLoopMode() {
    LoopMode next = LoopMode::Off;
    switch (fromPlayer(_audioPlayer->loopMode())) {
    case LoopMode::Off:
        next = LoopMode::All;
        break;
    case LoopMode::All:
        next = LoopMode::One;
        break;
    case LoopMode::One:
        next = LoopMode::Off;
        break;
    }
    _audioPlayer->setLoopMode(toPlayer(next));
    setState(state_.copyWith({.loopMode = next, .error = _notice()}));
}

// Each switch to on asks the backend for a new shuffle, so earlier orders do not return.
void PlayerController::toggleShuffle() {
    const bool enabled = !_audioPlayer->shuffleModeEnabled();
    _audioPlayer->setShuffleModeEnabled(enabled);
    if (enabled)
        _audioPlayer->shuffle();
    setState(state_.copyWith({.shuffleEnabled = enabled, .error = _notice()}));
}

// Translates the backend's state into the published status. The playing flag matters only for
// Ready, where it separates Playing from Paused.
void PlayerController::_onPlayerStateChanged(AudioBackend::ProcessingState state, bool playing) {
    PlaybackStatus status = PlaybackStatus::Idle;
    switch (state) {
    case AudioBackend::ProcessingState::Idle:
        status = PlaybackStatus::Idle;
        break;
    case AudioBackend::ProcessingState::Loading:
    case AudioBackend::ProcessingState::Buffering:
        status = PlaybackStatus::Loading;
        break;
    case AudioBackend::ProcessingState::Ready:
        status = playing ? PlaybackStatus::Playing : PlaybackStatus::Paused;
        break;
    case AudioBackend::ProcessingState::Completed:
        status = PlaybackStatus::Completed;
        break;
    }
    // Only Ready proves that an entry loaded. Resetting on Loading would clear the count at each
    // new attempt, and a run of broken entries would never reach the limit.
    if (state == AudioBackend::ProcessingState::Ready)
        _failuresInARow = 0;
    // A waiting track is not idle: it starts by itself once the platform answers.
    if (_waiting && status == PlaybackStatus::Idle)
        status = PlaybackStatus::Loading;
    // A current notice takes precedence. Without one, states other than Ready pass the last error
    // on, so its text outlives the backend's reports that follow a failure.
    std::optional<QString> error = _notice();
    if (state != AudioBackend::ProcessingState::Ready && !error)
        error = state_.error;
    setState(state_.copyWith({.status = status, .error = error}));
    // Listening time follows the published status, so loading and waiting do not count as playing.
    _listening.setPlaying(state_.status == PlaybackStatus::Playing);
}

void PlayerController::_onPositionChanged(qint64 ms) {
    setState(state_.copyWith({.position = Ms(ms), .error = _notice()}));
}

void PlayerController::_onBufferedPositionChanged(qint64 ms) {
    setState(state_.copyWith({.bufferedPosition = Ms(ms), .error = _notice()}));
}

void PlayerController::_onDurationChanged(qint64 ms) {
    // A negative duration is published as 0.
    setState(state_.copyWith({.duration = Ms(std::max<qint64>(0, ms)), .error = _notice()}));
}

// Handles both a real change of entry and a mere renumbering. When entry 0 is removed while entry
// 2 plays, the index becomes 1 with newEntry false, and position, duration and the listening entry
// carry on.
void PlayerController::_onIndexChanged(int index, bool newEntry) {
    const int i = index < 0 ? -1 : index;
    if (!newEntry) {
        // The same file under a new number: nothing starts over.
        setState(state_.copyWith({.currentIndex = i, .error = _notice()}));
        return;
    }
    // Copied now because a load failure may arrive after the command has returned and cleared
    // _choosing.
    _entryChosen = _choosing;
    // When _handleFailure itself made the move, the notice about the skipped entry has to survive
    // this change; any other move clears it.
    if (!_skipping)
        _skipNotice.reset();
    // Ends a wait that belonged to the previous entry and voids a check still running for it.
    _stopWaiting();
    setState(state_.copyWith(
        {.currentIndex = i, .position = Ms(0), .duration = Ms(0), .error = _notice()}));
    // Read after setState, so the index and the queue are both current. The playing state is then
    // passed on again for the new entry, since the status may have stayed Playing across the
    // change.
    const std::optional<Track> track = state_.currentTrack();
    _listening.startEntry(track ? std::optional<QString>(track->id) : std::nullopt);
    _listening.setPlaying(state_.status == PlaybackStatus::Playing);
}

void PlayerController::_onShuffleChanged(bool enabled) {
    setState(state_.copyWith({.shuffleEnabled = enabled, .error = _notice()}));
}

void PlayerController::_onLoopModeChanged(AudioBackend::LoopMode mode) {
    setState(state_.copyWith({.loopMode = fromPlayer(mode), .error = _notice()}));
}

// Listening stops counting at once, before the cause is known. Without a reachability check, the
// failure is handled directly.
void PlayerController::_onPlaybackError(const QString &message) {
    _listening.setPlaying(false);
    if (!reachable_) {
        _handleFailure(message);
        return;
    }
    // Whether it failed for the network is asked first; the bar shows loading meanwhile.
    setState(state_.copyWith({.status = PlaybackStatus::Loading, .error = _notice()}));
    // Index and position are taken now, before the check suspends, and the new number makes this
    // the only check whose answer counts.
    _checkFailure(message, state_.currentIndex, state_.position.count(), ++_failureChecks);
}

// The message is taken by value because the coroutine can go on after the caller's string is gone.
QCoro::Task<> PlayerController::_checkFailure(QString message, int index, qint64 positionMs,
                                              quint64 check) {
    // The controller may be destroyed during the co_await; members may be touched afterwards only
    // once this pointer has been tested. A seek meanwhile raises _failureChecks, say from 4 to 5,
    // and check 4 then ends without effect.
    QPointer<PlayerController> self(this);
    QCoro::Task<bool> probe = reachable_();
    const bool reachable = co_await std::move(probe);
    // The listener may have moved on, or another failure been checked, meanwhile.
    if (!self || check != _failureChecks || state_.currentIndex != index)
        co_return;
    if (reachable) {
        _handleFailure(message);
        co_return;
    }
    qCInfo(lcPlayer).noquote() << "Player: the platform is unreachable; the track waits: " +
                                      message;
    // Set before setState, so that _notice() already returns the waiting text.
    _waiting = Waiting{index, positionMs};
    setState(state_.copyWith({.status = PlaybackStatus::Loading, .error = _notice()}));
}

void PlayerController::_stopWaiting() {
    _waiting.reset();
    ++_failureChecks; // a check still running no longer decides anything
}

void PlayerController::resumeAfterReconnect() {
    // A wait recorded for another index is dropped without starting anything; with no wait at all
    // the call does nothing.
    if (!_waiting || _waiting->index != state_.currentIndex) {
        _waiting.reset();
        return;
    }
    // Copied first, because _stopWaiting clears _waiting. The seek comes before play so the track
    // goes on from where it failed. Another failure goes through _onPlaybackError again and can
    // lead to a new wait.
    const qint64 position = _waiting->positionMs;
    _stopWaiting();
    qCInfo(lcPlayer) << "Player: the platform answers again; the waiting track starts";
    setState(state_.copyWith({.status = PlaybackStatus::Loading, .error = _notice()}));
    _audioPlayer->seek(position);
    _audioPlayer->play();
}

// Decides between skipping and stopping. Moving on takes an entry that was not chosen, fewer than
// three failures in a row and a next entry to go to.
void PlayerController::_handleFailure(const QString &message) {
    ++_failuresInARow;
    // Taken before seekToNext, after which the current track is a different one.
    const std::optional<Track> failed = currentTrack();
    const bool moveOn =
        !_entryChosen && _failuresInARow < kFailuresBeforeStopping && _audioPlayer->hasNext();
    if (!moveOn) {
        qCWarning(lcPlayer).noquote() << "Player: failed to start playback " + message;
        _skipNotice.reset();
        setState(state_.copyWith({.status = PlaybackStatus::Error, .error = message}));
        return;
    }
    // The notice names the track by its title, or by its id when the title is empty.
    const QString name = failed && !failed->title.isEmpty() ? failed->title
                         : failed                           ? failed->id
                                                            : QString();
    qCWarning(lcPlayer).noquote() << "Player: skipping an entry that cannot play: " + message;
    // The two-argument arg() fills both places in one pass, so a title that contains "%2" is not
    // itself replaced.
    _skipNotice = QStringLiteral("Skipped \u201C%1\u201D: %2").arg(name, message);
    setState(state_.copyWith({.status = PlaybackStatus::Loading, .error = _notice()}));
    // Set only around the call, so the index change it causes keeps the notice while a later one
    // clears it.
    _skipping = true;
    try {
        _audioPlayer->seekToNext();
    } catch (...) {
    }
    _skipping = false;
}

// Without a current track this is an invalid QVariant, which QML sees as undefined.
QVariant PlayerController::qmlCurrentTrack() const {
    const std::optional<Track> t = state_.currentTrack();
    return t ? QVariant::fromValue(*t) : QVariant();
}

} // namespace orvane
