#pragma once

#include "domain/entities/track.h"
#include "services/audio/player_state.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

Q_MOC_INCLUDE("services/audio/player_controller.h")

namespace orvane {

class PlayerController;

// The track views' rules: whether a track shows as playing or liked, and what their play
// button does when the screen gives no play action of its own. The views pass the player
// (`AppScope.playerController`, null when there is none: then nothing plays); a like goes to
// the library's liked tracks (`AppScope.likedTracks.toggleLike`).
class TrackActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    enum class PlayDecision { none, toggle, playAlone };

    // Not released: nothing; the player's current track (playing or paused): toggle;
    // otherwise a queue of this one track.
    static PlayDecision decidePlay(const Track &track, const std::optional<QString> &currentId,
                                   const QDateTime &now);
    // Runs the default play action on the given player (nothing without one).
    static void playDefault(PlayerController *player, const Track &track);

    // For QML: the default play action on `player`.
    Q_INVOKABLE static void play(orvane::PlayerController *player, const orvane::Track &track) {
        playDefault(player, track);
    }
    // Plays the track alone, even when it is the current one (restarts it).
    Q_INVOKABLE static void playAlone(orvane::PlayerController *player, const orvane::Track &track);
    // Plays `tracks` from `index`.
    Q_INVOKABLE static void playList(orvane::PlayerController *player, const QVariantList &tracks,
                                     int index);
    Q_INVOKABLE static void addToQueue(orvane::PlayerController *player,
                                       const orvane::Track &track);
    // Current track of the player with this id, playing (paused is not playing). QML passes
    // the player's currentTrack and status so bindings follow them.
    Q_INVOKABLE static bool isPlaying(const QString &trackId, const QVariant &currentTrack,
                                      orvane::playback::Status status);
    Q_INVOKABLE static bool isCurrent(const QString &trackId, const QVariant &currentTrack);
    Q_INVOKABLE static bool isLiked(const QString &trackId, const QStringList &likedIds);
    Q_INVOKABLE static bool isReleased(const orvane::Track &track) { return track.isReleased(); }
};

} // namespace orvane
