/*
 * Loads one playlist under a key made from its id and works out from the result whether the
 * signed-in user owns it. Ownership depends on the loaded value, the scope and the scope's user
 * id, so changes to these are joined into ownerChanged.
 */
#include "presentation/playlist/playlist_queries.h"

#include "domain/repositories/catalog_repository.h"

namespace orvane {

namespace {

// The coroutine holds its own repository pointer and id, so it does not touch the query object
// while waiting.
QCoro::Task<QVariant> loadPlaylist(std::shared_ptr<CatalogRepository> repository, QString id) {
    const PlaylistDetail playlist = co_await repository->fetchPlaylist(id);
    co_return QVariant::fromValue(playlist);
}

} // namespace

PlaylistDetailQuery::PlaylistDetailQuery(QObject *parent)
    : QueryBase(parent) {
    connect(this, &QueryBase::changed, this, &PlaylistDetailQuery::ownerChanged);
    connect(this, &QueryBase::scopeChanged, this, &PlaylistDetailQuery::ownerChanged);
}

void PlaylistDetailQuery::followScope(QueryScope &scope) {
    QueryBase::followScope(scope);
    // Connected here and not in the constructor, because the user id belongs to a scope that
    // arrives later.
    connect(&scope, &QueryScope::userIdChanged, this, &PlaylistDetailQuery::ownerChanged);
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
    // Two empty ids do not count as a match.
    return playlist.userId && !userId.isEmpty() && *playlist.userId == userId;
}

bool PlaylistDetailQuery::isOwner() const {
    QueryScope *s = scope();
    return hasValue() && s && isOwnedBy(playlist(), s->userId());
}

QCoro::Task<QVariant> PlaylistDetailQuery::fetch() {
    return loadPlaylist(catalogRepository(), playlistId_);
}

} // namespace orvane
