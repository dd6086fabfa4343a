/*
 * Loads the user's playlist entries and saves or unsaves a playlist ahead of the service's answer.
 * A toggle copies the current state, publishes the edited list through setState() and hands the
 * copy to send() for a possible rollback. The base class runs the load and the notifications; this
 * code supplies the fetch, the row ids and the ids that count as saved.
 */
#include "presentation/library/library_playlists_controller.h"

#include "domain/repositories/catalog_repository.h"
#include "domain/repositories/library_repository.h"
#include "presentation/library/library_log.h"

#include <QPointer>

namespace orvane {

LibraryPlaylistsController::LibraryPlaylistsController(RepositoryGetter repository,
                                                       LibraryRepositoryGetter changes,
                                                       QObject *parent)
    // An own and a saved entry of one playlist are two rows.
    : LibraryListController(
          std::move(repository), std::move(changes), QByteArrayLiteral("entry"),
          [](const LibraryPlaylistEntry &e) {
              // For a playlist "p1" the own row is "p1" and the saved row "p1#saved".
              return e.isOwned ? e.playlist.id : e.playlist.id + QStringLiteral("#saved");
          },
          parent) {
    // Called here because during the base constructor fetch() and memberIds() would not yet
    // dispatch to this class.
    refresh();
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

QCoro::Task<QList<LibraryPlaylistEntry>>
LibraryPlaylistsController::fetch(CatalogRepository &repository) {
    return repository.fetchLibraryPlaylists();
}

void LibraryPlaylistsController::toggleSaved(const PlaylistSummary &playlist, bool isOwned) {
    auto repo = toggleRepository("Failed to toggle playlist save: ");
    if (!repo)
        return;
    // Read before setState(), which rebuilds the id set that isSaved() looks at.
    const bool wasSaved = isOwned ? false : isSaved(playlist.id);
    State previous = state_;
    // Without a loaded list the state stays as it is and only the request goes out.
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
    const QString id = playlist.id;
    // wasSaved travels with the request because the id set may already reflect the toggle, so
    // asking isSaved() again could give the opposite answer.
    send(
        std::move(repo),
        [id, wasSaved](LibraryRepository &r) {
            return wasSaved ? r.unsavePlaylist(id) : r.savePlaylist(id);
        },
        std::move(previous), "Failed to toggle playlist save: ");
}

} // namespace orvane
