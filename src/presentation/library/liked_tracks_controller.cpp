/*
 * Supplies the liked tracks to the shared list controller and shows a like or unlike before the
 * service has answered. toggleLike() keeps the current state, publishes the edited list and sends
 * the request; send() restores the kept state if the request fails and the list was not replaced
 * since. Track ids serve both as row ids and as the id set behind isLiked().
 */
#include "presentation/library/liked_tracks_controller.h"

#include "domain/repositories/catalog_repository.h"
#include "domain/repositories/library_repository.h"
#include "presentation/library/library_log.h"

namespace orvane {

LikedTracksController::LikedTracksController(RepositoryGetter repository,
                                             LibraryRepositoryGetter changes,
                                             AuthController *session, QObject *parent)
    : LibraryListController(
          std::move(repository), std::move(changes), QByteArrayLiteral("entry"),
          [](const LikedTrackEntry &e) { return e.track.id; }, parent) {
    // The session comes first because refresh() checks signedOut(): with nobody signed in it
    // publishes an empty list and sends no request.
    followSession(session);
    refresh();
}

QStringList LikedTracksController::likedTrackIds() const {
    QStringList ids;
    if (!hasData())
        return ids;
    for (const LikedTrackEntry &e : *state_.value())
        ids.append(e.track.id);
    return ids;
}

QVariantList LikedTracksController::tracksVariant() const {
    QVariantList out;
    if (!hasData())
        return out;
    for (const LikedTrackEntry &e : *state_.value())
        out.append(QVariant::fromValue(e.track));
    return out;
}

QCoro::Task<QList<LikedTrackEntry>> LikedTracksController::fetch(CatalogRepository &repository) {
    return repository.fetchLikedTracks();
}

void LikedTracksController::toggleLike(const Track &track) {
    // Fetched before any change, so without a repository the list stays untouched.
    auto repo = toggleRepository("Failed to toggle like: ");
    if (!repo)
        return;
    const bool wasLiked = isLiked(track.id);
    State previous = state_;

    QList<LikedTrackEntry> next;
    if (hasData()) {
        if (wasLiked) {
            for (const LikedTrackEntry &e : *state_.value()) {
                if (e.track.id != track.id)
                    next.append(e);
            }
        } else {
            next = *state_.value();
            // The new entry goes to the front with this machine's time, which stands until a load
            // replaces the list.
            next.prepend(LikedTrackEntry{track, QDateTime::currentDateTimeUtc()});
        }
    } else if (!wasLiked) {
        // With no list to edit, the state becomes data holding just this track. A load still
        // running replaces it when it finishes, as toggles do not advance loadGeneration_.
        next.append(LikedTrackEntry{track, QDateTime::currentDateTimeUtc()});
    }
    setState(State::data(std::move(next)));
    const QString id = track.id;
    // The edit above left settled_ alone, so it does not itself cancel the rollback.
    send(
        std::move(repo),
        [id, wasLiked](LibraryRepository &r) {
            return wasLiked ? r.unlikeTrack(id) : r.likeTrack(id);
        },
        std::move(previous), "Failed to toggle like: ");
}

} // namespace orvane
