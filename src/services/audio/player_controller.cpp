#include "services/audio/player_controller.h"

#include "core/errors/app_exception.h"
#include "core/json/json_writer.h"
#include "core/utils/path_segment.h"
#include "services/api/api_client.h"

#include <QCoroTask>
#include <QDateTime>
#include <QStringList>
#include <QUrl>
#include <algorithm>

Q_LOGGING_CATEGORY(lcPlayer, "orvane.player")

namespace orvane {

namespace {

constexpr int kPlayReportSeconds = 30;

using Ms = std::chrono::milliseconds;

// Fire-and-forget service calls: they hold the client, never the controller, and swallow
// every failure into a log line.
QCoro::Task<> postPlayReport(std::shared_ptr<ApiClient> client, QString trackId, int seconds) {
    try {
        // The id goes into the path as one segment, so it cannot reach another endpoint.
        co_await client->post(QStringLiteral("/api/v1/tracks/") + pathSegment(trackId) +
                              QStringLiteral("/play?duration=") + QString::number(seconds));
    } catch (...) {
        qCWarning(lcPlayer).noquote()
            << "Failed to record play count: " + errorText(std::current_exception());
    }
}

QCoro::Task<> postRecentlyPlayed(std::shared_ptr<ApiClient> client, QString trackId) {
    try {
        JsonOut body;
        body["track_id"] = trackId.toStdString();
        co_await client->post(QStringLiteral("/api/v1/recently-played/"), body);
    } catch (...) {
        qCWarning(lcPlayer).noquote()
            << "Failed to record recently played: " + errorText(std::current_exception());
    }
}

QString errorOf(const std::exception &e) {
    return errorText(e);
}

LoopMode fromPlayer(AudioPlayer::LoopMode mode) {
    switch (mode) {
    case AudioPlayer::LoopMode::All:
        return LoopMode::all;
    case AudioPlayer::LoopMode::One:
        return LoopMode::one;
    case AudioPlayer::LoopMode::Off:
        break;
    }
    return LoopMode::off;
}

AudioPlayer::LoopMode toPlayer(LoopMode mode) {
    switch (mode) {
    case LoopMode::all:
        return AudioPlayer::LoopMode::All;
    case LoopMode::one:
        return AudioPlayer::LoopMode::One;
    case LoopMode::off:
        break;
    }
    return AudioPlayer::LoopMode::Off;
}

QList<Track> tracksFrom(const QVariantList &list) {
    QList<Track> tracks;
    tracks.reserve(list.size());
    for (const QVariant &v : list)
        if (v.canConvert<Track>())
            tracks.append(v.value<Track>());
    return tracks;
}

} // namespace

PlayerController::PlayerController(ApiClientGetter apiClient, SignedInCheck signedIn,
                                   std::chrono::milliseconds listenTick, QObject *parent)
    : QObject(parent)
    , apiClient_(std::move(apiClient))
    , signedIn_(std::move(signedIn))
    , listenTick_(listenTick)
    , _audioPlayer(std::make_unique<AudioPlayer>()) {
    AudioPlayer *p = _audioPlayer.get();
    _subscriptions = {
        connect(p, &AudioPlayer::playerStateChanged, this,
                &PlayerController::_onPlayerStateChanged),
        connect(p, &AudioPlayer::positionChanged, this, &PlayerController::_onPositionChanged),
        connect(p, &AudioPlayer::bufferedPositionChanged, this,
                &PlayerController::_onBufferedPositionChanged),
        connect(p, &AudioPlayer::durationChanged, this, &PlayerController::_onDurationChanged),
        connect(p, &AudioPlayer::currentIndexChanged, this, &PlayerController::_onIndexChanged),
        connect(p, &AudioPlayer::shuffleModeEnabledChanged, this,
                &PlayerController::_onShuffleChanged),
        connect(p, &AudioPlayer::loopModeChanged, this, &PlayerController::_onLoopModeChanged),
        // Failures of a file after the start would otherwise leave the bar silently idle.
        connect(p, &AudioPlayer::errorOccurred, this, &PlayerController::_onPlaybackError),
    };
    state_ = state_.copyWith({.volume = p->volume()});
}

PlayerController::~PlayerController() {
    _stopListenTimer();
    for (const auto &c : std::as_const(_subscriptions))
        disconnect(c);
    _subscriptions.clear();
    _audioPlayer.reset();
}

std::optional<Track> PlayerController::currentTrack() const {
    const int i = state_.currentIndex;
    if (i >= 0 && i < _queue.size())
        return _queue.at(i);
    return std::nullopt;
}

void PlayerController::setState(PlayerState next) {
    bool queueChanged = next.queue.size() != state_.queue.size();
    for (qsizetype i = 0; !queueChanged && i < next.queue.size(); ++i)
        queueChanged = next.queue.at(i).id != state_.queue.at(i).id;
    state_ = std::move(next);
    emit stateChanged();
    if (queueChanged)
        emit this->queueChanged();
}

QList<Track> PlayerController::_playableTracks(const QList<Track> &tracks) const {
    const QDateTime now = QDateTime::currentDateTime();
    QList<Track> playable;
    for (const Track &t : tracks)
        if (t.audioUrl && !t.audioUrl->isEmpty() && t.isReleasedAt(now))
            playable.append(t);
    return playable;
}

QList<AudioSource> PlayerController::_sourcesFor(const QList<Track> &tracks) {
    QList<AudioSource> sources;
    sources.reserve(tracks.size());
    for (const Track &t : tracks)
        sources.append({QUrl(*t.audioUrl), t.id});
    return sources;
}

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
    int start = std::clamp(startIndex, 0, last);
    if (startIndex >= 0 && startIndex < tracks.size()) {
        const QString &wanted = tracks.at(startIndex).id;
        const auto it = std::find_if(playable.cbegin(), playable.cend(),
                                     [&](const Track &t) { return t.id == wanted; });
        if (it != playable.cend())
            start = int(it - playable.cbegin());
    }

