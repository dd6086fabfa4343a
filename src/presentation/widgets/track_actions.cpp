#include "presentation/widgets/track_actions.h"

#include "app/app_scope.h"
#include "services/audio/player_controller.h"

#include <QLoggingCategory>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcTrackActions, "orvane.widgets")

PlayerController *appPlayer() {
    AppScope *scope = AppScope::instance();
    return scope ? scope->playerController() : nullptr;
}

QString idOf(const QVariant &track) {
    if (!track.isValid() || !track.canConvert<Track>())
        return {};
    return track.value<Track>().id;
}

} // namespace

TrackActions::PlayDecision TrackActions::decidePlay(const Track &track,
                                                    const std::optional<QString> &currentId,
                                                    const QDateTime &now) {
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

void TrackActions::play(const Track &track) {
    playDefault(appPlayer(), track);
}

void TrackActions::playAlone(const Track &track) {
    if (PlayerController *player = appPlayer())
        player->playTracks(QList<Track>{track}, 0);
}

void TrackActions::playList(const QVariantList &tracks, int index) {
    if (PlayerController *player = appPlayer())
        player->playTracks(tracks, index);
}

void TrackActions::addToQueue(const Track &track) {
    if (PlayerController *player = appPlayer())
        player->addToQueue(QList<Track>{track});
}

bool TrackActions::isPlaying(const QString &trackId, const QVariant &currentTrack,
                             PlaybackStatus status) {
    return isCurrent(trackId, currentTrack) && status == PlaybackStatus::Playing;
}

bool TrackActions::isCurrent(const QString &trackId, const QVariant &currentTrack) {
    return !trackId.isEmpty() && idOf(currentTrack) == trackId;
}

bool TrackActions::isLiked(const QString &trackId, const QStringList &likedIds) {
    return !trackId.isEmpty() && likedIds.contains(trackId);
}

void TrackActions::toggleLike(const Track &track) {
    AppScope *scope = AppScope::instance();
    QObject *liked = scope ? scope->property("likedTracks").value<QObject *>() : nullptr;
    if (!liked) {
        qCInfo(lcTrackActions) << "Liked tracks are not available; like ignored";
        return;
    }
    QMetaObject::invokeMethod(liked, "toggleLike", Q_ARG(orvane::Track, track));
}

} // namespace orvane
