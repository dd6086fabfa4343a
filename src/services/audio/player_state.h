#pragma once

#include "domain/entities/track.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

namespace orvane {

namespace playback {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlaybackStatus)

// Where playback stands. Views compare it as PlaybackStatus.Playing (QML reads only
// capitalised enum values).
enum class Status { Idle, Loading, Playing, Paused, Completed, Error };
Q_ENUM_NS(Status)

} // namespace playback

namespace looping {
Q_NAMESPACE
QML_NAMED_ELEMENT(LoopMode)

// Off, All (repeat the queue) or One (repeat the current track); LoopMode.One in QML.
enum class Mode { Off, All, One };
Q_ENUM_NS(Mode)

} // namespace looping

using PlaybackStatus = playback::Status;
using LoopMode = looping::Mode;

// For log lines and the session file.
QString playbackStatusName(PlaybackStatus status); // "idle", "loading", ...
QString loopModeName(LoopMode mode);               // "off", "all", "one"

// What the views see of playback. Immutable: replaced whole through copyWith.
struct PlayerState {
    using Ms = std::chrono::milliseconds;

    QList<Track> queue;
    int currentIndex = -1;
    PlaybackStatus status = PlaybackStatus::Idle;
    Ms position{0};
    Ms bufferedPosition{0};
    Ms duration{0};
    bool shuffleEnabled = false;
    LoopMode loopMode = LoopMode::Off;
    double volume = 0.7;
    std::optional<QString> error;

    // Fields to replace; the rest keep their value, except `error`, which is always replaced
    // (leaving it out clears it).
    struct Changes {
        std::optional<QList<Track>> queue;
        std::optional<int> currentIndex;
        std::optional<PlaybackStatus> status;
        std::optional<Ms> position;
        std::optional<Ms> bufferedPosition;
        std::optional<Ms> duration;
        std::optional<bool> shuffleEnabled;
        std::optional<LoopMode> loopMode;
        std::optional<double> volume;
        std::optional<QString> error;
    };

    PlayerState copyWith(Changes changes) const {
        PlayerState next = *this;
        if (changes.queue)
            next.queue = std::move(*changes.queue);
        if (changes.currentIndex)
            next.currentIndex = *changes.currentIndex;
        if (changes.status)
            next.status = *changes.status;
        if (changes.position)
            next.position = *changes.position;
        if (changes.bufferedPosition)
            next.bufferedPosition = *changes.bufferedPosition;
        if (changes.duration)
            next.duration = *changes.duration;
        if (changes.shuffleEnabled)
            next.shuffleEnabled = *changes.shuffleEnabled;
        if (changes.loopMode)
            next.loopMode = *changes.loopMode;
        if (changes.volume)
            next.volume = *changes.volume;
        next.error = std::move(changes.error);
        return next;
    }

    std::optional<Track> currentTrack() const {
        if (currentIndex >= 0 && currentIndex < queue.size())
            return queue.at(currentIndex);
        return std::nullopt;
    }
};

} // namespace orvane
