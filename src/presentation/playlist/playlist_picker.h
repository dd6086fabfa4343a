#pragma once

#include "core/async/query_scope.h"
#include "core/models/gadget_list_model.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("presentation/library/library_playlists_controller.h")

namespace orvane {

class LibraryPlaylistsController;

// One row of the playlist picker: a library playlist and where the track stands with it.
struct PlaylistPickerRow {
    Q_GADGET
    QML_VALUE_TYPE(playlistPickerRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
    // The playlist holds the track (found by the row's check, or added from here).
    Q_PROPERTY(bool alreadyAdded MEMBER alreadyAdded CONSTANT)
    Q_PROPERTY(bool adding MEMBER adding CONSTANT)

public:
    QString id;
    QString title;
    QString imageUrl;
    bool alreadyAdded = false;
    bool adding = false;

    bool operator==(const PlaylistPickerRow &) const = default;
};

// The playlist picker's logic: the library playlists filtered by the search text as rows of a
// model, whether each holds the track, adding the track to one of them or to a playlist made
// from inside the picker. Every change (a row's check coming back, an addition, the library
// reloading, the search) reaches the view as edits of the rows it concerns, so rows keep their
// delegates and each playlist is looked at once per showing.
class PlaylistPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The session's repository: each row's check and the additions.
    Q_PROPERTY(orvane::QueryScope *scope READ scope WRITE setScope NOTIFY scopeChanged REQUIRED)
    // The library's playlists the rows are made from.
    Q_PROPERTY(orvane::LibraryPlaylistsController *libraryPlaylists READ libraryPlaylists WRITE
                   setLibraryPlaylists NOTIFY libraryPlaylistsChanged REQUIRED)
    Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY trackIdChanged)
    // Stored lower-cased.
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    // The library entries whose title contains the search text, in the library's order; the
    // whole record is the role "row".
    Q_PROPERTY(orvane::GadgetListModelBase *rows READ rows CONSTANT)

public:
    explicit PlaylistPicker(QObject *parent = nullptr);
    ~PlaylistPicker() override;

    QueryScope *scope() const { return scope_; }
    void setScope(QueryScope *scope);
    LibraryPlaylistsController *libraryPlaylists() const;
    void setLibraryPlaylists(LibraryPlaylistsController *playlists);
    QString trackId() const { return trackId_; }
    void setTrackId(const QString &id);
    QString search() const { return search_; }
    void setSearch(const QString &text);
    GadgetListModelBase *rows() { return &rows_; }
    const QList<PlaylistPickerRow> &rowList() const { return rows_.items(); }

    // A row is shown: the first time in a showing, load its playlist and mark the row when
    // the track is in it. Errors of this check are ignored (the row stays addable); since only
    // released tracks are loaded, an unreleased track is never found.
    Q_INVOKABLE void check(const QString &playlistId);
    // Adds the track to a listed playlist; ignored while adding to it or when the track is
    // already there. Reports added() on success, message() on failure.
    Q_INVOKABLE bool add(const QString &playlistId);
    // Adds the track to a playlist just created from the picker, then reports finished() with
    // that id whether or not the track could be added.
    Q_INVOKABLE void addToNewPlaylist(const QString &playlistId);
    // A new showing of the picker: what the checks found is looked at again.
    Q_INVOKABLE void restart();

signals:
    void scopeChanged();
    void libraryPlaylistsChanged();
    void trackIdChanged();
    void searchChanged();
    void added(const QString &playlistId);
    void message(const QString &text);
    void finished(const QString &playlistId);

private:
    void rebuild();
    QCoro::Task<> load(QString playlistId, QString trackId, int generation);
    QCoro::Task<> send(QString playlistId, QString trackId, int generation);
    QCoro::Task<> addNew(QString playlistId, QString trackId);

    // The scope; throws std::logic_error without one.
    QueryScope &requiredScope() const;

    QPointer<QueryScope> scope_;
    QPointer<LibraryPlaylistsController> library_;
    GadgetListModel<PlaylistPickerRow> rows_;
    QString trackId_;
    QString search_;
    // Per playlist id, for the current track and showing.
    QSet<QString> checked_; // checks started
    QSet<QString> present_;
    QSet<QString> adding_;
    // Results of an earlier track or showing are dropped.
    int generation_ = 0;
};

} // namespace orvane
