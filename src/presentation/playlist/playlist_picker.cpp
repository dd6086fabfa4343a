/*
 * Builds the picker's rows from the library's playlists and runs the lookups and additions behind
 * them as coroutines. Sets of playlist ids hold what is known about the current track, and
 * rebuild() combines them with the library entries and the search text into a new row list. Work
 * for a listed playlist carries the generation number it began with, and its outcome is dropped
 * once restart() has raised that number.
 */
#include "presentation/playlist/playlist_picker.h"

#include "core/errors/app_exception.h"
#include "domain/repositories/catalog_repository.h"
#include "domain/repositories/library_repository.h"
#include "presentation/library/library_playlists_controller.h"

#include <stdexcept>

namespace orvane {

namespace {

QString failedToAdd(const QString &error) {
    return QStringLiteral("Failed to add track: ") + error;
}

} // namespace

PlaylistPicker::PlaylistPicker(QObject *parent)
    : QObject(parent)
    , rows_("row") {
    // As a member, the model is destroyed before the QObject base deletes its children, and it
    // takes itself off the child list then, so having a parent does not delete it twice.
    rows_.setParent(this);
}

PlaylistPicker::~PlaylistPicker() = default;

void PlaylistPicker::setScope(QueryScope *scope) {
    if (scope == scope_)
        return;
    scope_ = scope;
    emit scopeChanged();
}

LibraryPlaylistsController *PlaylistPicker::libraryPlaylists() const {
    return library_;
}

void PlaylistPicker::setLibraryPlaylists(LibraryPlaylistsController *playlists) {
    if (playlists == library_)
        return;
    // Without this the previous library would go on triggering rebuilds of rows that no longer
    // come from it.
    if (library_)
        disconnect(library_, nullptr, this, nullptr);
    library_ = playlists;
    if (library_)
        connect(library_, &LibraryStateController::stateChanged, this, &PlaylistPicker::rebuild);
    emit libraryPlaylistsChanged();
    // The new library may already hold its entries, so the rows do not wait for its next
    // stateChanged; with a null library this empties them.
    rebuild();
}

// Called inside the coroutines' try blocks, so a missing scope is handled like a failed request:
// load() ignores it, while send() and addNew() report it.
QueryScope &PlaylistPicker::requiredScope() const {
    if (!scope_)
        throw std::logic_error("No scope: the picker was not given one");
    return *scope_;
}

void PlaylistPicker::setTrackId(const QString &id) {
    if (id == trackId_)
        return;
    trackId_ = id;
    emit trackIdChanged();
    restart();
}

void PlaylistPicker::setSearch(const QString &text) {
    const QString lowered = text.toLower();
    // Compared after lowering, so going from "rock" to "Rock" changes nothing and emits nothing.
    if (lowered == search_)
        return;
    search_ = lowered;
    emit searchChanged();
    rebuild();
}

void PlaylistPicker::restart() {
    // Raised along with clearing the sets, so a load or send still waiting for the earlier track
    // cannot write its result into the emptied ones.
    ++generation_;
    checked_.clear();
    present_.clear();
    adding_.clear();
    rebuild();
}

void PlaylistPicker::rebuild() {
    QList<PlaylistPickerRow> next;
    // The library's model keeps the last list while a reload runs, so the rows stay.
    if (library_) {
        for (const LibraryPlaylistEntry &e : library_->entries().all()) {
            if (!search_.isEmpty() && !e.playlist.title.toLower().contains(search_))
                continue;
            PlaylistPickerRow row;
            row.id = e.playlist.id;
            row.title = e.playlist.title;
            row.imageUrl = e.playlist.qmlImageUrl();
            row.alreadyAdded = present_.contains(row.id);
            row.adding = adding_.contains(row.id);
            next.append(row);
        }
    }
    rows_.setItems(std::move(next));
}

void PlaylistPicker::check(const QString &playlistId) {
    if (playlistId.isEmpty() || trackId_.isEmpty() || checked_.contains(playlistId))
        return;
    // Noted before the load starts and kept even if it fails, so a row shown again does not fetch
    // its playlist a second time before restart().
    checked_.insert(playlistId);
    load(playlistId, trackId_, generation_);
}

// The arguments are copies because the caller's references may be gone once the coroutine has been
// suspended.
QCoro::Task<> PlaylistPicker::load(QString playlistId, QString trackId, int generation) {
    QPointer<PlaylistPicker> self(this);
    bool present = false;
    try {
        auto repository = requiredScope().catalogRepository();
        const PlaylistDetail playlist = co_await repository->fetchPlaylist(playlistId);
        for (const Track &t : playlist.tracks)
            present = present || t.id == trackId;
    } catch (...) {
        // Unknown: the row stays addable.
    }
    // The picker may have been destroyed during the wait, so self is tested before the member
    // generation_ is read.
    if (!self || !present || generation != generation_)
        co_return;
    present_.insert(playlistId);
    rebuild();
}

bool PlaylistPicker::add(const QString &playlistId) {
    if (playlistId.isEmpty() || trackId_.isEmpty() || adding_.contains(playlistId) ||
        present_.contains(playlistId))
        return false;
    // Must come before send(), which runs at once up to its first wait: without a scope it fails
    // right there and removes the id, and a later insert would leave the row marked as adding.
    adding_.insert(playlistId);
    rebuild();
    send(playlistId, trackId_, generation_);
    // True means the request was started; its outcome comes later through the signals.
    return true;
}

QCoro::Task<> PlaylistPicker::send(QString playlistId, QString trackId, int generation) {
    QPointer<PlaylistPicker> self(this);
    QString failure;
    try {
        auto repository = requiredScope().libraryRepository();
        co_await repository->addTrackToPlaylist(playlistId, trackId);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // After a restart adding_ has already been cleared, so there is nothing to undo, and neither
    // added() nor message() is emitted.
    if (!self || generation != generation_)
        co_return;
    adding_.remove(playlistId);
    if (!failure.isEmpty()) {
        rebuild();
        emit message(failedToAdd(failure));
        co_return;
    }
    present_.insert(playlistId);
    rebuild();
    emit added(playlistId);
}

void PlaylistPicker::addToNewPlaylist(const QString &playlistId) {
    addNew(playlistId, trackId_);
}

QCoro::Task<> PlaylistPicker::addNew(QString playlistId, QString trackId) {
    QPointer<PlaylistPicker> self(this);
    QString failure;
    try {
        auto repository = requiredScope().libraryRepository();
        co_await repository->addTrackToPlaylist(playlistId, trackId);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty())
        emit message(failedToAdd(failure));
    else
        present_.insert(playlistId);
    // Reached on both paths and after message(), so a view that closes on finished() has already
    // received the error text.
    emit finished(playlistId);
}

} // namespace orvane
