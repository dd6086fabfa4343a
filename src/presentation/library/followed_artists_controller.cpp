/*
 * Holds the followed artists and sends follow and unfollow requests. A toggle first obtains a
 * repository, then saves the current state, edits the list and passes the saved state to send()
 * along with the request.
 */
#include "presentation/library/followed_artists_controller.h"

#include "domain/repositories/catalog_repository.h"
#include "domain/repositories/library_repository.h"
#include "presentation/library/library_log.h"

#include <QPointer>

namespace orvane {

FollowedArtistsController::FollowedArtistsController(RepositoryGetter repository,
                                                     LibraryRepositoryGetter changes,
                                                     QObject *parent)
    : LibraryListController(
          std::move(repository), std::move(changes), QByteArrayLiteral("entry"),
          [](const FollowedArtistEntry &e) { return e.artist.id; }, parent) {
    // Called here and not in the base constructor, where fetch() would not yet resolve to this
    // class's override.
    refresh();
}

QStringList FollowedArtistsController::followedArtistIds() const {
    QStringList ids;
    // An empty result can therefore mean that nothing is loaded, not only that no one is followed.
    if (!hasData())
        return ids;
    for (const FollowedArtistEntry &e : *state_.value())
        ids.append(e.artist.id);
    return ids;
}

QCoro::Task<QList<FollowedArtistEntry>>
FollowedArtistsController::fetch(CatalogRepository &repository) {
    return repository.fetchFollowedArtists();
}

void FollowedArtistsController::toggleFollow(const ArtistSummary &artist) {
    auto repo = toggleRepository("Failed to toggle follow: ");
    if (!repo)
        return;
    // Membership and state are both read before setState() below, which would otherwise reverse
    // the first and overwrite the second.
    const bool wasFollowed = isFollowed(artist.id);
    State previous = state_;
    if (hasData()) {
        QList<FollowedArtistEntry> next;
        if (wasFollowed) {
            for (const FollowedArtistEntry &e : *state_.value()) {
                if (e.artist.id != artist.id)
                    next.append(e);
            }
        } else {
            next = *state_.value();
            // A new follow goes to the front, with only its artist filled in.
            next.prepend(FollowedArtistEntry{artist});
        }
        setState(State::data(std::move(next)));
    }
    const QString id = artist.id;
    send(
        std::move(repo),
        [id, wasFollowed](LibraryRepository &r) {
            return wasFollowed ? r.unfollowArtist(id) : r.followArtist(id);
        },
        std::move(previous), "Failed to toggle follow: ");
}

} // namespace orvane
