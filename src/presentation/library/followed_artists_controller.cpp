#include "presentation/library/followed_artists_controller.h"

#include "domain/repositories/catalog_repository.h"
#include "presentation/library/library_log.h"

#include <QPointer>

namespace orvane {

FollowedArtistsController::FollowedArtistsController(RepositoryGetter repository, QObject *parent)
    : LibraryStateController(std::move(repository), parent) {
    refresh();
}

QVariantList FollowedArtistsController::entriesVariant() const {
    return hasData() ? qmlview::list(*state_.value()) : QVariantList();
}

int FollowedArtistsController::count() const {
    return hasData() ? int(state_.value()->size()) : 0;
}

QStringList FollowedArtistsController::followedArtistIds() const {
    QStringList ids;
    if (!hasData())
        return ids;
    for (const FollowedArtistEntry &e : *state_.value())
        ids.append(e.artist.id);
    return ids;
}

bool FollowedArtistsController::isFollowed(const QString &artistId) const {
    if (!hasData())
        return false;
    for (const FollowedArtistEntry &e : *state_.value()) {
        if (e.artist.id == artistId)
            return true;
    }
    return false;
}

void FollowedArtistsController::setState(State next) {
    state_ = std::move(next);
    emit stateChanged();
}

void FollowedArtistsController::refresh() {
    const quint64 generation = ++loadGeneration_;
    setState(State::loading());
    load(generation);
}

QCoro::Task<> FollowedArtistsController::load(quint64 generation) {
    QPointer<FollowedArtistsController> self(this);
    State outcome;
    try {
        auto repo = repository();
        outcome = State::data(co_await repo->fetchFollowedArtists());
    } catch (...) {
        outcome = State::error(std::current_exception());
    }
    if (!self || generation != loadGeneration_)
        co_return;
    ++settled_;
    setState(std::move(outcome));
}

void FollowedArtistsController::toggleFollow(const ArtistSummary &artist) {
    std::shared_ptr<CatalogRepository> repo;
    try {
        repo = repository();
    } catch (const std::exception &e) {
        qCWarning(lcLibrary).noquote() << "Failed to toggle follow: " + errorText(e);
        return;
    }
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
            next.prepend(FollowedArtistEntry{artist});
        }
        setState(State::data(std::move(next)));
    }
    send(std::move(repo), artist.id, wasFollowed, std::move(previous), settled_);
}

QCoro::Task<> FollowedArtistsController::send(std::shared_ptr<CatalogRepository> repository,
                                              QString artistId, bool wasFollowed, State previous,
                                              quint64 settled) {
    QPointer<FollowedArtistsController> self(this);
    try {
        if (wasFollowed)
            co_await repository->unfollowArtist(artistId);
        else
            co_await repository->followArtist(artistId);
    } catch (...) {
        qCWarning(lcLibrary).noquote()
            << "Failed to toggle follow: " + errorText(std::current_exception());
        if (self && settled == self->settled_)
            self->setState(std::move(previous));
    }
}

} // namespace orvane
