#include "services/audio/audio_player.h"

#include "services/audio/audio_engine.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <mpv/client.h>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcAudio, "orvane.audio")

namespace orvane {

namespace {

enum ObservedProperty : uint64_t { kTimePos = 1, kDuration, kCacheTime, kPausedForCache };

// Position and buffer updates arrive many times a second; views need far fewer.
constexpr qint64 kPositionStepMs = 200;
constexpr qint64 kBufferedStepMs = 500;

qint64 toMs(double seconds) {
    return std::llround(seconds * 1000.0);
}

} // namespace

AudioPlayer::AudioPlayer(QObject *parent)
    : QObject(parent)
    , mpv_(std::make_unique<MpvHandle>())
    , random_(std::random_device{}()) {
    mpv_handle *h = mpv_->get();
    // A small output buffer keeps the null output's clock close to the real one.
    if (AudioEngine::audioOutput() == "null")
        mpv_set_property_string(h, "audio-buffer", "0.05");
    mpv_set_property_string(h, "pause", "yes");
    mpv_request_log_messages(h, "error");
    mpv_observe_property(h, kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, kDuration, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, kCacheTime, "demuxer-cache-time", MPV_FORMAT_DOUBLE);
    mpv_observe_property(h, kPausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
    double mpvVolume = 100.0;
    if (mpv_get_property(h, "volume", MPV_FORMAT_DOUBLE, &mpvVolume) >= 0)
        volume_ = std::clamp(mpvVolume / 100.0, 0.0, 1.0);
    mpv_set_wakeup_callback(h, &AudioPlayer::onWakeup, this);
}

AudioPlayer::~AudioPlayer() {
    // No wakeups into a half-destroyed object; then the handle goes (it waits for mpv).
    mpv_set_wakeup_callback(mpv_->get(), nullptr, nullptr);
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
        mpv_event *event = mpv_wait_event(mpv_->get(), 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void AudioPlayer::handleEvent(const mpv_event &event) {
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        startedEntryId_ = static_cast<const mpv_event_start_file *>(event.data)->playlist_entry_id;
        break;
    case MPV_EVENT_FILE_LOADED:
        if (entryId_ != 0 && startedEntryId_ == entryId_) {
            loaded_ = true;
            setState(pausedForCache_ ? ProcessingState::Buffering : ProcessingState::Ready);
        }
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
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

void AudioPlayer::handleEndFile(int reason, int error, int64_t entryId) {
    // Ends of files we replaced or stopped ourselves are old news.
    if (entryId_ == 0 || entryId != entryId_)
        return;
    if (reason == MPV_END_FILE_REASON_ERROR) {
        const QString reasonText = QString::fromUtf8(mpv_error_string(error));
        qCWarning(lcAudio).noquote()
            << "Cannot play" << sources_.value(currentIndex_).uri.toString() << ":" << reasonText
            << lastEngineError_;
        entryId_ = 0;
        loaded_ = false;
        setState(ProcessingState::Idle);
        // The engine's own lines name the address; the view gets the short reason.
        emit errorOccurred(QStringLiteral("Cannot play this track: %1").arg(reasonText));
        return;
    }
    if (reason != MPV_END_FILE_REASON_EOF)
        return;
    entryId_ = 0;
    loaded_ = false;
    if (loopMode_ == LoopMode::One) {
        loadCurrent();
        return;
    }
    const int next = neighbour(1);
    if (next >= 0) {
        setCurrentIndex(next);
        loadCurrent();
        return;
    }
    if (durationMs_ > 0)
        setPosition(durationMs_, true);
    playing_ = false;
    applyPause();
    setState(ProcessingState::Completed);
}

void AudioPlayer::loadCurrent() {
    mpv_handle *h = mpv_->get();
    if (currentIndex_ < 0 || currentIndex_ >= sources_.size()) {
        unload();
        return;
    }
    loaded_ = false;
    lastEngineError_.clear();
    pausedForCache_ = false;
    setPosition(0, true);
    setBuffered(0, true);
    setDuration(-1);
    const QUrl &uri = sources_.at(currentIndex_).uri;
    // The engine opens local files and other protocols too; queues carry network streams only.
    const QString scheme = uri.scheme().toLower();
    if (!uri.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcAudio) << "Refusing audio address" << uri.toString();
        if (entryId_ != 0)
            mpv_command_string(h, "stop");
        entryId_ = 0;
        setState(ProcessingState::Idle);
        emit errorOccurred(QStringLiteral("Cannot play this track: unsupported address"));
        return;
    }
    applyPause();
    const QByteArray url = uri.toString(QUrl::FullyEncoded).toUtf8();
    const char *args[] = {"loadfile", url.constData(), "replace", nullptr};
    const int rc = mpv_command(h, args);
    if (rc < 0) {
        entryId_ = 0;
        setState(ProcessingState::Idle);
        emit errorOccurred(QStringLiteral("Cannot play this track: %1").arg(mpv_error_string(rc)));
        return;
    }
    // "replace" leaves our file as the only playlist entry.
    int64_t id = 0;
    mpv_get_property(h, "playlist/0/id", MPV_FORMAT_INT64, &id);
    entryId_ = id;
    setState(ProcessingState::Loading);
}

void AudioPlayer::unload() {
    if (entryId_ != 0 || loaded_)
        mpv_command_string(mpv_->get(), "stop");
    entryId_ = 0;
    loaded_ = false;
    setState(ProcessingState::Idle);
}

void AudioPlayer::applyPause() {
    mpv_set_property_string(mpv_->get(), "pause", playing_ ? "no" : "yes");
}

void AudioPlayer::setAudioSources(const QList<AudioSource> &sources, int initialIndex) {
    sources_ = sources;
    if (sources_.isEmpty()) {
        order_.clear();
        unload();
        setCurrentIndex(-1);
        return;
    }
    currentIndex_ = std::clamp(initialIndex, 0, int(sources_.size()) - 1);
    rebuildOrder();
    // A new sequence is a new current entry even when the number stays the same.
    emit currentIndexChanged(currentIndex_);
    loadCurrent();
}

void AudioPlayer::addAudioSources(const QList<AudioSource> &sources) {
    if (sources.isEmpty())
        return;
    const int first = sources_.size();
    sources_.append(sources);
    const int playedUpTo = std::max(0, int(order_.indexOf(currentIndex_)) + 1);
    for (int i = first; i < sources_.size(); ++i) {
        // New entries land somewhere after the current one in the shuffle order.
        std::uniform_int_distribution<int> at(playedUpTo, int(order_.size()));
        order_.insert(at(random_), i);
    }
    if (currentIndex_ < 0) {
        setCurrentIndex(0);
        loadCurrent();
    }
}

void AudioPlayer::removeAudioSourceAt(int index) {
    if (index < 0 || index >= sources_.size())
        throw std::out_of_range("AudioPlayer: no source at that index");
    sources_.removeAt(index);
    order_.removeOne(index);
    for (int &i : order_)
        if (i > index)
            --i;
    if (sources_.isEmpty()) {
        unload();
        setCurrentIndex(-1);
        return;
    }
    if (index < currentIndex_) {
        // Same file, new number: tell the listeners and repeat what they reset.
        --currentIndex_;
        emit currentIndexChanged(currentIndex_);
        emit durationChanged(durationMs_);
        setPosition(positionMs_, true);
    } else if (index == currentIndex_) {
        currentIndex_ = std::min(index, int(sources_.size()) - 1);
        emit currentIndexChanged(currentIndex_);
        if (state_ != ProcessingState::Idle)
            loadCurrent();
    }
}

void AudioPlayer::clearAudioSources() {
    sources_.clear();
    order_.clear();
    unload();
    setCurrentIndex(-1);
}

QList<int> AudioPlayer::playOrder() const {
    if (shuffle_)
        return order_;
    QList<int> identity(sources_.size());
    for (int i = 0; i < identity.size(); ++i)
        identity[i] = i;
    return identity;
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
    if (!loaded_)
        return;
    positionMs = std::max<qint64>(0, positionMs);
    const QByteArray seconds = QByteArray::number(double(positionMs) / 1000.0, 'f', 3);
    const char *args[] = {"seek", seconds.constData(), "absolute", nullptr};
    if (mpv_command(mpv_->get(), args) >= 0)
        setPosition(positionMs, true);
}

bool AudioPlayer::hasNext() const {
    return neighbour(1) >= 0;
}

bool AudioPlayer::hasPrevious() const {
    return neighbour(-1) >= 0;
}

void AudioPlayer::seekToNext() {
    const int next = neighbour(1);
    if (next < 0)
        return;
    setCurrentIndex(next);
    loadCurrent();
}

void AudioPlayer::seekToPrevious() {
    const int previous = neighbour(-1);
    if (previous < 0)
        return;
    setCurrentIndex(previous);
    loadCurrent();
}

int AudioPlayer::neighbour(int step) const {
    if (currentIndex_ < 0 || sources_.isEmpty())
        return -1;
    const QList<int> order = playOrder();
    const int n = order.size();
    const int at = order.indexOf(currentIndex_);
    if (at < 0)
        return -1;
    const int target = at + step;
    if (target >= 0 && target < n)
        return order.at(target);
    if (loopMode_ == LoopMode::All)
        return order.at(((target % n) + n) % n);
    return -1;
}

void AudioPlayer::rebuildOrder() {
    order_.resize(sources_.size());
    for (int i = 0; i < order_.size(); ++i)
        order_[i] = i;
    std::shuffle(order_.begin(), order_.end(), random_);
    // The current entry leads, so one pass through the order plays every other entry once.
    if (currentIndex_ >= 0) {
        order_.removeOne(currentIndex_);
        order_.prepend(currentIndex_);
    }
}

void AudioPlayer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    double mpvVolume = volume_ * 100.0;
    mpv_set_property(mpv_->get(), "volume", MPV_FORMAT_DOUBLE, &mpvVolume);
}

void AudioPlayer::setLoopMode(LoopMode mode) {
    if (loopMode_ == mode)
        return;
    loopMode_ = mode;
    emit loopModeChanged(mode);
}

void AudioPlayer::setShuffleModeEnabled(bool enabled) {
    if (shuffle_ == enabled)
        return;
    shuffle_ = enabled;
    emit shuffleModeEnabledChanged(enabled);
}

void AudioPlayer::shuffle() {
    rebuildOrder();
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
    emit currentIndexChanged(index);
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
