#include "presentation/playlist/playlist_queries.h"

#include "core/async/query_scope.h"
#include "domain/repositories/catalog_repository.h"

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
    if (QueryScope *scope = QueryScope::current())
        connect(scope, &QueryScope::userIdChanged, this, &PlaylistDetailQuery::ownerChanged);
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
    QueryScope *scope = QueryScope::current();
    return hasValue() && scope && isOwnedBy(playlist(), scope->userId());
}

QCoro::Task<QVariant> PlaylistDetailQuery::fetch() {
    return loadPlaylist(QueryScope::require().catalogRepository(), playlistId_);
}

} // namespace orvane
