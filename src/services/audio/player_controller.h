#pragma once

#include "core/models/gadget_list_model.h"
#include "services/audio/audio_backend.h"
#include "services/audio/listen_tracker.h"
#include "services/audio/player_log.h"
#include "services/audio/player_state.h"
#include "services/audio/session_keeper.h"

#include <QCoroTask>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace orvane {

class LibraryRepository;
class ListenReporter;

struct PlayerOptions {
    // The listening counter's period: one second, shorter only in tests (zero: seconds are
    // counted only by hand, through listenTracker()).
    std::chrono::milliseconds listenTick = std::chrono::seconds(1);
    // Where the session (queue, place, volume, shuffle, loop) is kept between runs; empty
    // keeps none. Read at creation, written when it changes and on quit.
    QString sessionFile;
    // Where plays and history entries go; none: straight to the repository, a failure only
    // logged (the application passes its outbox, which keeps them until accepted).
    std::shared_ptr<ListenReporter> reporter;
    // Asked when a track cannot load: false (the platform cannot be reached) makes the track
    // wait for the connection instead of counting as a failure. None: every failure counts.
    std::function<QCoro::Task<bool>()> reachable;
    // The session file's clock (milliseconds, only forward); none: the process's own.
    SessionKeeper::Clock sessionClock;
};

// The one playback engine of the application: keeps the queue of tracks in step with the audio
// backend's sequence, publishes PlayerState and decides what happens when an entry cannot
// play (skipped when reached by moving on, up to three in a row; an error when chosen; a wait
// while the platform cannot be reached). The listening reports are a ListenTracker's, the
// session file a SessionKeeper's and the play order the backend's. No operation throws.
class PlayerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The player controller comes from AppScope")
    // The queue as rows ("track" is the whole record, every Track property a role of its own);
    // queue edits reach views as row inserts and removals, so they keep their scroll position.
    Q_PROPERTY(orvane::GadgetListModelBase *queue READ queueModel CONSTANT)
    Q_PROPERTY(int queueLength READ queueLength NOTIFY queueChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY stateChanged)
    Q_PROPERTY(QVariant currentTrack READ qmlCurrentTrack NOTIFY stateChanged)
    Q_PROPERTY(bool hasCurrentTrack READ hasCurrentTrack NOTIFY stateChanged)
    Q_PROPERTY(orvane::playback::Status status READ status NOTIFY stateChanged)
    Q_PROPERTY(qint64 position READ positionMs NOTIFY stateChanged)
    Q_PROPERTY(qint64 bufferedPosition READ bufferedPositionMs NOTIFY stateChanged)
    Q_PROPERTY(qint64 duration READ durationMs NOTIFY stateChanged)
    Q_PROPERTY(bool shuffleEnabled READ shuffleEnabled NOTIFY stateChanged)
    Q_PROPERTY(orvane::looping::Mode loopMode READ loopMode NOTIFY stateChanged)
    Q_PROPERTY(double volume READ volume NOTIFY stateChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY stateChanged)

