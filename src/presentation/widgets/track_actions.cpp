/*
 * Decides what a track's play button does and whether a track counts as current, playing or liked.
 * The default play action reads the player's current track and the clock, hands both to a decision
 * function that depends on its arguments alone, and then carries out the answer. The state checks
 * work on values passed in by the caller and never ask the player.
 */
#include "presentation/widgets/track_actions.h"

#include "services/audio/player_controller.h"

namespace orvane {

namespace {

// Gives an empty id when the variant holds no track, as when nothing is loaded.
QString idOf(const QVariant &track) {
    if (!track.isValid() || !track.canConvert<Track>())
        return {};
    return track.value<Track>().id;
}

} // namespace

TrackActions::PlayDecision TrackActions::decidePlay(const Track &track,
                                                    const std::optional<QString> &currentId,
                                                    const QDateTime &now) {
    // Tested first, so an unreleased track gives none even when it is the current one.
    if (!track.isReleasedAt(now))
        return PlayDecision::none;
    if (currentId && *currentId == track.id)
        return PlayDecision::toggle;
    return PlayDecision::playAlone;
}

void TrackActions::playDefault(PlayerController *player, const Track &track) {
    if (!player)
        return;
    const std::optional<Track> current = player->currentTrack();
    // Having no current track stays distinct from a current track with an empty id; decidePlay
    // compares ids only when one is present.
    const std::optional<QString> currentId =
        current ? std::optional<QString>(current->id) : std::nullopt;
    switch (decidePlay(track, currentId, QDateTime::currentDateTime())) {
    case PlayDecision::none:
        return;
    case PlayDecision::toggle:
        player->togglePlayPause();
        return;
    case PlayDecision::playAlone:
        player->playTracks(QList<Track>{track}, 0);
        return;
    }
}

// Goes around decidePlay, so neither the release time nor the current track is considered here.
void TrackActions::playAlone(PlayerController *player, const Track &track) {
    if (player)
        player->playTracks(QList<Track>{track}, 0);
}

void TrackActions::playList(PlayerController *player, const QVariantList &tracks, int index) {
    if (player)
        player->playTracks(tracks, index);
}

void TrackActions::addToQueue(PlayerController *player, const Track &track) {
    if (player)
        player->addToQueue(QList<Track>{track});
}

bool TrackActions::isPlaying(const QString &trackId, const QVariant &currentTrack,
                             PlaybackStatus status) {
    return isCurrent(trackId, currentTrack) && status == PlaybackStatus::Playing;
}

bool TrackActions::isCurrent(const QString &trackId, const QVariant &currentTrack) {
    // Without the empty check, an empty trackId would equal the empty id idOf gives for no track.
    return !trackId.isEmpty() && idOf(currentTrack) == trackId;
}

bool TrackActions::isLiked(const QString &trackId, const QStringList &likedIds) {
    return !trackId.isEmpty() && likedIds.contains(trackId);
}

} // namespace orvane