    _playlist = true;
    _queue = playable;
    setState(state_.copyWith(
        {.queue = playable, .currentIndex = start, .status = PlaybackStatus::loading}));
    try {
        _audioPlayer->setAudioSources(_sourcesFor(playable), start);
        _audioPlayer->play();
    } catch (const std::exception &e) {
        qCWarning(lcPlayer).noquote() << "Player: failed to start playback " + errorOf(e);
        setState(state_.copyWith({.status = PlaybackStatus::error, .error = errorOf(e)}));
    }
}

void PlayerController::playTracks(const QVariantList &tracks, int startIndex) {
    playTracks(tracksFrom(tracks), startIndex);
}

void PlayerController::addToQueue(const QList<Track> &tracks) {
    const QList<Track> playable = _playableTracks(tracks);
    if (playable.isEmpty())
        return;
    if (!_playlist || _queue.isEmpty()) {
        playTracks(playable, 0);
        return;
    }
    try {
        _audioPlayer->addAudioSources(_sourcesFor(playable));
    } catch (const std::exception &e) {
        qCWarning(lcPlayer).noquote() << "Player: failed to append to queue " + errorOf(e);
        return;
    }
    QList<Track> next = _queue;
    next.append(playable);
    _queue = next;
    setState(state_.copyWith({.queue = _queue}));
}

void PlayerController::addToQueue(const QVariantList &tracks) {
    addToQueue(tracksFrom(tracks));
}

void PlayerController::removeFromQueue(int index) {
    if (!_playlist || index < 0 || index >= _queue.size())
        return;
    const int current = state_.currentIndex; // before the player reports its own
    const QList<Track> before = _queue;
    QList<Track> next = _queue;
    next.removeAt(index);
    // The player reports the new current index while it removes; it must find the new list.
    _queue = next;
    try {
        _audioPlayer->removeAudioSourceAt(index);
    } catch (const std::exception &e) {
        _queue = before;
        qCWarning(lcPlayer).noquote() << "Player: failed to remove from queue " + errorOf(e);
        return;
    }
    if (_queue.isEmpty()) {
        clearQueue();
        return;
    }
    int newIndex = current;
    if (index < current)
        newIndex = current - 1;
    else if (index == current)
        newIndex = std::clamp(current, 0, int(_queue.size()) - 1);
    setState(state_.copyWith({.queue = _queue, .currentIndex = newIndex}));
}

void PlayerController::clearQueue() {
    bool stopped = true;
    try {
        _audioPlayer->stop();
    } catch (...) {
        stopped = false;
    }
    if (stopped && _playlist) {
        try {
            _audioPlayer->clearAudioSources();
        } catch (...) {
        }
    }
    _queue.clear();
    setState(state_.copyWith({.queue = QList<Track>{},
                              .currentIndex = -1,
                              .status = PlaybackStatus::idle,
                              .position = Ms(0),
                              .duration = Ms(0)}));
}

void PlayerController::togglePlayPause() {
    if (_audioPlayer->processingState() == AudioPlayer::ProcessingState::Idle && !_queue.isEmpty())
        _audioPlayer->play();
    else if (_audioPlayer->playing())
        _audioPlayer->pause();
    else
        _audioPlayer->play();
}

void PlayerController::play() {
    if (!_queue.isEmpty())
        _audioPlayer->play();
}

void PlayerController::pause() {
    _audioPlayer->pause();
}

void PlayerController::stop() {
    _audioPlayer->stop();
    setState(state_.copyWith({.position = Ms(0)}));
}

void PlayerController::seek(qint64 positionMs) {
    if (_queue.isEmpty())
        return;
    _audioPlayer->seek(positionMs);
}

void PlayerController::skipToNext() {
    try {
        _audioPlayer->seekToNext();
    } catch (...) {
    }
}

void PlayerController::skipToPrevious() {
    try {
        _audioPlayer->seekToPrevious();
    } catch (...) {
    }
}

void PlayerController::setVolume(double volume) {
    const double v = std::clamp(volume, 0.0, 1.0);
    _audioPlayer->setVolume(v);
    setState(state_.copyWith({.volume = v}));
}

