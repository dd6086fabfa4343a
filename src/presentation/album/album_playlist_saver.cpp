/*
 * Adds an album's tracks to a playlist in the background and reports through signals.
 * addRemaining() collects the ids, sets busy and starts addAll(), which awaits each addition
 * before the next. That coroutine owns a share of the repository but only a guarded pointer to the
 * saver, so the additions go on if the saver is destroyed.
 */
#include "presentation/album/album_playlist_saver.h"

#include "domain/repositories/library_repository.h"

#include <QLoggingCategory>
#include <QPointer>

#include <functional>

Q_LOGGING_CATEGORY(lcAlbumSave, "orvane.album")

namespace orvane {

namespace {

// Fire and forget: catches everything itself and only reports back while the saver lives.
QCoro::Task<> addAll(QPointer<AlbumPlaylistSaver> saver,
                     std::shared_ptr<LibraryRepository> repository, QString playlistId,
                     QStringList trackIds, int total, std::function<void(int)> done) {
    // The parameters are taken by value so they live in the coroutine's frame; the caller's locals
    // are gone after the first suspension.
    for (const QString &id : trackIds) {
        try {
            co_await repository->addTrackToPlaylist(playlistId, id);
        } catch (const std::exception &e) {
            qCWarning(lcAlbumSave) << "Failed to add track to playlist:" << e.what();
        } catch (...) {
            qCWarning(lcAlbumSave) << "Failed to add track to playlist";
        }
    }
    // `done` dereferences the saver without a check of its own and relies on this one.
    if (saver)
        done(total);
}

} // namespace

AlbumPlaylistSaver::AlbumPlaylistSaver(QObject *parent)
    : QObject(parent) {}

void AlbumPlaylistSaver::setScope(QueryScope *scope) {
    if (scope == scope_)
        return;
    scope_ = scope;
    emit scopeChanged();
}

void AlbumPlaylistSaver::addRemaining(const QString &playlistId, const QVariantList &tracks) {
    QList<Track> list;
    // A value that can't convert becomes a default Track, so positions and the count stay
    // unchanged.
    for (const QVariant &v : tracks)
        list.append(v.value<Track>());
    addRemaining(playlistId, list);
}

void AlbumPlaylistSaver::addRemaining(const QString &playlistId, const QList<Track> &tracks) {
    // Returns without any signal, so a caller must not wait for finished() here.
    if (tracks.isEmpty() || playlistId.isEmpty())
        return;
    std::shared_ptr<LibraryRepository> repository = scope_ ? scope_->libraryRepository() : nullptr;
    QStringList ids;
    // With 12 tracks, 11 ids are sent while the total stays 12.
    for (qsizetype i = 1; i < tracks.size(); ++i)
        ids.append(tracks[i].id);
    const int total = int(tracks.size());
    busy_ = true;
    emit busyChanged();
    if (!repository) {
        busy_ = false;
        emit busyChanged();
        emit finished(total);
        return;
    }
    QPointer<AlbumPlaylistSaver> self(this);
    addAll(self, repository, playlistId, ids, total, [self](int count) {
        self->busy_ = false;
        emit self->busyChanged();
        emit self->finished(count);
    });
}

} // namespace orvane