public:
    using RepositoryGetter = std::function<std::shared_ptr<LibraryRepository>()>;
    using SignedInCheck = std::function<bool()>;

    // Plays through `audio` (the libmpv AudioPlayer in the application). With a session file,
    // the last run's queue comes back paused where it was.
    PlayerController(std::unique_ptr<AudioBackend> audio, RepositoryGetter repository,
                     SignedInCheck signedIn, PlayerOptions options = {}, QObject *parent = nullptr);
    ~PlayerController() override;

    const PlayerState &state() const { return state_; }
    std::optional<Track> currentTrack() const { return state_.currentTrack(); }
    AudioBackend *audioPlayer() const { return _audioPlayer.get(); }
    ListenTracker &listenTracker() { return _listening; }
    SessionKeeper &sessionKeeper() { return _session; }

    void playTracks(const QList<Track> &tracks, int startIndex = 0);
    void addToQueue(const QList<Track> &tracks);
    // From QML: lists of track records.
    Q_INVOKABLE void playTracks(const QVariantList &tracks, int startIndex = 0);
    Q_INVOKABLE void addToQueue(const QVariantList &tracks);
    Q_INVOKABLE void removeFromQueue(int index);
    Q_INVOKABLE void clearQueue();
    Q_INVOKABLE void togglePlayPause();
    // Play and pause apart, for media keys: play resumes or restarts the current entry
    // (nothing when the queue is empty); stop unloads it, keeping the queue and the current
    // index, and puts the position back to the start.
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void seek(qint64 positionMs);
    Q_INVOKABLE void skipToNext();
    Q_INVOKABLE void skipToPrevious();
    Q_INVOKABLE void setVolume(double volume);
    Q_INVOKABLE void cycleLoopMode();
    Q_INVOKABLE void toggleShuffle();

    GadgetListModelBase *queueModel() { return &_queueModel; }
    int queueLength() const { return int(state_.queue.size()); }
    int currentIndex() const { return state_.currentIndex; }
    QVariant qmlCurrentTrack() const;
    bool hasCurrentTrack() const { return state_.currentTrack().has_value(); }
    PlaybackStatus status() const { return state_.status; }
    QString statusName() const { return playbackStatusName(state_.status); } // for log lines
    qint64 positionMs() const { return state_.position.count(); }
    qint64 bufferedPositionMs() const { return state_.bufferedPosition.count(); }
    qint64 durationMs() const { return state_.duration.count(); }
    bool shuffleEnabled() const { return state_.shuffleEnabled; }
    LoopMode loopMode() const { return state_.loopMode; }
    QString loopModeText() const { return loopModeName(state_.loopMode); }
    double volume() const { return state_.volume; }
    QString errorText() const { return state_.error.value_or(QString()); }

    // Writes the session file now (also done on quit and on destruction).
    void saveSession();
    // The platform answers again: a track that waited for it starts where it stopped, unless
    // the listener paused or chose another meanwhile.
    void resumeAfterReconnect();
    bool waitingForConnection() const { return _waiting.has_value(); }
    static constexpr const char *kWaitingText = "Waiting for connection…";

signals:
    void stateChanged();
    // Also emitted when the queue's entries change, so lists are not rebuilt on every
    // position update.
    void queueChanged();

private:
    void setState(PlayerState next);
    void _restoreSession();
    PlayerSession _sessionSnapshot() const;
    QList<Track> _playableTracks(const QList<Track> &tracks) const;
    static QList<AudioSource> _sourcesFor(const QList<Track> &tracks);

    void _onPlayerStateChanged(AudioBackend::ProcessingState state, bool playing);
    void _onPositionChanged(qint64 ms);
    void _onBufferedPositionChanged(qint64 ms);
    void _onDurationChanged(qint64 ms);
    void _onIndexChanged(int index, bool newEntry);
    void _onShuffleChanged(bool enabled);
    void _onLoopModeChanged(AudioBackend::LoopMode mode);
    void _onPlaybackError(const QString &message);
    QCoro::Task<> _checkFailure(QString message, int index, qint64 positionMs, quint64 check);
    void _handleFailure(const QString &message);
    void _stopWaiting();

    std::optional<QString> _notice() const {
        return _waiting ? std::optional<QString>(QString::fromUtf8(kWaitingText)) : _skipNotice;
    }

    std::function<QCoro::Task<bool>()> reachable_;
    // The queue lives in state_ alone; the backend's sequence follows it entry for entry.
    PlayerState state_;
    std::unique_ptr<AudioBackend> _audioPlayer;
    QList<QMetaObject::Connection> _subscriptions;
    GadgetListModel<Track> _queueModel{"track", {}, this};
    ListenTracker _listening;
    SessionKeeper _session;
    // Whether the current entry was chosen (the start of playTracks, Previous) rather than
    // reached by moving on: a chosen entry that cannot play stops in error, one reached by
    // moving on is skipped, up to three failures in a row.
    bool _choosing = false;
    bool _entryChosen = false;
    bool _skipping = false;
    int _failuresInARow = 0;
    // What the bar shows after a skipped entry, until the next change of track.
    std::optional<QString> _skipNotice;
    // A track that could not load while the platform was unreachable: where to start it again.
    struct Waiting {
        int index = -1;
        qint64 positionMs = 0;
    };
    std::optional<Waiting> _waiting;
    quint64 _failureChecks = 0;
    bool _restoring = false;
};

} // namespace orvane
