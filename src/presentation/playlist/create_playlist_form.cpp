#include "presentation/playlist/create_playlist_form.h"

#include "app/app_scope.h"
#include "core/async/query_scope.h"
#include "core/errors/app_exception.h"
#include "domain/repositories/catalog_repository.h"
#include "presentation/library/library_playlists_controller.h"

#include <QPointer>

namespace orvane {

CreatePlaylistForm::CreatePlaylistForm(QObject *parent)
    : QObject(parent) {}

void CreatePlaylistForm::setIsPublic(bool value) {
    if (value == isPublic_)
        return;
    isPublic_ = value;
    emit formChanged();
}

bool CreatePlaylistForm::submit(const QString &title, const QString &description) {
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
    create(trimmedTitle,
           trimmedDescription.isEmpty() ? std::nullopt : std::optional<QString>(trimmedDescription),
           isPublic_);
    return true;
}

QCoro::Task<> CreatePlaylistForm::create(QString title, std::optional<QString> description,
                                         bool isPublic) {
    QPointer<CreatePlaylistForm> self(this);
    QString newId;
    QString failure;
    try {
        auto repository = QueryScope::require().catalogRepository();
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
    if (AppScope *scope = AppScope::instance())
        scope->libraryPlaylists()->refresh();
    submitting_ = false;
    emit formChanged();
    emit created(newId);
}

} // namespace orvane
