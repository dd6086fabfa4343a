#include "services/audio/player_state.h"

namespace orvane {

QString playbackStatusName(PlaybackStatus status) {
    switch (status) {
    case PlaybackStatus::idle:
        return QStringLiteral("idle");
    case PlaybackStatus::loading:
        return QStringLiteral("loading");
    case PlaybackStatus::playing:
        return QStringLiteral("playing");
    case PlaybackStatus::paused:
        return QStringLiteral("paused");
    case PlaybackStatus::completed:
        return QStringLiteral("completed");
    case PlaybackStatus::error:
        return QStringLiteral("error");
    }
    return QStringLiteral("idle");
}

QString loopModeName(LoopMode mode) {
    switch (mode) {
    case LoopMode::off:
        return QStringLiteral("off");
    case LoopMode::all:
        return QStringLiteral("all");
    case LoopMode::one:
        return QStringLiteral("one");
    }
    return QStringLiteral("off");
}

} // namespace orvane
