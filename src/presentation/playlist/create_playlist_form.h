#pragma once

#include "core/async/query_scope.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

Q_MOC_INCLUDE("presentation/library/library_playlists_controller.h")

namespace orvane {

class LibraryPlaylistsController;

// The create-playlist dialogs' form: checks the title, creates the playlist and refreshes the
// library's playlists. Lives as long as its dialog; an answer that arrives after the dialog
// closed changes nothing.
class CreatePlaylistForm : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CreatePlaylistFormModel)
    // The session's repository.
    Q_PROPERTY(orvane::QueryScope *scope READ scope WRITE setScope NOTIFY scopeChanged REQUIRED)
    // The library's playlists, refreshed once the new one exists.
    Q_PROPERTY(orvane::LibraryPlaylistsController *libraryPlaylists READ libraryPlaylists WRITE
                   setLibraryPlaylists NOTIFY libraryPlaylistsChanged REQUIRED)
    Q_PROPERTY(bool isPublic READ isPublic WRITE setIsPublic NOTIFY formChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY formChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY formChanged)

public:
    explicit CreatePlaylistForm(QObject *parent = nullptr);
    ~CreatePlaylistForm() override;

    QueryScope *scope() const { return scope_; }
    void setScope(QueryScope *scope);
    LibraryPlaylistsController *libraryPlaylists() const;
    void setLibraryPlaylists(LibraryPlaylistsController *playlists);

    bool isPublic() const { return isPublic_; }
    void setIsPublic(bool value);
    bool submitting() const { return submitting_; }
    QString errorMessage() const { return errorMessage_; }

    // Trims the title and description (a blank description is sent as absent). Answers false
    // when nothing was sent (blank title, or already submitting).
    Q_INVOKABLE bool submit(const QString &title, const QString &description);

signals:
    void scopeChanged();
    void libraryPlaylistsChanged();
    void formChanged();
    // The playlist exists; the dialog closes with its id.
    void created(const QString &playlistId);

private:
    QCoro::Task<> create(QString title, std::optional<QString> description, bool isPublic);

    QPointer<QueryScope> scope_;
    QPointer<LibraryPlaylistsController> libraryPlaylists_;
    bool isPublic_ = false;
    bool submitting_ = false;
    QString errorMessage_;
};

} // namespace orvane
