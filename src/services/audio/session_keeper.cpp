/*
 * Decides when the player's session is written. note() records the position and may start a
 * one-shot timer, whose timeout runs save(), which takes a fresh snapshot, writes it and remembers
 * position and time for the next decision.
 */
#include "services/audio/session_keeper.h"

#include "services/audio/player_log.h"

#include <QElapsedTimer>

namespace orvane {

namespace {

qint64 processClock() {
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

} // namespace

SessionKeeper::SessionKeeper(QString file, Snapshot snapshot, Clock clock, QObject *parent)
    : QObject(parent)
    , file_(std::move(file))
    , snapshot_(std::move(snapshot))
    , clock_(clock ? std::move(clock) : Clock(&processClock)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kGatherMs);
    connect(&timer_, &QTimer::timeout, this, &SessionKeeper::save);
}

std::optional<PlayerSession> SessionKeeper::load() const {
    if (!enabled())
        return std::nullopt;
    QString reason;
    std::optional<PlayerSession> session = PlayerSession::load(file_, &reason);
    if (!session)
        qCInfo(lcPlayer).noquote() << "Player: last session not restored: " + reason;
    return session;
}

void SessionKeeper::restored(qint64 positionMs) {
    notedPositionMs_ = positionMs;
    savedPositionMs_ = positionMs;
}

void SessionKeeper::note(bool changed, qint64 positionMs, bool playing) {
    notedPositionMs_ = positionMs;
    // A running timer is not restarted, so steady changes cannot postpone the write; the snapshot
    // is taken at timeout and includes them.
    if (!enabled() || timer_.isActive())
        return;
    const bool moved = positionMs != savedPositionMs_;
    // After a write at clock 50000, a moving position is ignored at 53000 but starts the timer at
    // 60000.
    if (!changed && moved && playing && savedAtMs_ &&
        clock_() - *savedAtMs_ < kPlayingPositionSaveMs)
        return;
    if (changed || moved)
        timer_.start();
}

void SessionKeeper::save() {
    timer_.stop();
    if (!enabled())
        return;
    QString error;
    if (!snapshot_().save(file_, &error)) {
        if (error != lastError_)
            qCWarning(lcPlayer).noquote() << "Player: cannot keep the session: " + error;
        lastError_ = error;
        emit saved(false);
        return;
    }
    // Forgetting the error lets the same failure be logged again after a success.
    lastError_.clear();
    savedPositionMs_ = notedPositionMs_;
    savedAtMs_ = clock_();
    emit saved(true);
}

} // namespace orvane
