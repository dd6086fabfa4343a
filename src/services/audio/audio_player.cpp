#include "services/audio/audio_player.h"

#include "services/audio/audio_engine.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMetaObject>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <mpv/client.h>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcAudio, "orvane.audio")

namespace orvane {

namespace {

enum ObservedProperty : uint64_t {
    kTimePos = 1,
    kDuration,
    kCacheTime,
    kPausedForCache,
    kIdleActive
};

// Position and buffer updates arrive many times a second; views need far fewer.
constexpr qint64 kPositionStepMs = 200;
constexpr qint64 kBufferedStepMs = 500;

qint64 toMs(double seconds) {
    return std::llround(seconds * 1000.0);
}

// The engine opens local files and other protocols too; queues carry network streams only.
bool isNetworkStream(const QUrl &uri) {
    const QString scheme = uri.scheme().toLower();
    return uri.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Signed storage addresses carry their credentials in the query: logs keep the rest.
QString loggable(const QUrl &uri) {
    return uri.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}
QString loggable(const QString &engineText) {
    static const QRegularExpression query(QStringLiteral(R"((\w+://[^\s?#]*)[?#]\S*)"));
    return QString(engineText).replace(query, QStringLiteral("\\1"));
}

} // namespace

AudioPlayer::AudioPlayer(std::shared_ptr<AudioEngine> engine, QObject *parent)
    : AudioBackend(parent)
    , engine_(std::move(engine)) {
    // The engine usually loads while the first frame is built; until then requests only
    // change the player's own state (see loadCurrent).
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher] {
        watcher->deleteLater();
        attachEngine();
    });
    watcher->setFuture(engine_->ready());
}

