#pragma once

#include "domain/entities/library.h"
#include "presentation/library/library_state_controller.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

namespace orvane {

// The user's own playlists and the playlists of others saved to the library. Loads at creation
// and on refresh(), and follows the session once told to (followSession). Only playlists of others
// count as saved: an own playlist is never in savedPlaylistIds, and unsaving leaves an own entry of
// the same playlist in place.
class LibraryPlaylistsController : public LibraryListController<LibraryPlaylistEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The library state belongs to AppScope")
    Q_PROPERTY(QStringList savedPlaylistIds READ savedPlaylistIds NOTIFY stateChanged)

public:
    LibraryPlaylistsController(RepositoryGetter repository, LibraryRepositoryGetter changes,
                               QObject *parent = nullptr);

    QStringList savedPlaylistIds() const;

    Q_INVOKABLE bool isSaved(const QString &playlistId) const { return isMember(playlistId); }
    Q_INVOKABLE void toggleSaved(const orvane::PlaylistSummary &playlist, bool isOwned);

protected:
    QStringList memberIds() const override { return savedPlaylistIds(); }

private:
    QCoro::Task<QList<LibraryPlaylistEntry>> fetch(CatalogRepository &repository) override;
};

} // namespace orvane