void PlayerController::cycleLoopMode() {
    LoopMode next = LoopMode::off;
    switch (fromPlayer(_audioPlayer->loopMode())) {
    case LoopMode::off:
        next = LoopMode::all;
        break;
    case LoopMode::all:
        next = LoopMode::one;
        break;
    case LoopMode::one:
        next = LoopMode::off;
        break;
    }
    _audioPlayer->setLoopMode(toPlayer(next));
    setState(state_.copyWith({.loopMode = next}));
}

void PlayerController::toggleShuffle() {
    const bool enabled = !_audioPlayer->shuffleModeEnabled();
    _audioPlayer->setShuffleModeEnabled(enabled);
    if (enabled)
        _audioPlayer->shuffle();
    setState(state_.copyWith({.shuffleEnabled = enabled}));
}

void PlayerController::_onPlayerStateChanged(AudioPlayer::ProcessingState state, bool playing) {
    PlaybackStatus status = PlaybackStatus::idle;
    switch (state) {
    case AudioPlayer::ProcessingState::Idle:
        status = PlaybackStatus::idle;
        break;
    case AudioPlayer::ProcessingState::Loading:
    case AudioPlayer::ProcessingState::Buffering:
        status = PlaybackStatus::loading;
        break;
    case AudioPlayer::ProcessingState::Ready:
        status = playing ? PlaybackStatus::playing : PlaybackStatus::paused;
        break;
    case AudioPlayer::ProcessingState::Completed:
        status = PlaybackStatus::completed;
        break;
    }
    if (status == PlaybackStatus::playing)
        _startListenTimer();
    else
        _stopListenTimer();
    std::optional<QString> error;
    if (state != AudioPlayer::ProcessingState::Ready)
        error = state_.error;
    setState(state_.copyWith({.status = status, .error = error}));
}

void PlayerController::_onPositionChanged(qint64 ms) {
    setState(state_.copyWith({.position = Ms(ms)}));
}

void PlayerController::_onBufferedPositionChanged(qint64 ms) {
    setState(state_.copyWith({.bufferedPosition = Ms(ms)}));
}

void PlayerController::_onDurationChanged(qint64 ms) {
    setState(state_.copyWith({.duration = Ms(std::max<qint64>(0, ms))}));
}

void PlayerController::_onIndexChanged(int index) {
    const int i = index < 0 ? -1 : index;
    setState(state_.copyWith({.currentIndex = i, .position = Ms(0), .duration = Ms(0)}));
    _resetListenTimer();
    if (i >= 0 && i < _queue.size())
        _recordRecentlyPlayed();
}

void PlayerController::_onShuffleChanged(bool enabled) {
    setState(state_.copyWith({.shuffleEnabled = enabled}));
}

void PlayerController::_onLoopModeChanged(AudioPlayer::LoopMode mode) {
    setState(state_.copyWith({.loopMode = fromPlayer(mode)}));
}

void PlayerController::_onPlaybackError(const QString &message) {
    qCWarning(lcPlayer).noquote() << "Player: failed to start playback " + message;
    _stopListenTimer();
    setState(state_.copyWith({.status = PlaybackStatus::error, .error = message}));
}

void PlayerController::_resetListenTimer() {
    _stopListenTimer();
    _listenedSeconds = 0;
    _playCountSent = false;
    const std::optional<Track> track = currentTrack();
    _listenTrackId = track ? std::optional<QString>(track->id) : std::nullopt;
}

void PlayerController::_startListenTimer() {
    if (_listenTimer)
        return;
    _listenTimer = std::make_unique<QTimer>();
    _listenTimer->setInterval(listenTick_);
    connect(_listenTimer.get(), &QTimer::timeout, this, &PlayerController::_onListenTick);
    _listenTimer->start();
}

void PlayerController::_stopListenTimer() {
    _listenTimer.reset();
}

void PlayerController::_onListenTick() {
    ++_listenedSeconds;
    if (_listenedSeconds >= kPlayReportSeconds && !_playCountSent) {
        _playCountSent = true;
        _sendPlayCount();
    }
}

void PlayerController::_sendPlayCount() {
    if (!_listenTrackId)
        return;
    std::shared_ptr<ApiClient> client = apiClient_ ? apiClient_() : nullptr;
    if (!client)
        return;
    postPlayReport(std::move(client), *_listenTrackId, _listenedSeconds);
}

void PlayerController::_recordRecentlyPlayed() {
    const std::optional<Track> track = currentTrack();
    if (!track || !signedIn_ || !signedIn_())
        return;
    std::shared_ptr<ApiClient> client = apiClient_ ? apiClient_() : nullptr;
    if (!client)
        return;
    postRecentlyPlayed(std::move(client), track->id);
}

QVariantList PlayerController::qmlQueue() const {
    return qmlview::list(state_.queue);
}

QVariant PlayerController::qmlCurrentTrack() const {
    const std::optional<Track> t = state_.currentTrack();
    return t ? QVariant::fromValue(*t) : QVariant();
}

} // namespace orvane
