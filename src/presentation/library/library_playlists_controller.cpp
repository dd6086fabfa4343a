#include "presentation/library/library_playlists_controller.h"

#include "domain/repositories/catalog_repository.h"
#include "presentation/library/library_log.h"

#include <QPointer>

namespace orvane {

LibraryPlaylistsController::LibraryPlaylistsController(RepositoryGetter repository, QObject *parent)
    : LibraryStateController(std::move(repository), parent) {
    refresh();
}

QVariantList LibraryPlaylistsController::entriesVariant() const {
    return hasData() ? qmlview::list(*state_.value()) : QVariantList();
}

int LibraryPlaylistsController::count() const {
    return hasData() ? int(state_.value()->size()) : 0;
}

QStringList LibraryPlaylistsController::savedPlaylistIds() const {
    QStringList ids;
    if (!hasData())
        return ids;
    for (const LibraryPlaylistEntry &e : *state_.value()) {
        if (!e.isOwned && !ids.contains(e.playlist.id))
            ids.append(e.playlist.id);
    }
    return ids;
}

bool LibraryPlaylistsController::isSaved(const QString &playlistId) const {
    if (!hasData())
        return false;
    for (const LibraryPlaylistEntry &e : *state_.value()) {
        if (!e.isOwned && e.playlist.id == playlistId)
            return true;
    }
    return false;
}

void LibraryPlaylistsController::setState(State next) {
    state_ = std::move(next);
    emit stateChanged();
}

void LibraryPlaylistsController::refresh() {
    const quint64 generation = ++loadGeneration_;
    setState(State::loading());
    load(generation);
}

QCoro::Task<> LibraryPlaylistsController::load(quint64 generation) {
    QPointer<LibraryPlaylistsController> self(this);
    State outcome;
    try {
        auto repo = repository();
        outcome = State::data(co_await repo->fetchLibraryPlaylists());
    } catch (...) {
        outcome = State::error(std::current_exception());
    }
    if (!self || generation != loadGeneration_)
        co_return;
    ++settled_;
    setState(std::move(outcome));
}

void LibraryPlaylistsController::toggleSaved(const PlaylistSummary &playlist, bool isOwned) {
    std::shared_ptr<CatalogRepository> repo;
    try {
        repo = repository();
    } catch (const std::exception &e) {
        qCWarning(lcLibrary).noquote() << "Failed to toggle playlist save: " + errorText(e);
        return;
    }
    const bool wasSaved = isOwned ? false : isSaved(playlist.id);
    State previous = state_;
    if (hasData()) {
        QList<LibraryPlaylistEntry> next;
        if (wasSaved) {
            for (const LibraryPlaylistEntry &e : *state_.value()) {
                if (e.isOwned || e.playlist.id != playlist.id)
                    next.append(e);
            }
        } else {
            next = *state_.value();
            next.prepend(LibraryPlaylistEntry{playlist, isOwned});
        }
        setState(State::data(std::move(next)));
    }
    send(std::move(repo), playlist.id, wasSaved, std::move(previous), settled_);
}

QCoro::Task<> LibraryPlaylistsController::send(std::shared_ptr<CatalogRepository> repository,
                                               QString playlistId, bool wasSaved, State previous,
                                               quint64 settled) {
    QPointer<LibraryPlaylistsController> self(this);
    try {
        if (wasSaved)
            co_await repository->unsavePlaylist(playlistId);
        else
            co_await repository->savePlaylist(playlistId);
    } catch (...) {
        qCWarning(lcLibrary).noquote()
            << "Failed to toggle playlist save: " + errorText(std::current_exception());
        if (self && settled == self->settled_)
            self->setState(std::move(previous));
    }
}

} // namespace orvane
