/*
 * Presents one collection's download state, read from the DownloadManager. Only the switched-on
 * flag is cached; progress and counts are looked up at each read, under the key made from kind and
 * id. Manager signals and property changes lead to changed(), which makes the view read again.
 * Without a manager the state reads as off, zero or empty.
 */
#include "presentation/downloads/collection_download.h"

#include "presentation/downloads/download_format.h"
#include "services/downloads/download_manager.h"

namespace orvane {

CollectionDownload::CollectionDownload(QObject *parent)
    : QObject(parent) {}

void CollectionDownload::setManager(DownloadManager *manager) {
    if (manager == manager_)
        return;
    // The old manager must be disconnected first, or its signals would go on updating this object.
    if (manager_)
        manager_->disconnect(this);
    manager_ = manager;
    if (manager_) {
        // The key is computed when the signal arrives, so a later change of kind or id needs no
        // reconnection.
        connect(manager_, &DownloadManager::collectionChanged, this, [this](const QString &key) {
            if (key == this->key())
                update();
        });
        for (auto signal : {&DownloadManager::collectionsChanged, &DownloadManager::planChanged,
                            &DownloadManager::userChanged})
            connect(manager_, signal, this, &CollectionDownload::update);
        // The offline wording follows the connection.
        connect(manager_, &DownloadManager::progressChanged, this, [this] {
            // Only a switched-on collection has a status text, so the others skip this frequent
            // refresh.
            if (downloaded_)
                emit changed();
        });
    }
    emit managerChanged();
    // Also needed when the manager becomes null: it resets downloaded_ to false.
    update();
}

void CollectionDownload::setKind(const QString &kind) {
    if (kind == kind_)
        return;
    kind_ = kind;
    emit keyChanged();
    update();
}

void CollectionDownload::setCollectionId(const QString &id) {
    if (id == collectionId_)
        return;
    collectionId_ = id;
    emit keyChanged();
    update();
}

// A kind that downloadKindFrom() does not recognise gives an empty key.
QString CollectionDownload::key() const {
    const std::optional<DownloadKind> kind = downloadKindFrom(kind_);
    return kind ? downloadKey(*kind, collectionId_) : QString();
}

void CollectionDownload::update() {
    downloaded_ = manager_ && manager_->isDownloaded(kind_, collectionId_);
    // Emitted even if the flag is unchanged, because the uncached values may have moved.
    emit changed();
}

bool CollectionDownload::complete() const {
    const auto v = manager_ ? manager_->view(key()) : std::nullopt;
    return v && v->complete;
}

double CollectionDownload::progress() const {
    const auto v = manager_ ? manager_->view(key()) : std::nullopt;
    return v ? v->progress : 0.0;
}

int CollectionDownload::doneCount() const {
    const auto v = manager_ ? manager_->view(key()) : std::nullopt;
    return v ? v->doneCount : 0;
}

int CollectionDownload::trackCount() const {
    const auto v = manager_ ? manager_->view(key()) : std::nullopt;
    return v ? v->trackCount : 0;
}

int CollectionDownload::failedCount() const {
    const auto v = manager_ ? manager_->view(key()) : std::nullopt;
    return v ? v->failedCount : 0;
}

QString CollectionDownload::statusText() const {
    const auto v = manager_ ? manager_->view(key()) : std::nullopt;
    // A view exists only if there was a manager, so this check also covers the dereference below.
    if (!downloaded_ || !v)
        return {};
    return DownloadFormat::collectionStatus(*v, manager_->isOnline());
}

bool CollectionDownload::canToggle() const {
    return manager_ && (downloaded_ || manager_->canDownload());
}

// Without a manager the switch is blocked but no reason is given.
QString CollectionDownload::blockedReason() const {
    return canToggle() || !manager_ ? QString() : manager_->blockedReason();
}

// Requires a signed-in user, so a signed-out one is not told that the plan is the obstacle.
bool CollectionDownload::planBlocks() const {
    return !canToggle() && manager_ && manager_->signedIn() &&
           manager_->plan() == DownloadManager::Plan::NotIncluded;
}

// Only passes the request on; downloaded_ changes when update() next runs.
void CollectionDownload::setDownloaded(bool on, const QString &title, const QString &imageUrl) {
    if (manager_)
        manager_->setDownloaded(kind_, collectionId_, title, imageUrl, on);
}

} // namespace orvane
