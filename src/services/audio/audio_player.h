#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUrl>
#include <atomic>
#include <cstdint>
#include <memory>
#include <random>

struct mpv_event;

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace orvane {

class MpvHandle;

// One entry of the player's sequence: a stream address and the id of what it plays.
struct AudioSource {
    QUrl uri;
    QString tag;
};

// Plays a sequence of network audio sources through libmpv, one file at a time. The sequence
// keeps its order; shuffle only changes the play order, which this class owns (mpv sees only
// the current file), and so do looping and advancing at the end of a file.
// Everything runs on the thread that created the player.
class AudioPlayer : public QObject {
    Q_OBJECT

public:
    enum class ProcessingState { Idle, Loading, Buffering, Ready, Completed };
    Q_ENUM(ProcessingState)
    enum class LoopMode { Off, All, One };
    Q_ENUM(LoopMode)

    // Throws std::runtime_error when the audio engine cannot be created.
    explicit AudioPlayer(QObject *parent = nullptr);
    ~AudioPlayer() override;

    // Replaces the sequence and makes `initialIndex` (clamped) current; plays it when the
    // playing flag is set, else loads it paused.
    void setAudioSources(const QList<AudioSource> &sources, int initialIndex = 0);
    void addAudioSources(const QList<AudioSource> &sources);
    // Throws std::out_of_range for an index outside the sequence.
    void removeAudioSourceAt(int index);
    void clearAudioSources();
    const QList<AudioSource> &audioSources() const { return sources_; }
    // Indices of the sequence in the order they play (the shuffle order when shuffling).
    QList<int> playOrder() const;

    void play();
    void pause();
    // Unloads the file; the sequence and the current index stay.
    void stop();
    void seek(qint64 positionMs);
    bool hasNext() const;
    bool hasPrevious() const;
    void seekToNext();
    void seekToPrevious();

    void setVolume(double volume); // 0.0 .. 1.0
    double volume() const { return volume_; }
    void setLoopMode(LoopMode mode);
    LoopMode loopMode() const { return loopMode_; }
    void setShuffleModeEnabled(bool enabled);
    bool shuffleModeEnabled() const { return shuffle_; }
    // Draws a new play order; the current entry comes first.
    void shuffle();

    ProcessingState processingState() const { return state_; }
    bool playing() const { return playing_; }
    qint64 position() const { return positionMs_; }
    qint64 bufferedPosition() const { return bufferedMs_; }
    qint64 duration() const { return durationMs_; }    // -1 when unknown
    int currentIndex() const { return currentIndex_; } // -1 when none

signals:
    void playerStateChanged(orvane::AudioPlayer::ProcessingState state, bool playing);
    void positionChanged(qint64 positionMs);
    void bufferedPositionChanged(qint64 bufferedMs);
    void durationChanged(qint64 durationMs); // -1 when unknown
    void currentIndexChanged(int index);     // -1 when none
    void shuffleModeEnabledChanged(bool enabled);
    void loopModeChanged(orvane::AudioPlayer::LoopMode mode);
    // The current source could not be played (not found, not audio, network failure).
    void errorOccurred(const QString &message);

private:
    static void onWakeup(void *self);
    void drainEvents();
    void handleEvent(const mpv_event &event);
    void handleEndFile(int reason, int error, int64_t entryId);
    void loadCurrent();
    void unload();
    void setState(ProcessingState state);
    void setPlayingFlag(bool playing);
    void setCurrentIndex(int index);
    void setPosition(qint64 ms, bool force);
    void setBuffered(qint64 ms, bool force);
    void setDuration(qint64 ms);
    int neighbour(int step) const; // index `step` away in play order, or -1
    void rebuildOrder();
    void applyPause();

    std::unique_ptr<MpvHandle> mpv_;
    QList<AudioSource> sources_;
    QList<int> order_; // shuffle order, a permutation of the sequence's indices
    std::mt19937 random_;
    int currentIndex_ = -1;
    ProcessingState state_ = ProcessingState::Idle;
    bool playing_ = false;
    bool shuffle_ = false;
    LoopMode loopMode_ = LoopMode::Off;
    double volume_ = 1.0;
    qint64 positionMs_ = 0;
    qint64 emittedPositionMs_ = 0;
    qint64 bufferedMs_ = 0;
    qint64 emittedBufferedMs_ = 0;
    qint64 durationMs_ = -1;
    bool pausedForCache_ = false;
    int64_t entryId_ = 0; // mpv's playlist entry of the file we asked for; 0 when none
    bool loaded_ = false;
    QString lastEngineError_;
    int64_t startedEntryId_ = 0;
    std::atomic<bool> drainQueued_ = false;
};

} // namespace orvane
