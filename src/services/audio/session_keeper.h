#pragma once

#include "services/audio/player_session.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

namespace orvane {

// Keeps the player's session file: changes are gathered for a moment and written together, and
// while a track plays its moving position alone is written at most every 10 s (a position is
// still written when playback pauses or stops). A write that fails is logged once per reason;
// the player goes on without it. Everything runs on the thread that created it.
class SessionKeeper : public QObject {
    Q_OBJECT

public:
    static constexpr int kGatherMs = 200;
    static constexpr qint64 kPlayingPositionSaveMs = 10'000;

    // What to write: the player's session as it is now.
    using Snapshot = std::function<PlayerSession()>;
    // Milliseconds on a clock that only moves forward; the default is the process's own.
    using Clock = std::function<qint64()>;

    // `file` empty: keeps nothing (every call does nothing).
    SessionKeeper(QString file, Snapshot snapshot, Clock clock = {}, QObject *parent = nullptr);

    bool enabled() const { return !file_.isEmpty(); }
    const QString &file() const { return file_; }

    // The last run's session; nullopt (and a log line with the reason) when there is none or
    // it is damaged.
    std::optional<PlayerSession> load() const;
    // The player is where the file says, at `positionMs`: nothing to write yet.
    void restored(qint64 positionMs);

    // The player's state changed. `changed`: the queue, the current entry, volume, shuffle or
    // loop mode did (written soon); otherwise only `positionMs` may have moved.
    void note(bool changed, qint64 positionMs, bool playing);
    // Writes now (also what the gathered changes come to).
    void save();
    bool pending() const { return timer_.isActive(); }

signals:
    // A write finished: `ok` false when it failed.
    void saved(bool ok);

private:
    QString file_;
    Snapshot snapshot_;
    Clock clock_;
    QTimer timer_;
    qint64 notedPositionMs_ = 0;
    qint64 savedPositionMs_ = -1;
    std::optional<qint64> savedAtMs_;
    QString lastError_;
};

} // namespace orvane
