#include "presentation/playlist/playlist_queries.h"

#include "app/app_scope.h"
#include "domain/repositories/catalog_repository.h"

#include <stdexcept>

namespace orvane {

namespace {

QCoro::Task<QVariant> loadPlaylist(std::shared_ptr<CatalogRepository> repository, QString id) {
    const PlaylistDetail playlist = co_await repository->fetchPlaylist(id);
    co_return QVariant::fromValue(playlist);
}

} // namespace

PlaylistDetailQuery::PlaylistDetailQuery(QObject *parent)
    : QueryBase(parent) {
    connect(this, &QueryBase::changed, this, &PlaylistDetailQuery::ownerChanged);
    if (AppScope *scope = AppScope::instance())
        connect(scope, &AppScope::userIdChanged, this, &PlaylistDetailQuery::ownerChanged);
}

void PlaylistDetailQuery::setPlaylistId(const QString &id) {
    if (id == playlistId_)
        return;
    playlistId_ = id;
    emit playlistIdChanged();
    parametersChanged();
}

PlaylistDetail PlaylistDetailQuery::playlist() const {
    return value().value<PlaylistDetail>();
}

bool PlaylistDetailQuery::isOwnedBy(const PlaylistDetail &playlist, const QString &userId) {
    return playlist.userId && !userId.isEmpty() && *playlist.userId == userId;
}

bool PlaylistDetailQuery::isOwner() const {
    AppScope *scope = AppScope::instance();
    return hasValue() && scope && isOwnedBy(playlist(), scope->userId());
}

QCoro::Task<QVariant> PlaylistDetailQuery::fetch() {
    AppScope *scope = AppScope::instance();
    if (!scope)
        throw std::logic_error("No AppScope: queries need the application's scope");
    return loadPlaylist(scope->catalogRepository(), playlistId_);
}

} // namespace orvane
