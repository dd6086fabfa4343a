#pragma once

#include "services/audio/audio_backend.h"
#include "services/audio/audio_engine.h"
#include "services/audio/play_order.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct mpv_event;

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace orvane {

// Plays a sequence of network audio sources through libmpv. The sequence keeps its order;
// shuffle only changes the play order (a PlayOrder this class owns), and so do looping and
// moving on.
// libmpv's own playlist holds the current file and the one that follows it in the play order,
// so the engine opens the next file ahead of time and moves on without a gap; any change of
// what follows (shuffle, loop mode, queue edits) replaces that second entry.
// The engine may still be loading when the player is made: until it is ready the player keeps
// its sequence and state as usual and loads the current entry once the engine is there; an
// engine that failed to start makes every load end in errorOccurred.
// Everything runs on the thread that created the player.
class AudioPlayer : public AudioBackend {
    Q_OBJECT

public:
    // Plays through `engine` (the process's engine by default), starting it when nobody has.
    explicit AudioPlayer(std::shared_ptr<AudioEngine> engine = AudioEngine::shared(),
                         QObject *parent = nullptr);
    ~AudioPlayer() override;

    void setAudioSources(const QList<AudioSource> &sources, int initialIndex,
                         qint64 startPositionMs) override;
    void addAudioSources(const QList<AudioSource> &sources) override;
    void removeAudioSourceAt(int index) override;
    void clearAudioSources() override;
    QList<AudioSource> audioSources() const override { return sources_; }
    QList<int> playOrder() const override;
    QList<int> shuffleOrder() const override { return order_.shuffleOrder(); }
    bool setShuffleOrder(const QList<int> &order) override;

    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    bool hasNext() const override;
    bool hasPrevious() const override;
    void seekToNext() override;
    void seekToPrevious() override;

    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void setLoopMode(LoopMode mode) override;
    LoopMode loopMode() const override { return order_.loopMode(); }
    void setShuffleModeEnabled(bool enabled) override;
    bool shuffleModeEnabled() const override { return order_.shuffleEnabled(); }
    void shuffle() override;

    // On by default. Off, every entry is opened alone when its turn comes (replacing the
    // finished one), as the player did before it queued the next file: only the playback
    // benchmark turns it off, to measure what the queued file saves.
    void setPrefetchEnabled(bool enabled);
    bool prefetchEnabled() const { return prefetch_; }

    // The listener's downloaded copies: asked with an entry's tag (its track id) each time the
    // entry is opened, so a copy that completes or goes meanwhile counts. A copy is played only
    // when it is a file inside `root`; every other entry stays a network stream.
    using LocalCopies = std::function<std::optional<QString>(const QString &tag)>;
    void setLocalCopies(QString root, LocalCopies lookup);

    ProcessingState processingState() const override { return state_; }
    bool playing() const override { return playing_; }
    qint64 position() const override { return positionMs_; }
    qint64 bufferedPosition() const override { return bufferedMs_; }
    qint64 duration() const override { return durationMs_; }
    int currentIndex() const override { return currentIndex_; }

    // Whether the player holds its engine handle (false while the engine loads, and for good
    // when it failed).
    bool engineReady() const { return mpv_ != nullptr; }

private:
    // The engine finished loading: take a handle, or note why there is none.
    void attachEngine();
    // The engine's functions; only while mpv_ is set.
    const MpvApi &api() const { return mpv_->api(); }
    static void onWakeup(void *self);
    void drainEvents();
    void handleEvent(const mpv_event &event);
    void handleStartFile(int64_t entryId);
    void handleFileLoaded();
    void handleEndFile(int reason, int error, int64_t entryId);
    void handleIdle();
    // Loads the current entry alone, replacing whatever the engine holds.
    void loadCurrent(qint64 startPositionMs = 0);
    // Makes `index` the current entry and loads it (from the queued entry when it is that one).
    void moveTo(int index);
    // After the current file: the queued entry, or the next in play order, or the end.
    void moveOn();
    void unload();
    // Queues the entry that follows the current one (the current again under loop one) behind
    // the loaded file, replacing a queued entry that no longer follows.
    void syncQueued();
    void clearQueued();
    void removeEngineEntry(int64_t entryId);
    int enginePosition(int64_t entryId) const; // -1 when the engine no longer holds it
    void resetFileProgress(qint64 startPositionMs);
    void setState(ProcessingState state);
    void setPlayingFlag(bool playing);
    void setCurrentIndex(int index);
    void setPosition(qint64 ms, bool force);
    void setBuffered(qint64 ms, bool force);
    void setDuration(qint64 ms);
    void applyPause();
    // What to open for an entry: its downloaded copy, else its network address; nothing for
    // any other address.
    std::optional<QUrl> openable(int index) const;

    std::shared_ptr<AudioEngine> engine_;
    std::unique_ptr<MpvHandle> mpv_;
    // Why the engine gave no handle; loads fail with it.
    QString engineError_;
    // A load asked for before the engine was ready, from this position.
    bool loadPending_ = false;
    qint64 pendingStartMs_ = 0;
    QList<AudioSource> sources_;
    QList<quint64> keys_; // one per source, kept while indices shift
    quint64 lastKey_ = 0;
    PlayOrder order_;
    int currentIndex_ = -1;
    ProcessingState state_ = ProcessingState::Idle;
    bool playing_ = false;
    bool prefetch_ = true;
    double volume_ = 1.0;
    qint64 positionMs_ = 0;
    qint64 emittedPositionMs_ = 0;
    qint64 bufferedMs_ = 0;
    qint64 emittedBufferedMs_ = 0;
    qint64 durationMs_ = -1;
    bool pausedForCache_ = false;
    int64_t entryId_ = 0;   // the engine's playlist entry of the current source; 0 when none
    int64_t queuedId_ = 0;  // the entry queued behind it; 0 when none
    quint64 queuedKey_ = 0; // the source that entry plays
    // The current file ended and the engine should now start the queued entry.
    bool awaitingQueued_ = false;
    bool loaded_ = false;
    QString lastEngineError_;
    int64_t startedEntryId_ = 0;
    std::atomic<bool> drainQueued_ = false;
    QString localRoot_;
    LocalCopies localCopies_;
};

} // namespace orvane
