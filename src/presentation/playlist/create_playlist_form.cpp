/*
 * Checks a new playlist's title, creates the playlist through the scope's repository and reports
 * the outcome. submit() validates at once and starts create(), a coroutine that may finish after
 * submit() has returned. Success arrives as created() with the new id, failure as an error
 * message, and submitting_ turns away further submissions in between.
 */
#include "presentation/playlist/create_playlist_form.h"

#include "core/errors/app_exception.h"
#include "domain/repositories/library_repository.h"
#include "presentation/library/library_playlists_controller.h"

#include <stdexcept>

namespace orvane {

CreatePlaylistForm::CreatePlaylistForm(QObject *parent)
    : QObject(parent) {}

CreatePlaylistForm::~CreatePlaylistForm() = default;

void CreatePlaylistForm::setScope(QueryScope *scope) {
    if (scope == scope_)
        return;
    scope_ = scope;
    emit scopeChanged();
}

LibraryPlaylistsController *CreatePlaylistForm::libraryPlaylists() const {
    return libraryPlaylists_;
}

void CreatePlaylistForm::setLibraryPlaylists(LibraryPlaylistsController *playlists) {
    if (playlists == libraryPlaylists_)
        return;
    libraryPlaylists_ = playlists;
    emit libraryPlaylistsChanged();
}

void CreatePlaylistForm::setIsPublic(bool value) {
    if (value == isPublic_)
        return;
    isPublic_ = value;
    emit formChanged();
}

bool CreatePlaylistForm::submit(const QString &title, const QString &description) {
    // A repeated submit is refused without touching the message or the running request.
    if (submitting_)
        return false;
    const QString trimmedTitle = title.trimmed();
    if (trimmedTitle.isEmpty()) {
        errorMessage_ = QStringLiteral("Title is required");
        emit formChanged();
        return false;
    }
    const QString trimmedDescription = description.trimmed();
    submitting_ = true;
    errorMessage_.clear();
    emit formChanged();
    // A description of nothing but spaces is passed on as no description.
    create(trimmedTitle,
           trimmedDescription.isEmpty() ? std::nullopt : std::optional<QString>(trimmedDescription),
           isPublic_);
    // True means the request was started, not that the playlist exists; a later failure shows up
    // in the error message.
    return true;
}

// The texts are taken by value because the coroutine can outlive the locals of submit() they come
// from.
QCoro::Task<> CreatePlaylistForm::create(QString title, std::optional<QString> description,
                                         bool isPublic) {
    // The form may be destroyed during the wait, so self is tested after it before any member is
    // touched.
    QPointer<CreatePlaylistForm> self(this);
    QPointer<QueryScope> scope = scope_;
    QString newId;
    QString failure;
    // A missing scope throws inside the try, so it reaches the user the same way as a refused
    // request.
    try {
        if (!scope)
            throw std::logic_error("No scope: the form was not given one");
        auto repository = scope->libraryRepository();
        newId = co_await repository->createPlaylist(title, description, isPublic);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty()) {
        submitting_ = false;
        errorMessage_ = QStringLiteral("Failed to create playlist: ") + failure;
        emit formChanged();
        co_return;
    }
    // The list controller is optional. created() does not wait for the reload started here, so its
    // handlers may find the list still loading.
    if (libraryPlaylists_)
        libraryPlaylists_->refresh();
    // Cleared before created() is emitted, so a handler can submit again straight away.
    submitting_ = false;
    emit formChanged();
    emit created(newId);
}

} // namespace orvane
