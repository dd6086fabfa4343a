#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace orvane {

// One entry of the player's sequence: a stream address and the id of what it plays.
struct AudioSource {
    QUrl uri;
    QString tag;
};

// The audio player as the player controller sees it: a sequence of sources that keeps its
// order while shuffle changes only the play order (owned here, not by the engine), loop modes,
// and signals for what plays. AudioPlayer implements it over libmpv; the controller's creator
// hands one in. Everything runs on the thread that created the player.
class AudioBackend : public QObject {
    Q_OBJECT

public:
    enum class ProcessingState { Idle, Loading, Buffering, Ready, Completed };
    Q_ENUM(ProcessingState)
    enum class LoopMode { Off, All, One };
    Q_ENUM(LoopMode)

    using QObject::QObject;

    // Replaces the sequence and makes `initialIndex` (clamped) current, starting at
    // `startPositionMs`; plays it when the playing flag is set, else loads it paused.
    virtual void setAudioSources(const QList<AudioSource> &sources, int initialIndex,
                                 qint64 startPositionMs) = 0;
    virtual void addAudioSources(const QList<AudioSource> &sources) = 0;
    // Throws std::out_of_range for an index outside the sequence.
    virtual void removeAudioSourceAt(int index) = 0;
    virtual void clearAudioSources() = 0;
    virtual QList<AudioSource> audioSources() const = 0;
    // Indices of the sequence in the order they play (the shuffle order when shuffling).
    virtual QList<int> playOrder() const = 0;
    // The shuffle order, kept while shuffle is off too; a permutation of the indices.
    virtual QList<int> shuffleOrder() const = 0;
    // Replaces the shuffle order; false (and nothing changes) unless `order` is a permutation
    // of the sequence's indices.
    virtual bool setShuffleOrder(const QList<int> &order) = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    // Unloads the file; the sequence and the current index stay.
    virtual void stop() = 0;
    // Within the loaded file; a finished or unloaded current entry is loaded from there.
    virtual void seek(qint64 positionMs) = 0;
    virtual bool hasNext() const = 0;
    virtual bool hasPrevious() const = 0;
    virtual void seekToNext() = 0;
    virtual void seekToPrevious() = 0;

    virtual void setVolume(double volume) = 0; // 0.0 .. 1.0
    virtual double volume() const = 0;
    virtual void setLoopMode(LoopMode mode) = 0;
    virtual LoopMode loopMode() const = 0;
    virtual void setShuffleModeEnabled(bool enabled) = 0;
    virtual bool shuffleModeEnabled() const = 0;
    // Draws a new shuffle order; the current entry comes first.
    virtual void shuffle() = 0;

    virtual ProcessingState processingState() const = 0;
    virtual bool playing() const = 0;
    virtual qint64 position() const = 0;
    virtual qint64 bufferedPosition() const = 0;
    virtual qint64 duration() const = 0;  // -1 when unknown
    virtual int currentIndex() const = 0; // -1 when none

signals:
    void playerStateChanged(orvane::AudioBackend::ProcessingState state, bool playing);
    void positionChanged(qint64 positionMs);
    void bufferedPositionChanged(qint64 bufferedMs);
    void durationChanged(qint64 durationMs); // -1 when unknown
    // `newEntry` is false when only the number changed (an entry before it was removed) and
    // the same file goes on playing.
    void currentIndexChanged(int index, bool newEntry); // -1 when none
    void shuffleModeEnabledChanged(bool enabled);
    void loopModeChanged(orvane::AudioBackend::LoopMode mode);
    // The current source could not be played (not found, not audio, network failure); the
    // player is then idle on that entry.
    void errorOccurred(const QString &message);
};

} // namespace orvane
