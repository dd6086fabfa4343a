/*
 * Asks the library repository to remove one track and reports the outcome as a message. On success
 * it invalidates the key PlaylistDetailQuery uses for that playlist.
 */
#include "presentation/playlist/playlist_track_remover.h"

#include "core/errors/app_exception.h"
#include "domain/repositories/library_repository.h"
#include "presentation/playlist/playlist_queries.h"

#include <QPointer>
#include <stdexcept>

namespace orvane {

PlaylistTrackRemover::PlaylistTrackRemover(QObject *parent)
    : QObject(parent) {}

void PlaylistTrackRemover::setScope(QueryScope *scope) {
    if (scope == scope_)
        return;
    scope_ = scope;
    emit scopeChanged();
}

void PlaylistTrackRemover::setPlaylistId(const QString &id) {
    if (id == playlistId_)
        return;
    playlistId_ = id;
    emit playlistIdChanged();
}

void PlaylistTrackRemover::remove(const QString &trackId) {
    send(playlistId_, trackId);
}

// The ids are copies, so a playlistId set during the wait does not change which playlist is
// invalidated.
QCoro::Task<> PlaylistTrackRemover::send(QString playlistId, QString trackId) {
    QPointer<PlaylistTrackRemover> self(this);
    // Remembers the scope the request went through, even if setScope() replaces it meanwhile.
    QPointer<QueryScope> scope = scope_;
    QString failure;
    try {
        // Thrown inside the try, so a missing scope ends as the failure message.
        if (!scope)
            throw std::logic_error("No scope: the remover was not given one");
        auto repository = scope->libraryRepository();
        co_await repository->removeTrackFromPlaylist(playlistId, trackId);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty()) {
        emit message(QStringLiteral("Failed to remove track: ") + failure);
        co_return;
    }
    emit message(QStringLiteral("Track removed from playlist"));
    // Tested again, as the scope may have been destroyed since the request began.
    if (scope)
        scope->invalidate(PlaylistDetailQuery::keyFor(playlistId));
}

} // namespace orvane
