#include "presentation/playlist/playlist_picker.h"

#include "app/app_scope.h"
#include "core/errors/app_exception.h"
#include "data/providers/current_repository.h"
#include "domain/repositories/catalog_repository.h"
#include "presentation/library/library_playlists_controller.h"

#include <stdexcept>

namespace orvane {

namespace {

QString failedToAdd(const QString &error) {
    return QStringLiteral("Failed to add track: ") + error;
}

} // namespace

PlaylistPicker::PlaylistPicker(QObject *parent)
    : QObject(parent) {
    if (AppScope *scope = AppScope::instance()) {
        library_ = scope->libraryPlaylists();
        connect(library_, &LibraryStateController::stateChanged, this,
                &PlaylistPicker::entriesChanged);
    }
}

void PlaylistPicker::setTrackId(const QString &id) {
    if (id == trackId_)
        return;
    trackId_ = id;
    emit trackIdChanged();
}

void PlaylistPicker::setSearch(const QString &text) {
    const QString lowered = text.toLower();
    if (lowered == search_)
        return;
    search_ = lowered;
    emit searchChanged();
    emit entriesChanged();
}

QVariantList PlaylistPicker::entries() const {
    QVariantList out;
    if (!library_ || !library_->hasData())
        return out;
    for (const LibraryPlaylistEntry &e : *library_->state().value()) {
        if (search_.isEmpty() || e.playlist.title.toLower().contains(search_))
            out.append(QVariant::fromValue(e));
    }
    return out;
}

void PlaylistPicker::addToNewPlaylist(const QString &playlistId) {
    add(playlistId, trackId_);
}

QCoro::Task<> PlaylistPicker::add(QString playlistId, QString trackId) {
    QPointer<PlaylistPicker> self(this);
    QString failure;
    try {
        auto repository = currentRepository();
        co_await repository->addTrackToPlaylist(playlistId, trackId);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self)
        co_return;
    if (!failure.isEmpty())
        emit message(failedToAdd(failure));
    emit finished(playlistId);
}

PlaylistPickerItemModel::PlaylistPickerItemModel(QObject *parent)
    : QObject(parent) {}

void PlaylistPickerItemModel::setPlaylistId(const QString &id) {
    if (id == playlistId_)
        return;
    playlistId_ = id;
    emit changed();
    scheduleCheck();
}

void PlaylistPickerItemModel::setTrackId(const QString &id) {
    if (id == trackId_)
        return;
    trackId_ = id;
    emit changed();
    scheduleCheck();
}

void PlaylistPickerItemModel::scheduleCheck() {
    // Once both ids are set (QML sets them one by one).
    if (checkQueued_)
        return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkQueued_ = false;
            if (!playlistId_.isEmpty() && !trackId_.isEmpty())
                check(playlistId_, trackId_);
        },
        Qt::QueuedConnection);
}

QCoro::Task<> PlaylistPickerItemModel::check(QString playlistId, QString trackId) {
    QPointer<PlaylistPickerItemModel> self(this);
    bool present = false;
    try {
        auto repository = currentRepository();
        const PlaylistDetail playlist = co_await repository->fetchPlaylist(playlistId);
        for (const Track &t : playlist.tracks)
            present = present || t.id == trackId;
    } catch (...) {
        // Unknown: the row stays addable.
    }
    if (!self || !present || playlistId != playlistId_ || trackId != trackId_)
        co_return;
    alreadyAdded_ = true;
    emit changed();
}

bool PlaylistPickerItemModel::add() {
    if (adding_ || alreadyAdded_ || playlistId_.isEmpty() || trackId_.isEmpty())
        return false;
    adding_ = true;
    emit changed();
    send(playlistId_, trackId_);
    return true;
}

QCoro::Task<> PlaylistPickerItemModel::send(QString playlistId, QString trackId) {
    QPointer<PlaylistPickerItemModel> self(this);
    QString failure;
    try {
        auto repository = currentRepository();
        co_await repository->addTrackToPlaylist(playlistId, trackId);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self)
        co_return;
    adding_ = false;
    if (!failure.isEmpty()) {
        emit changed();
        emit message(failedToAdd(failure));
        co_return;
    }
    alreadyAdded_ = true;
    emit changed();
    emit added(playlistId);
}

} // namespace orvane