void AudioPlayer::attachEngine() {
    try {
        mpv_ = engine_->takeHandle();
    } catch (const std::exception &e) {
        engineError_ = QString::fromUtf8(e.what());
        qCWarning(lcAudio).noquote() << engineError_;
        if (loadPending_) {
            loadPending_ = false;
            setState(ProcessingState::Idle);
            emit errorOccurred(QStringLiteral("Cannot play this track: the audio engine did not "
                                              "start"));
        }
        return;
    }
    mpv_handle *h = mpv_->get();
    // A small output buffer keeps the null output's clock close to the real one.
    if (AudioEngine::audioOutput() == "null")
        api().set_property_string(h, "audio-buffer", "0.05");
    api().set_property_string(h, "pause", "yes");
    api().request_log_messages(h, "error");
    api().observe_property(h, kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    api().observe_property(h, kDuration, "duration", MPV_FORMAT_DOUBLE);
    api().observe_property(h, kCacheTime, "demuxer-cache-time", MPV_FORMAT_DOUBLE);
    api().observe_property(h, kPausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
    api().observe_property(h, kIdleActive, "idle-active", MPV_FORMAT_FLAG);
    // What was set while the engine loaded.
    double mpvVolume = volume_ * 100.0;
    api().set_property(h, "volume", MPV_FORMAT_DOUBLE, &mpvVolume);
    if (!prefetch_)
        api().set_property_string(h, "prefetch-playlist", "no");
    api().set_wakeup_callback(h, &AudioPlayer::onWakeup, this);
    if (loadPending_) {
        loadPending_ = false;
        loadCurrent(pendingStartMs_);
    }
}

AudioPlayer::~AudioPlayer() {
    if (!mpv_)
        return;
    // No wakeups into a half-destroyed object; then the handle goes (it waits for mpv).
    api().set_wakeup_callback(mpv_->get(), nullptr, nullptr);
    mpv_.reset();
}

void AudioPlayer::onWakeup(void *self) {
    // Called on one of mpv's threads: only queue a drain on ours.
    auto *player = static_cast<AudioPlayer *>(self);
    if (!player->drainQueued_.exchange(true))
        QMetaObject::invokeMethod(player, &AudioPlayer::drainEvents, Qt::QueuedConnection);
}

void AudioPlayer::drainEvents() {
    drainQueued_ = false;
    for (;;) {
        mpv_event *event = api().wait_event(mpv_->get(), 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void AudioPlayer::handleEvent(const mpv_event &event) {
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        handleStartFile(static_cast<const mpv_event_start_file *>(event.data)->playlist_entry_id);
        break;
    case MPV_EVENT_FILE_LOADED:
        handleFileLoaded();
        break;
    case MPV_EVENT_END_FILE: {
        const auto *end = static_cast<const mpv_event_end_file *>(event.data);
        handleEndFile(end->reason, end->error, end->playlist_entry_id);
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *msg = static_cast<const mpv_event_log_message *>(event.data);
        // The first error of a load names its cause best ("HTTP error 404 Not Found").
        if (entryId_ != 0 && lastEngineError_.isEmpty())
            lastEngineError_ = QString::fromUtf8(msg->text).trimmed();
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto *prop = static_cast<const mpv_event_property *>(event.data);
        const bool current = loaded_ && startedEntryId_ == entryId_;
        const bool has = prop->format != MPV_FORMAT_NONE && prop->data;
        switch (event.reply_userdata) {
        case kTimePos:
            if (current && has)
                setPosition(toMs(*static_cast<double *>(prop->data)), false);
            break;
        case kDuration:
            if (current)
                setDuration(has ? toMs(*static_cast<double *>(prop->data)) : -1);
            break;
        case kCacheTime:
            if (current && has)
                setBuffered(toMs(*static_cast<double *>(prop->data)), false);
            break;
        case kPausedForCache:
            pausedForCache_ = has && *static_cast<int *>(prop->data) != 0;
            if (current &&
                (state_ == ProcessingState::Ready || state_ == ProcessingState::Buffering))
                setState(pausedForCache_ ? ProcessingState::Buffering : ProcessingState::Ready);
            break;
        case kIdleActive:
            if (has && *static_cast<int *>(prop->data) != 0)
                handleIdle();
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

void AudioPlayer::handleStartFile(int64_t entryId) {
    startedEntryId_ = entryId;
    if (entryId == 0 || entryId == entryId_ || entryId != queuedId_)
        return; // ours as asked for, or one we have replaced since
    // The engine moved on to the queued entry by itself: its file is the current one now.
    const int index = int(keys_.indexOf(queuedKey_));
    entryId_ = queuedId_;
    queuedId_ = 0;
    queuedKey_ = 0;
    awaitingQueued_ = false;
    if (index < 0) { // its source went away in the meantime
        loadCurrent();
        return;
    }
    resetFileProgress(0);
    setState(ProcessingState::Loading);
    setCurrentIndex(index); // unchanged when loop one repeats the entry
}

void AudioPlayer::handleFileLoaded() {
    if (entryId_ == 0 || startedEntryId_ != entryId_)
        return;
    loaded_ = true;
    // A file of the same length as the last one may not announce its duration again.
    double seconds = 0;
    if (api().get_property(mpv_->get(), "duration", MPV_FORMAT_DOUBLE, &seconds) >= 0)
        setDuration(toMs(seconds));
    setState(pausedForCache_ ? ProcessingState::Buffering : ProcessingState::Ready);
    syncQueued();
}

void AudioPlayer::handleEndFile(int reason, int error, int64_t entryId) {
    // Ends of files we replaced or stopped ourselves are old news.
    if (entryId_ == 0 || entryId != entryId_)
        return;
    if (reason == MPV_END_FILE_REASON_ERROR) {
        const QString reasonText = QString::fromUtf8(api().error_string(error));
        qCWarning(lcAudio).noquote() << "Cannot play" << loggable(sources_.value(currentIndex_).uri)
                                     << ":" << reasonText << loggable(lastEngineError_);
        // The engine would go on to the queued entry; whether to move on is not its call.
        if (queuedId_ != 0)
            api().command_string(mpv_->get(), "stop");
        entryId_ = 0;
        queuedId_ = 0;
        queuedKey_ = 0;
        awaitingQueued_ = false;
        loaded_ = false;
        setState(ProcessingState::Idle);
        // The engine's own lines name the address; the view gets the short reason.
        emit errorOccurred(QStringLiteral("Cannot play this track: %1").arg(reasonText));
        return;
    }
    if (reason != MPV_END_FILE_REASON_EOF)
        return;
    loaded_ = false;
    if (queuedId_ != 0) {
        awaitingQueued_ = true; // the engine starts it now, without a gap
        return;
    }
    entryId_ = 0;
    moveOn();
}

void AudioPlayer::handleIdle() {
    // The queued entry did not start after all (a race with a change of it): move on here.
    if (!awaitingQueued_)
        return;
    awaitingQueued_ = false;
    queuedId_ = 0;
    queuedKey_ = 0;
    entryId_ = 0;
    moveOn();
}

void AudioPlayer::moveOn() {
    if (order_.loopMode() == LoopMode::One) {
        loadCurrent();
        return;
    }
    const int next = order_.neighbour(currentIndex_, 1);
    if (next >= 0) {
        moveTo(next);
        return;
    }
    if (durationMs_ > 0)
        setPosition(durationMs_, true);
    playing_ = false;
    applyPause();
    setState(ProcessingState::Completed);
}

void AudioPlayer::resetFileProgress(qint64 startPositionMs) {
    loaded_ = false;
    lastEngineError_.clear();
    pausedForCache_ = false;
    setPosition(std::max<qint64>(0, startPositionMs), true);
    setBuffered(0, true);
    setDuration(-1);
}

void AudioPlayer::loadCurrent(qint64 startPositionMs) {
    if (currentIndex_ < 0 || currentIndex_ >= sources_.size()) {
        unload();
        return;
    }
    resetFileProgress(startPositionMs);
    // "replace" drops the queued entry too.
    queuedId_ = 0;
    queuedKey_ = 0;
    awaitingQueued_ = false;
    const std::optional<QUrl> openUri = openable(currentIndex_);
    const QUrl uri = openUri.value_or(sources_.at(currentIndex_).uri);
    if (!openUri) {
        qCWarning(lcAudio) << "Refusing audio address" << loggable(uri);
        if (entryId_ != 0)
            api().command_string(mpv_->get(), "stop");
        entryId_ = 0;
        setState(ProcessingState::Idle);
        emit errorOccurred(QStringLiteral("Cannot play this track: unsupported address"));
        return;
    }
    if (!mpv_) {
        if (!engineError_.isEmpty()) {
            setState(ProcessingState::Idle);
            emit errorOccurred(QStringLiteral("Cannot play this track: the audio engine did not "
                                              "start"));
            return;
        }
        // Loaded once the engine is ready (attachEngine); until then it counts as loading.
        loadPending_ = true;
        pendingStartMs_ = std::max<qint64>(0, startPositionMs);
        entryId_ = 0;
        setState(ProcessingState::Loading);
        return;
    }
    mpv_handle *h = mpv_->get();
    applyPause();
    const QByteArray url = uri.toString(QUrl::FullyEncoded).toUtf8();
    const QByteArray start =
        "start=" +
        QByteArray::number(double(std::max<qint64>(0, startPositionMs)) / 1000.0, 'f', 3);
    const char *args[] = {"loadfile", url.constData(), "replace", start.constData(), nullptr};
    const int rc = api().command(h, args);
    if (rc < 0) {
        entryId_ = 0;
        setState(ProcessingState::Idle);
        emit errorOccurred(
            QStringLiteral("Cannot play this track: %1").arg(api().error_string(rc)));
        return;
    }
    // "replace" leaves our file as the only playlist entry.
    int64_t id = 0;
    api().get_property(h, "playlist/0/id", MPV_FORMAT_INT64, &id);
    entryId_ = id;
    setState(ProcessingState::Loading);
}

void AudioPlayer::moveTo(int index) {
    const bool queued = loaded_ && queuedId_ != 0 && index >= 0 && index < keys_.size() &&
                        keys_.at(index) == queuedKey_;
    // Listeners see the new entry as loading, not the old one as still playing.
    setState(ProcessingState::Loading);
    setCurrentIndex(index);
    if (!queued) {
        loadCurrent();
        return;
    }
    // The engine has opened it already: play that entry instead of opening it again.
    const int at = enginePosition(queuedId_);
    const int64_t id = queuedId_;
    const QByteArray position = QByteArray::number(at);
    const char *args[] = {"playlist-play-index", position.constData(), nullptr};
    applyPause();
    if (at < 0 || api().command(mpv_->get(), args) < 0) {
        loadCurrent();
        return;
    }
    const int64_t old = entryId_;
    entryId_ = id;
    queuedId_ = 0;
    queuedKey_ = 0;
    awaitingQueued_ = false;
    resetFileProgress(0);
    removeEngineEntry(old);
}

void AudioPlayer::unload() {
    if (mpv_ && (entryId_ != 0 || loaded_ || queuedId_ != 0))
        api().command_string(mpv_->get(), "stop");
    loadPending_ = false;
    entryId_ = 0;
    queuedId_ = 0;
    queuedKey_ = 0;
    awaitingQueued_ = false;
    loaded_ = false;
    setState(ProcessingState::Idle);
}

void AudioPlayer::setLocalCopies(QString root, LocalCopies lookup) {
    localRoot_ = std::move(root);
    localCopies_ = std::move(lookup);
}

std::optional<QUrl> AudioPlayer::openable(int index) const {
    const AudioSource &source = sources_.at(index);
    if (localCopies_ && !localRoot_.isEmpty()) {
        if (const std::optional<QString> path = localCopies_(source.tag)) {
            // Resolved, so neither a link nor ".." leads out of the downloads folder.
            const QString file = QFileInfo(*path).canonicalFilePath();
            const QString root = QFileInfo(localRoot_).canonicalFilePath();
            if (!file.isEmpty() && !root.isEmpty() && QFileInfo(file).isFile() &&
                file.startsWith(QDir(root).path() + QLatin1Char('/')))
                return QUrl::fromLocalFile(file);
            qCWarning(lcAudio) << "Refusing a local copy outside the downloads folder";
        }
    }
    if (isNetworkStream(source.uri))
        return source.uri;
    return std::nullopt;
}

void AudioPlayer::setPrefetchEnabled(bool enabled) {
    if (prefetch_ == enabled)
        return;
    prefetch_ = enabled;
    // The engine's own read-ahead of the next playlist entry goes with it.
    if (mpv_)
        api().set_property_string(mpv_->get(), "prefetch-playlist", enabled ? "yes" : "no");
    syncQueued();
}

void AudioPlayer::syncQueued() {
    if (!prefetch_) {
        clearQueued();
        return;
    }
    if (entryId_ == 0 || !loaded_) {
        if (entryId_ == 0)
            clearQueued();
        return; // queued once the current file is open
    }
    const int follower = order_.follower(currentIndex_);
    const quint64 key = follower >= 0 ? keys_.at(follower) : 0;
    if (queuedId_ != 0 && key == queuedKey_)
        return;
    clearQueued();
    mpv_handle *h = mpv_->get();
    // Entries left behind by earlier moves go too: the engine holds the current file and
    // what follows it, nothing else.
    int64_t count = 0;
    api().get_property(h, "playlist-count", MPV_FORMAT_INT64, &count);
    for (int64_t i = count - 1; i >= 0; --i) {
        int64_t id = 0;
        const QByteArray name = "playlist/" + QByteArray::number(i) + "/id";
        if (api().get_property(h, name.constData(), MPV_FORMAT_INT64, &id) >= 0 && id != entryId_) {
            const QByteArray position = QByteArray::number(i);
            const char *remove[] = {"playlist-remove", position.constData(), nullptr};
            api().command(h, remove);
        }
    }
    const std::optional<QUrl> followerUri = follower >= 0 ? openable(follower) : std::nullopt;
    if (!followerUri)
        return; // reached in turn, it fails or ends the queue as usual
    const QByteArray url = followerUri->toString(QUrl::FullyEncoded).toUtf8();
    // "append-play" also starts it should the engine have finished the current file already.
    const char *args[] = {"loadfile", url.constData(), "append-play", nullptr};
    if (api().command(h, args) < 0)
        return;
    int64_t id = 0;
    if (api().get_property(h, "playlist-count", MPV_FORMAT_INT64, &count) < 0 || count < 1)
        return;
    const QByteArray name = "playlist/" + QByteArray::number(count - 1) + "/id";
    if (api().get_property(h, name.constData(), MPV_FORMAT_INT64, &id) < 0)
        return;
    queuedId_ = id;
    queuedKey_ = key;
}

void AudioPlayer::clearQueued() {
    if (queuedId_ != 0)
        removeEngineEntry(queuedId_);
    queuedId_ = 0;
    queuedKey_ = 0;
    awaitingQueued_ = false;
}

int AudioPlayer::enginePosition(int64_t entryId) const {
    if (!mpv_ || entryId == 0)
        return -1;
    mpv_handle *h = mpv_->get();
    int64_t count = 0;
    if (api().get_property(h, "playlist-count", MPV_FORMAT_INT64, &count) < 0)
        return -1;
    for (int64_t i = 0; i < count; ++i) {
        int64_t id = 0;
        const QByteArray name = "playlist/" + QByteArray::number(i) + "/id";
        if (api().get_property(h, name.constData(), MPV_FORMAT_INT64, &id) >= 0 && id == entryId)
            return int(i);
    }
    return -1;
}

void AudioPlayer::removeEngineEntry(int64_t entryId) {
    const int at = enginePosition(entryId);
    if (at < 0)
        return;
    const QByteArray position = QByteArray::number(at);
    const char *args[] = {"playlist-remove", position.constData(), nullptr};
    api().command(mpv_->get(), args);
}

void AudioPlayer::applyPause() {
    if (mpv_)
        api().set_property_string(mpv_->get(), "pause", playing_ ? "no" : "yes");
}

void AudioPlayer::setAudioSources(const QList<AudioSource> &sources, int initialIndex,
                                  qint64 startPositionMs) {
    sources_ = sources;
    keys_.clear();
    for (qsizetype i = 0; i < sources_.size(); ++i)
        keys_.append(++lastKey_);
    if (sources_.isEmpty()) {
        order_.clear();
        unload();
        setCurrentIndex(-1);
        return;
    }
    currentIndex_ = std::clamp(initialIndex, 0, int(sources_.size()) - 1);
    order_.reset(int(sources_.size()), currentIndex_);
    setState(ProcessingState::Loading);
    // A new sequence is a new current entry even when the number stays the same.
    emit currentIndexChanged(currentIndex_, true);
    loadCurrent(startPositionMs);
}

void AudioPlayer::addAudioSources(const QList<AudioSource> &sources) {
    if (sources.isEmpty())
        return;
    sources_.append(sources);
    for (qsizetype i = 0; i < sources.size(); ++i)
        keys_.append(++lastKey_);
    order_.append(int(sources.size()), currentIndex_);
    if (currentIndex_ < 0)
        moveTo(0);
    else
        syncQueued();
}

void AudioPlayer::removeAudioSourceAt(int index) {
    if (index < 0 || index >= sources_.size())
        throw std::out_of_range("AudioPlayer: no source at that index");
    sources_.removeAt(index);
    keys_.removeAt(index);
    order_.remove(index);
    if (sources_.isEmpty()) {
        unload();
        setCurrentIndex(-1);
        return;
    }
    if (index < currentIndex_) {
        // Same file, new number.
        --currentIndex_;
        emit currentIndexChanged(currentIndex_, false);
    } else if (index == currentIndex_) {
        const int next = std::min(index, int(sources_.size()) - 1);
        // Nothing loads in place of an entry that was not loaded.
        if (state_ == ProcessingState::Idle) {
            currentIndex_ = next;
            emit currentIndexChanged(currentIndex_, true);
            return;
        }
        currentIndex_ = -1; // a new entry even when the number stays
        moveTo(next);
        return;
    }
    syncQueued();
}

void AudioPlayer::clearAudioSources() {
    sources_.clear();
    keys_.clear();
    order_.clear();
    unload();
    setCurrentIndex(-1);
}

QList<int> AudioPlayer::playOrder() const {
    return order_.playOrder();
}

bool AudioPlayer::setShuffleOrder(const QList<int> &order) {
    if (!order_.setShuffleOrder(order))
        return false;
    syncQueued();
    return true;
}

void AudioPlayer::play() {
    setPlayingFlag(true);
    if ((state_ == ProcessingState::Idle || state_ == ProcessingState::Completed) &&
        currentIndex_ >= 0)
        loadCurrent();
    else
        applyPause();
}

void AudioPlayer::pause() {
    setPlayingFlag(false);
    applyPause();
}

void AudioPlayer::stop() {
    setPlayingFlag(false);
    applyPause();
    unload();
}

void AudioPlayer::seek(qint64 positionMs) {
    positionMs = std::max<qint64>(0, positionMs);
    if (loadPending_) { // the entry waits for the engine: it starts from there
        pendingStartMs_ = positionMs;
        setPosition(positionMs, true);
        return;
    }
    if (!loaded_) {
        // A finished or stopped entry is loaded from there; a finished one plays on, as
        // moving the slider at the end asks for.
        const bool finished = state_ == ProcessingState::Completed;
        if ((finished || state_ == ProcessingState::Idle) && currentIndex_ >= 0) {
            if (finished)
                setPlayingFlag(true);
            loadCurrent(positionMs);
        }
        return;
    }
    const QByteArray seconds = QByteArray::number(double(positionMs) / 1000.0, 'f', 3);
    const char *args[] = {"seek", seconds.constData(), "absolute", nullptr};
    if (api().command(mpv_->get(), args) >= 0)
        setPosition(positionMs, true);
}

bool AudioPlayer::hasNext() const {
    return order_.neighbour(currentIndex_, 1) >= 0;
}

bool AudioPlayer::hasPrevious() const {
    return order_.neighbour(currentIndex_, -1) >= 0;
}

void AudioPlayer::seekToNext() {
    const int next = order_.neighbour(currentIndex_, 1);
    if (next >= 0)
        moveTo(next);
}

void AudioPlayer::seekToPrevious() {
    const int previous = order_.neighbour(currentIndex_, -1);
    if (previous >= 0)
        moveTo(previous);
}

void AudioPlayer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    double mpvVolume = volume_ * 100.0;
    if (mpv_)
        api().set_property(mpv_->get(), "volume", MPV_FORMAT_DOUBLE, &mpvVolume);
}

void AudioPlayer::setLoopMode(LoopMode mode) {
    if (!order_.setLoopMode(mode))
        return;
    syncQueued();
    emit loopModeChanged(mode);
}

void AudioPlayer::setShuffleModeEnabled(bool enabled) {
    if (!order_.setShuffleEnabled(enabled))
        return;
    syncQueued();
    emit shuffleModeEnabledChanged(enabled);
}

void AudioPlayer::shuffle() {
    order_.reshuffle(currentIndex_);
    syncQueued();
}

void AudioPlayer::setState(ProcessingState state) {
    if (state_ == state)
        return;
    state_ = state;
    emit playerStateChanged(state_, playing_);
}

void AudioPlayer::setPlayingFlag(bool playing) {
    if (playing_ == playing)
        return;
    playing_ = playing;
    emit playerStateChanged(state_, playing_);
}

void AudioPlayer::setCurrentIndex(int index) {
    if (currentIndex_ == index)
        return;
    currentIndex_ = index;
    emit currentIndexChanged(index, true);
}

void AudioPlayer::setPosition(qint64 ms, bool force) {
    positionMs_ = ms;
    if (!force && std::abs(ms - emittedPositionMs_) < kPositionStepMs)
        return;
    emittedPositionMs_ = ms;
    emit positionChanged(ms);
}

void AudioPlayer::setBuffered(qint64 ms, bool force) {
    bufferedMs_ = ms;
    if (!force && std::abs(ms - emittedBufferedMs_) < kBufferedStepMs)
        return;
    emittedBufferedMs_ = ms;
    emit bufferedPositionChanged(ms);
}

void AudioPlayer::setDuration(qint64 ms) {
    if (durationMs_ == ms)
        return;
    durationMs_ = ms;
    emit durationChanged(ms);
}

} // namespace orvane
