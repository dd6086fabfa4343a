#include "presentation/library/liked_tracks_controller.h"

#include "domain/repositories/catalog_repository.h"
#include "presentation/library/library_log.h"
#include "services/auth/auth_controller.h"

namespace orvane {

namespace {

bool hasToken(const std::optional<QString> &token) {
    return token && !token->isEmpty();
}

} // namespace

LikedTracksController::LikedTracksController(RepositoryGetter repository, AuthController *session,
                                             QObject *parent)
    : LibraryStateController(std::move(repository), parent)
    , session_(session) {
    if (session_) {
        lastAccessToken_ = session_->state().accessToken;
        connect(session_, &AuthController::stateChanged, this,
                &LikedTracksController::onSessionChanged);
    }
    refresh();
}

QVariantList LikedTracksController::entriesVariant() const {
    return hasData() ? qmlview::list(*state_.value()) : QVariantList();
}

int LikedTracksController::count() const {
    return hasData() ? int(state_.value()->size()) : 0;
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

bool LikedTracksController::isLiked(const QString &trackId) const {
    if (!hasData())
        return false;
    for (const LikedTrackEntry &e : *state_.value()) {
        if (e.track.id == trackId)
            return true;
    }
    return false;
}

void LikedTracksController::setState(State next) {
    state_ = std::move(next);
    emit stateChanged();
}

void LikedTracksController::refresh() {
    const quint64 generation = ++loadGeneration_;
    setState(State::loading());
    load(generation); // fire and forget: load() turns every outcome into state
}

QCoro::Task<> LikedTracksController::load(quint64 generation) {
    QPointer<LikedTracksController> self(this);
    State outcome;
    try {
        auto repo = repository();
        outcome = State::data(co_await repo->fetchLikedTracks());
    } catch (...) {
        outcome = State::error(std::current_exception());
    }
    if (!self || generation != loadGeneration_)
        co_return;
    ++settled_;
    setState(std::move(outcome));
}

void LikedTracksController::toggleLike(const Track &track) {
    std::shared_ptr<CatalogRepository> repo;
    try {
        repo = repository();
    } catch (const std::exception &e) {
        qCWarning(lcLibrary).noquote() << "Failed to toggle like: " + errorText(e);
        return;
    }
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
            next.prepend(LikedTrackEntry{track, QDateTime::currentDateTimeUtc()});
        }
    } else if (!wasLiked) {
        next.append(LikedTrackEntry{track, QDateTime::currentDateTimeUtc()});
    }
    setState(State::data(std::move(next)));
    send(std::move(repo), track.id, wasLiked, std::move(previous), settled_);
}

QCoro::Task<> LikedTracksController::send(std::shared_ptr<CatalogRepository> repository,
                                          QString trackId, bool wasLiked, State previous,
                                          quint64 settled) {
    QPointer<LikedTracksController> self(this);
    try {
        if (wasLiked)
            co_await repository->unlikeTrack(trackId);
        else
            co_await repository->likeTrack(trackId);
    } catch (...) {
        qCWarning(lcLibrary).noquote()
            << "Failed to toggle like: " + errorText(std::current_exception());
        // A load, sign-in or sign-out since then replaced the list: that list stands.
        if (self && settled == self->settled_)
            self->setState(std::move(previous));
    }
}

void LikedTracksController::onSessionChanged() {
    const std::optional<QString> next = session_->state().accessToken;
    const bool wasSignedIn = hasToken(lastAccessToken_);
    lastAccessToken_ = next;
    if (hasToken(next)) {
        if (!wasSignedIn)
            refresh();
        return;
    }
    // Signed out: nothing liked, and no load of the old session may land afterwards.
    ++loadGeneration_;
    ++settled_;
    if (hasData() && state_.value()->isEmpty())
        return;
    setState(State::data({}));
}

} // namespace orvane
