/*
 * Maps the playback and loop enums to fixed lowercase words. The loop words are also file format:
 * readLoopMode() in the session code accepts just these three, so changing one makes saved
 * sessions unreadable.
 */
#include "services/audio/player_state.h"

namespace orvane {

QString playbackStatusName(PlaybackStatus status) {
    switch (status) {
    case PlaybackStatus::Idle:
        return QStringLiteral("idle");
    case PlaybackStatus::Loading:
        return QStringLiteral("loading");
    case PlaybackStatus::Playing:
        return QStringLiteral("playing");
    case PlaybackStatus::Paused:
        return QStringLiteral("paused");
    case PlaybackStatus::Completed:
        return QStringLiteral("completed");
    case PlaybackStatus::Error:
        return QStringLiteral("error");
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return QStringLiteral("idle");
}

QString loopModeName(LoopMode mode) {
    switch (mode) {
    case LoopMode::Off:
        return QStringLiteral("off");
    case LoopMode::All:
        return QStringLiteral("all");
    case LoopMode::One:
        return QStringLiteral("one");
    }
    return QStringLiteral("off");
}

} // namespace orvane
