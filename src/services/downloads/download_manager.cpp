/*
 * Keeps a user's chosen collections on disk by bringing the files in their folder in line with an
 * index of collections, tracks and covers. Switching a collection on records it, a catalog read
 * fills in its tracks, and the pump starts transfers for files the index names but does not have
 * complete. A finished transfer updates its record and calls the pump again, so no queue is
 * stored: the next file is worked out from the index, the running transfers and the noted
 * troubles. Coroutines that use the manager after a wait first check that it still exists and that
 * the user is the same. Two timers gather index writes and view updates.
 */
#include "services/downloads/download_manager.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure.h"
#include "data/utils/storage_path_resolver.h"
#include "domain/repositories/billing_repository.h"
#include "domain/repositories/catalog_repository.h"
#include "services/downloads/download_transfer.h"
#include "services/network/connectivity.h"
#include "services/network/reply_limit.h"

#include <QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

Q_LOGGING_CATEGORY(lcDownloads, "orvane.downloads")

namespace orvane {

namespace {

// Counted from the first unsaved change, not the last: scheduleSave leaves a running timer alone,
// so a steady stream of changes cannot keep pushing the write back.
constexpr int kSaveGatherMs = 500;
// Byte counts can arrive far more often than the views need rebuilding; those within this span
// share one publish.
constexpr int kPublishGatherMs = 100;

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

std::unique_ptr<QSettings> openSettings(const QString &file) {
    if (file.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// "10 GB", "1.5 GB", "200 MB": the limit as the listener chose it.
QString sizeText(qint64 bytes) {
    if (bytes >= DownloadManager::kGB)
        return QString::number(double(bytes) / double(DownloadManager::kGB), 'g', 3) +
               QStringLiteral(" GB");
    // Megabytes are decimal and rounded to whole ones, so 1,600,000 bytes reads "2 MB".
    return QString::number(double(bytes) / 1e6, 'f', 0) + QStringLiteral(" MB");
}

// Whether a track can be downloaded and played: an audio address, released by now.
bool playable(const Track &t, const QDateTime &now) {
    return t.audioUrl && !t.audioUrl->isEmpty() && t.isReleasedAt(now);
}

// Free coroutines: they hold the repository, never the manager.
QCoro::Task<QList<Track>> fetchTracks(std::shared_ptr<CatalogRepository> repository,
                                      DownloadKind kind, QString id) {
    // A repository failure is not caught here. It surfaces in listCollection, which then leaves
    // the collection's record as it was.
    QList<Track> tracks;
    switch (kind) {
    case DownloadKind::Liked: {
        const QList<LikedTrackEntry> liked = co_await repository->fetchLikedTracks();
        for (const LikedTrackEntry &e : liked)
            tracks.append(e.track);
        break;
    }
    case DownloadKind::Playlist: {
        const PlaylistDetail playlist = co_await repository->fetchPlaylist(id);
        tracks = playlist.tracks;
        break;
    }
    case DownloadKind::Album: {
        const AlbumDetail album = co_await repository->fetchAlbum(id);
        tracks = album.tracks;
        // The album's tracks carry the album's picture when they have none of their own.
        for (Track &t : tracks) {
            if (!t.album)
                t.album = AlbumSummary{album.id, album.title, album.imageUrl};
        }
        break;
    }
    }
    co_return tracks;
}

// Turns a thrown failure into an empty result, so that checkPlan goes on after its wait to clear
// checkingPlan_ and emit planChecked. An exception let through would leave the flag set, and later
// callers would wait for a signal that does not come.
QCoro::Task<std::optional<BillingAccount>>
fetchAccount(std::shared_ptr<BillingRepository> billing) {
    try {
        co_return co_await billing->fetchMe();
    } catch (...) {
        qCInfo(lcDownloads).noquote()
            << "Downloads: the plan could not be read: " + errorText(std::current_exception());
    }
    co_return std::nullopt;
}

} // namespace

// The prefix keeps a track and a cover with the same id apart in the maps they share.
// onTransferFinished and scheduleRetry read the key back by testing for "a:" and dropping two
// characters, so both prefixes must stay two characters long.
QString DownloadManager::FileRef::key() const {
    return (kind == Kind::Audio ? QStringLiteral("a:") : QStringLiteral("c:")) + id;
}

DownloadManager::DownloadManager(Options options, QObject *parent)
    : QObject(parent)
    , options_(std::move(options))
    , http_(std::make_unique<QNetworkAccessManager>()) {
    if (options_.root.isEmpty())
        options_.root = defaultRoot();
    if (const std::unique_ptr<QSettings> settings = openSettings(options_.settingsFile)) {
        bool ok = false;
        // Only a positive number replaces the initial limit; a missing or unreadable setting
        // leaves it as it is.
        const qint64 stored = settings->value(QLatin1String(kLimitSetting)).toLongLong(&ok);
        if (ok && stored > 0)
            limit_ = stored;
    }
    retryTimer_.setSingleShot(true);
    connect(&retryTimer_, &QTimer::timeout, this, &DownloadManager::pump);
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(kSaveGatherMs);
    connect(&saveTimer_, &QTimer::timeout, this, &DownloadManager::saveNow);
    publishTimer_.setSingleShot(true);
    publishTimer_.setInterval(kPublishGatherMs);
    connect(&publishTimer_, &QTimer::timeout, this, &DownloadManager::publish);
    if (options_.connectivity)
        connect(options_.connectivity, &Connectivity::onlineChanged, this,
                &DownloadManager::onOnlineChanged);
}

DownloadManager::~DownloadManager() {
    // The transfers are children of this object, so Qt would otherwise delete them only after the
    // members, http_ among them, are gone. Disconnecting first keeps their signals away from a
    // manager that is being taken apart.
    for (DownloadTransfer *t : std::as_const(transfers_)) {
        t->disconnect(this);
        t->cancel();
        delete t;
    }
    transfers_.clear();
    // Writes what still waited for the save timer, which does not fire any more.
    saveNow();
}

QString DownloadManager::defaultRoot() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("downloads"));
}

// --- user, plan and limit ---

void DownloadManager::setUser(const QString &userId) {
    // A repeated id with a valid folder, or a second sign-out, changes nothing. A repeated id
    // whose folder is not valid goes through the whole switch again.
    if (userId == userId_ && (folder_.isValid() || userId.isEmpty()))
        return;
    // The last user's transfers stop; their parts stay for when they are back.
    for (const QString &key : transfers_.keys())
        cancelTransfer(key, false);
    // Has to come before folder_ and index_ are replaced, because it writes the current index into
    // the current folder.
    saveNow();
    // Coroutines begun for the last user compare this number after their wait and give up, so a
    // late track list does not land in the next user's index.
    ++generation_;
    userId_ = userId;
    folder_ = DownloadFolder(options_.root, userId);
    troubles_.clear();
    // A listing dropped by the new generation returns without taking its mark away. Left here, the
    // mark would keep a collection with the same key, such as the liked tracks, from being read
    // for the next user.
    listing_.clear();
    plan_ = Plan::Unknown;
    planUnclear_ = false;
    loadUser();
    emit userChanged();
    emit planChanged();
    emit collectionsChanged();
    publish();
    if (signedIn()) {
        // Comes before the plan check because it may remove the last collection, which makes that
        // check needless for now.
        enforceLimit();
        // A user with downloads has their plan checked at once; others when a switch shows.
        if (online() && !index_.collections.isEmpty()) {
            checkPlan();
            refreshAll();
        }
    }
}

// An answer that left the plan unclear also keeps it Unknown, so a later call asks again; a known
// plan, included or not, is not asked for here.
void DownloadManager::ensurePlanKnown() {
    if (signedIn() && plan_ == Plan::Unknown && online() && !checkingPlan_)
        checkPlan();
}

// Rebuilds index_, partBytes_ and otherBytes_ from folder_, which must be set beforehand. Records
// are held against the files really there, since the rest of the class takes the complete flag and
// the recorded length at their word when it adds up bytes.
void DownloadManager::loadUser() {
    index_ = folder_.load();
    partBytes_.clear();
    if (!folder_.isValid()) {
        otherBytes_ = otherUsersBytes();
        return;
    }
    // Files the index does not name (a crash before it was written, a damaged index) are not
    // trusted: they go. A complete file of the wrong length is downloaded again.
    folder_.removeStrayFiles(index_);
    for (auto it = index_.tracks.begin(); it != index_.tracks.end(); ++it) {
        const QString path = folder_.audioPath(it.key());
        // A record of 5,000,000 bytes whose file holds 4,999,000 loses both the file and its
        // complete flag, which makes it wanted again.
        if (it->audio.complete && fileBytes(path) != it->audio.length) {
            QFile::remove(path);
            it->audio.complete = false;
        }
        // A fresh test rather than an else, as the step above may just have cleared the flag. The
        // size of the part is what usage and progress count until the file is complete.
        if (!it->audio.complete)
            partBytes_.insert(FileRef{FileRef::Kind::Audio, it.key()}.key(),
                              fileBytes(DownloadFolder::partPath(path)));
    }
    for (auto it = index_.covers.begin(); it != index_.covers.end(); ++it) {
        const QString path = folder_.coverPath(it.key());
        if (it->file.complete && fileBytes(path) != it->file.length) {
            QFile::remove(path);
            it->file.complete = false;
        }
        if (!it->file.complete)
            partBytes_.insert(FileRef{FileRef::Kind::Cover, it.key()}.key(),
                              fileBytes(DownloadFolder::partPath(path)));
    }
    otherBytes_ = otherUsersBytes();
}

// Loads an index from disk for each other folder, so the sum is kept in otherBytes_, which
// enforceLimit lowers by what it frees.
qint64 DownloadManager::otherUsersBytes() const {
    qint64 total = 0;
    // Both sides are compared as absolute paths, so a relative root still matches. Without a valid
    // folder this stays empty and the folders of all users count.
    const QString own =
        folder_.isValid() ? QFileInfo(folder_.path()).absoluteFilePath() : QString();
    for (const QString &path : DownloadFolder::userFolders(options_.root)) {
        if (QFileInfo(path).absoluteFilePath() == own)
            continue;
        const DownloadFolder other = DownloadFolder::at(path);
        total += other.bytesOnDisk(other.load());
    }
    return total;
}

QCoro::Task<> DownloadManager::checkPlan() {
    QPointer<DownloadManager> self(this);
    if (checkingPlan_) {
        // One read at a time; whoever asks meanwhile gets its outcome.
        co_await qCoro(this, &DownloadManager::planChecked);
        co_return;
    }
    if (!signedIn() || !options_.billing)
        co_return;
    std::shared_ptr<BillingRepository> billing = options_.billing();
    if (!billing)
        co_return;
    // Remembered for applyPlan, which drops an answer that arrives after another user has signed
    // in.
    const QString user = userId_;
    checkingPlan_ = true;
    const std::optional<BillingAccount> account = co_await fetchAccount(std::move(billing));
    // The manager may have been deleted during the wait, so no member is touched before this
    // check.
    if (!self)
        co_return;
    checkingPlan_ = false;
    if (account)
        applyPlan(user, account->canDownload);
    // Emitted after a failed read as well, or the coroutines waiting above would stay suspended.
    // It follows applyPlan so that they find the new plan in place.
    emit planChecked();
}

// An empty canDownload means the service gave no clear answer. Only a definite no removes music,
// so a failed or vague answer costs the user nothing.
void DownloadManager::applyPlan(const QString &userId, std::optional<bool> canDownload) {
    if (userId != userId_ || !signedIn())
        return;
    planUnclear_ = !canDownload.has_value();
    if (!canDownload) {
        // The service did not say: nothing starts, nothing is removed.
        setPlan(Plan::Unknown);
        // Sent in addition to setPlan's own signal: blockedReason also depends on planUnclear_,
        // which can change while the plan stays Unknown.
        emit planChanged();
        return;
    }
    if (*canDownload) {
        setPlan(Plan::Included);
        pump();
        return;
    }
    setPlan(Plan::NotIncluded);
    // With nothing downloaded there is nothing to remove, and the notice below would tell of a
    // removal that did not happen.
    if (index_.collections.isEmpty())
        return;
    qCInfo(lcDownloads) << "Downloads: the plan no longer includes downloads; removing them";
    removeAll();
    emit notice(QStringLiteral(
        "Your plan no longer includes downloads, so the downloaded music was removed from this "
        "computer."));
}

void DownloadManager::setPlan(Plan plan) {
    if (plan == plan_)
        return;
    plan_ = plan;
    emit planChanged();
}

// Empty text means that neither the sign-in nor the plan stands in the way; being offline with an
// included plan is not reported here. planUnclear_ matters only while the plan is Unknown.
QString DownloadManager::blockedReason() const {
    if (!signedIn())
        return QStringLiteral("Sign in to download music.");
    switch (plan_) {
    case Plan::Included:
        return {};
    case Plan::NotIncluded:
        return QStringLiteral("Your plan does not include downloads.");
    case Plan::Unknown:
        break;
    }
    if (planUnclear_)
        return QStringLiteral("The platform did not say whether your plan includes downloads.");
    return online() ? QStringLiteral("Checking whether your plan includes downloads…")
                    : QStringLiteral("Connect to check whether your plan includes downloads.");
}

// Zero and negative values are ignored, as they are when the setting is read at the start. A lower
// limit acts at once: collections may be gone by the time this returns.
void DownloadManager::setLimitBytes(qint64 bytes) {
    if (bytes <= 0 || bytes == limit_)
        return;
    limit_ = bytes;
    if (const std::unique_ptr<QSettings> settings = openSettings(options_.settingsFile))
        settings->setValue(QLatin1String(kLimitSetting), bytes);
    emit limitChanged();
    enforceLimit();
}

// --- collections ---

QCoro::Task<bool> DownloadManager::setDownloaded(DownloadKind kind, QString id, QString title,
                                                 std::optional<QString> imageUrl, bool on) {
    const QString key = downloadKey(kind, id);
    if (!on) {
        // Switching off needs no sign-in, plan or connection, and a collection that is not there
        // counts as switched off already.
        if (index_.find(key)) {
            removeCollectionFiles(key);
            // removeCollectionFiles only schedules a publish; this one brings the views up to date
            // before the caller goes on.
            publish();
        }
        co_return true;
    }
    if (!signedIn()) {
        emit notice(blockedReason());
        co_return false;
    }
    if (index_.find(key))
        co_return true;
    QPointer<DownloadManager> self(this);
    const quint64 generation = generation_;
    if (plan_ == Plan::Unknown)
        co_await checkPlan();
    // During the wait the manager may have been deleted or the user changed, and the switch was
    // meant for the user who asked.
    if (!self || generation != generation_)
        co_return false;
    if (plan_ != Plan::Included) {
        emit notice(blockedReason());
        co_return false;
    }
    // Looked up again because a second call for the same key may have added it during the wait.
    // Without this the index would hold the collection twice.
    if (index_.find(key))
        co_return true;
    DownloadCollection collection;
    collection.kind = kind;
    // No id is kept for the liked tracks, which fetchTracks reads without one.
    collection.id = kind == DownloadKind::Liked ? QString() : id;
    collection.title = title;
    collection.imageUrl = imageUrl && !imageUrl->isEmpty() ? imageUrl : std::nullopt;
    // Strictly increasing, so the oldest is always one collection.
    qint64 added = nowMs();
    // With the clock at 1000 and a stored collection at 1500, the new one gets 1501. A clock set
    // back therefore cannot make it look older than the rest, which would put it first in line for
    // enforceLimit.
    for (const DownloadCollection &c : std::as_const(index_.collections))
        added = std::max(added, c.addedMs + 1);
    collection.addedMs = added;
    if (const std::optional<QString> cover = downloadCoverUrl(collection.imageUrl))
        index_.covers.insert(DownloadFolder::coverStem(*cover), DownloadedCover{*cover, {}});
    index_.collections.append(collection);
    qCInfo(lcDownloads).noquote() << "Downloads: switched on" << key;
    scheduleSave();
    emit collectionsChanged();
    publish();
    // Until the listing arrives the new collection has no track ids, so its cover is all it can
    // add to the queue.
    pump();
    // Not awaited: the result says that the switch took, not that the tracks were read. If the
    // read fails, the collection stays on and a later refresh fills it.
    listCollection(key);
    co_return true;
}

// The text form of the call above. An unknown kind is ignored and an empty image address becomes
// none. The task's result is dropped, so the outcome shows through the signals and notices.
void DownloadManager::setDownloaded(const QString &kind, const QString &id, const QString &title,
                                    const QString &imageUrl, bool on) {
    const std::optional<DownloadKind> k = downloadKindFrom(kind);
    if (!k)
        return;
    setDownloaded(*k, id, title, imageUrl.isEmpty() ? std::nullopt : std::optional(imageUrl), on);
}

bool DownloadManager::isDownloaded(const QString &kind, const QString &id) const {
    const std::optional<DownloadKind> k = downloadKindFrom(kind);
    return k && isDownloaded(*k, id);
}

bool DownloadManager::isDownloaded(DownloadKind kind, const QString &id) const {
    return index_.find(downloadKey(kind, id)) != nullptr;
}

void DownloadManager::refreshCollection(const QString &kind, const QString &id) {
    const std::optional<DownloadKind> k = downloadKindFrom(kind);
    if (!k || !online())
        return;
    const QString key = downloadKey(*k, id);
    if (index_.find(key))
        listCollection(key);
}

// Takes a list the caller already has and so saves a catalog read. It must be the whole list,
// because applyListing drops the files of tracks missing from it unless another collection uses
// them.
void DownloadManager::updateCollection(DownloadKind kind, const QString &id,
                                       const QList<Track> &tracks) {
    const QString key = downloadKey(kind, id);
    if (index_.find(key))
        applyListing(key, tracks);
}

void DownloadManager::refreshAll() {
    // Files given up on earlier get another chance with the fresh lists.
    troubles_.clear();
    for (const DownloadCollection &c : std::as_const(index_.collections))
        listCollection(c.key());
    // Files whose troubles were just cleared can start now, without waiting for a listing to come
    // back.
    pump();
}

QCoro::Task<> DownloadManager::listCollection(QString key) {
    const DownloadCollection *c = index_.find(key);
    // The mark in listing_ allows one read per collection at a time; a request made meanwhile is
    // dropped, not queued.
    if (!c || listing_.value(key) || !options_.catalog)
        co_return;
    std::shared_ptr<CatalogRepository> repository = options_.catalog();
    if (!repository)
        co_return;
    // Copied before the wait, as c points into index_.collections, which can change or be replaced
    // until the answer arrives.
    const DownloadKind kind = c->kind;
    const QString id = c->id;
    QPointer<DownloadManager> self(this);
    const quint64 generation = generation_;
    listing_.insert(key, true);
    std::optional<QList<Track>> tracks;
    try {
        tracks = co_await fetchTracks(std::move(repository), kind, id);
    } catch (...) {
        // Offline or refused: what was downloaded stays as it is; read again later.
        qCInfo(lcDownloads).noquote() << "Downloads: cannot read the tracks of " + key + ": " +
                                             errorText(std::current_exception());
    }
    // After a change of user the mark is left alone: setUser has cleared listing_, and a mark
    // under this key may belong to the next user's read.
    if (!self || generation != generation_)
        co_return;
    listing_.remove(key);
    if (tracks)
        applyListing(key, *tracks);
}

// Makes the given tracks the collection's whole content. Records are added or updated first, then
// the collection takes over the new ids, and only then do files without a listing go. The key is
// looked up here because the collection may have been switched off during the read.
void DownloadManager::applyListing(const QString &key, const QList<Track> &tracks) {
    DownloadCollection *c = index_.find(key);
    if (!c)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    QStringList ids;
    for (const Track &t : tracks) {
        // Repeats and tracks without audio or not yet released are left out: A, B, A with B
        // unreleased becomes just A. B joins with the first listing after its release.
        if (!playable(t, now) || ids.contains(t.id))
            continue;
        ids.append(t.id);
        auto existing = index_.tracks.find(t.id);
        if (existing == index_.tracks.end()) {
            index_.tracks.insert(t.id, DownloadedTrack{t, {}});
        } else {
            // A new audio address may be a new file: it is fetched again.
            if (existing->track.audioUrl != t.audioUrl) {
                removeFiles(FileRef{FileRef::Kind::Audio, t.id});
                // Also forgets the old file's length, which startTransfer would otherwise pass on
                // as the known total of the new one.
                existing->audio = {};
            }
            existing->track = t;
        }
        if (const std::optional<QString> cover = downloadCoverUrl(trackImageOf(t))) {
            const QString stem = DownloadFolder::coverStem(*cover);
            if (!index_.covers.contains(stem))
                index_.covers.insert(stem, DownloadedCover{*cover, {}});
        }
    }
    // Must be set before dropUnused, which asks which tracks are still listed. The other way round
    // it would throw out the records just inserted above.
    c->trackIds = ids;
    c->listed = true;
    dropUnused();
    scheduleSave();
    schedulePublish();
    pump();
}

// Records and files no collection lists any more.
void DownloadManager::dropUnused() {
    // Walks a copy of the keys, since records are removed inside the loop. A track in two
    // collections keeps its file until neither lists it.
    for (const QString &id : index_.tracks.keys()) {
        if (index_.usesTrack(id))
            continue;
        removeFiles(FileRef{FileRef::Kind::Audio, id});
        index_.tracks.remove(id);
    }
    for (const QString &stem : index_.covers.keys()) {
        if (index_.usesCover(stem))
            continue;
        removeFiles(FileRef{FileRef::Kind::Cover, stem});
        index_.covers.remove(stem);
    }
}

// Takes away everything about a file except its index record, which the caller removes or resets.
// The transfer is stopped first, so that it does not go on writing to a part that is being
// deleted.
void DownloadManager::removeFiles(const FileRef &file) {
    cancelTransfer(file.key(), true);
    const QString path = pathOf(file);
    QFile::remove(path);
    QFile::remove(DownloadFolder::partPath(path));
    partBytes_.remove(file.key());
    troubles_.remove(file.key());
}

// Returns the bytes really freed, taken as the difference in ownBytes. Files shared with another
// collection stay and do not count: a 30 MB collection with 10 MB shared gives back 20 MB.
qint64 DownloadManager::removeCollectionFiles(const QString &key) {
    const qint64 before = ownBytes();
    index_.collections.removeIf([&key](const DownloadCollection &c) { return c.key() == key; });
    dropUnused();
    qCInfo(lcDownloads).noquote() << "Downloads: removed" << key;
    // Written at once instead of through the timer, so the stored index does not go on naming
    // files that were just deleted.
    saveNow();
    emit collectionsChanged();
    schedulePublish();
    return before - ownBytes();
}

void DownloadManager::removeAll() {
    // Running transfers stop before the folder is emptied, or they could leave new files in it.
    for (const QString &key : transfers_.keys())
        cancelTransfer(key, true);
    // Noted before the index is cleared; without it the signal below would have nothing to go by.
    const bool had = !index_.collections.isEmpty();
    index_ = {};
    partBytes_.clear();
    troubles_.clear();
    saveTimer_.stop();
    folder_.removeAll();
    if (had)
        emit collectionsChanged();
    publish();
}

QList<Track> DownloadManager::playableTrackList(const QString &key) const {
    QList<Track> out;
    const DownloadCollection *c = index_.find(key);
    if (!c)
        return out;
    for (const QString &id : c->trackIds) {
        const auto t = index_.tracks.constFind(id);
        // Keeps the collection's order but skips tracks without a usable file, so a collection
        // that is half downloaded gives a shorter list.
        if (t == index_.tracks.cend() || !localAudioFile(id))
            continue;
        // A copy, so the local picture address reaches the caller and not the index, where the
        // network address is still needed to find the cover's record.
        Track track = t->track;
        // Offline, the rows and the player show the downloaded cover.
        if (const std::optional<QString> cover = downloadCoverUrl(trackImageOf(track))) {
            const QString stem = DownloadFolder::coverStem(*cover);
            const auto file = index_.covers.constFind(stem);
            if (file != index_.covers.cend() && file->file.complete)
                track.imageUrl = QUrl::fromLocalFile(folder_.coverPath(stem)).toString();
        }
        out.append(track);
    }
    return out;
}

QVariantList DownloadManager::playableTracks(const QString &kind, const QString &id) const {
    const std::optional<DownloadKind> k = downloadKindFrom(kind);
    QVariantList out;
    if (!k)
        return out;
    for (const Track &t : playableTrackList(downloadKey(*k, id)))
        out.append(QVariant::fromValue(t));
    return out;
}

// Gives a path only when the record, its complete flag, a collection that lists the track and the
// length on disk all agree. A mismatch is not repaired here; loadUser does that when the user is
// next loaded.
std::optional<QString> DownloadManager::localAudioFile(const QString &trackId) const {
    if (!folder_.isValid())
        return std::nullopt;
    const auto t = index_.tracks.constFind(trackId);
    if (t == index_.tracks.cend() || !t->audio.complete || !index_.usesTrack(trackId))
        return std::nullopt;
    const QString path = folder_.audioPath(trackId);
    // A file changed on disk since it was checked is not played.
    if (fileBytes(path) != t->audio.length)
        return std::nullopt;
    return path;
}

// --- transfers ---

bool DownloadManager::online() const {
    // Without a connectivity object the manager counts as online, and a missing connection then
    // shows as failed transfers.
    return !options_.connectivity || options_.connectivity->online();
}

void DownloadManager::onOnlineChanged(bool isOnline) {
    if (!isOnline)
        return;
    // Back: what waited goes now, the plan and the lists are read again.
    for (auto it = troubles_.begin(); it != troubles_.end(); ++it)
        it->retryAtMs = 0;
    // The loop above makes waiting files due but leaves permanent troubles permanent; it is
    // refreshAll that clears those. A user without downloads gets here only while the plan is
    // still unknown.
    if (signedIn() && (plan_ == Plan::Unknown || !index_.collections.isEmpty())) {
        checkPlan();
        refreshAll();
    }
    pump();
}

// Running transfers count at once, while the file counts are those of the last publish and can
// trail by the gather time.
bool DownloadManager::active() const {
    return !transfers_.isEmpty() || (canDownload() && filesDone_ < filesWanted_);
}

// Zero when nothing is wanted, which also avoids dividing by zero. With 3 of 10 files done and two
// more half loaded, the result is (3 + 1.0) / 10 = 0.4.
double DownloadManager::progress() const {
    if (filesWanted_ == 0)
        return 0.0;
    // Whole files count as they finish, the ones under way by their bytes.
    return std::clamp((double(filesDone_) + partialFiles_) / double(filesWanted_), 0.0, 1.0);
}

QString DownloadManager::failureReason(const QString &trackId) const {
    return troubles_.value(FileRef{FileRef::Kind::Audio, trackId}.key()).reason;
}

// nextFile passes over files whose retry is not due, so a manager that only waits for the retry
// timer is idle. A file held back by the plan or the connection still counts as work.
bool DownloadManager::idle() const {
    return transfers_.isEmpty() && !nextFile() && listing_.isEmpty();
}

// Null when the index does not name the file, which callers have to test. The pointer leads into
// index_ and must not be kept once the record may have been removed.
DownloadFile *DownloadManager::fileState(const FileRef &file) {
    if (file.kind == FileRef::Kind::Audio) {
        auto it = index_.tracks.find(file.id);
        return it == index_.tracks.end() ? nullptr : &it->audio;
    }
    auto it = index_.covers.find(file.id);
    return it == index_.covers.end() ? nullptr : &it->file;
}

const DownloadFile *DownloadManager::fileState(const FileRef &file) const {
    return const_cast<DownloadManager *>(this)->fileState(file);
}

QString DownloadManager::pathOf(const FileRef &file) const {
    return file.kind == FileRef::Kind::Audio ? folder_.audioPath(file.id)
                                             : folder_.coverPath(file.id);
}

bool DownloadManager::wanted(const FileRef &file) const {
    const DownloadFile *state = fileState(file);
    if (!state || state->complete || transfers_.contains(file.key()))
        return false;
    const auto trouble = troubles_.constFind(file.key());
    // A retry time of 0, as set when the connection returns, is due at once; a permanent trouble
    // keeps the file out until the entry is removed.
    return trouble == troubles_.cend() || (!trouble->permanent && trouble->retryAtMs <= nowMs());
}

// Searches from the start on each call. Removed collections, retries that come due and files
// already under way are thus taken into account without a queue to keep in step.
std::optional<DownloadManager::FileRef> DownloadManager::nextFile() const {
    if (!signedIn())
        return std::nullopt;
    // Collections in the order they were switched on; each one's cover, then its tracks with
    // their covers, in collection order.
    QList<const DownloadCollection *> order;
    for (const DownloadCollection &c : index_.collections)
        order.append(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto *a, const auto *b) { return a->addedMs < b->addedMs; });
    for (const DownloadCollection *c : order) {
        if (const std::optional<QString> cover = downloadCoverUrl(c->imageUrl)) {
            const FileRef ref{FileRef::Kind::Cover, DownloadFolder::coverStem(*cover)};
            if (wanted(ref))
                return ref;
        }
        for (const QString &id : c->trackIds) {
            const FileRef audio{FileRef::Kind::Audio, id};
            if (wanted(audio))
                return audio;
            const auto t = index_.tracks.constFind(id);
            if (t == index_.tracks.cend())
                continue;
            if (const std::optional<QString> cover = downloadCoverUrl(trackImageOf(t->track))) {
                // Tracks with the same picture address share one stem, so one record and one
                // transfer serve them all.
                const FileRef ref{FileRef::Kind::Cover, DownloadFolder::coverStem(*cover)};
                if (wanted(ref))
                    return ref;
            }
        }
    }
    return std::nullopt;
}

void DownloadManager::pump() {
    // Still publishes when nothing may start, because callers leave it to the pump to refresh the
    // views after a change.
    if (!canDownload() || !online()) {
        schedulePublish();
        return;
    }
    // Each round moves on: startTransfer either enters the file in transfers_ or notes a permanent
    // trouble, and wanted() passes over it in both cases.
    while (transfers_.size() < kMaxParallel) {
        const std::optional<FileRef> next = nextFile();
        if (!next)
            break;
        startTransfer(*next);
    }
    scheduleRetry();
    schedulePublish();
}

void DownloadManager::startTransfer(const FileRef &file) {
    DownloadFile *state = fileState(file);
    QString url;
    if (file.kind == FileRef::Kind::Audio)
        url = index_.tracks.value(file.id).track.audioUrl.value_or(QString());
    else
        url = index_.covers.value(file.id).url;
    const QString storage = StoragePathResolver::baseUrl();
    if (!state || !isStorageAddress(QUrl(url), storage)) {
        // Only the media storage's own files are fetched; this one streams, as before.
        noteTrouble(file, QStringLiteral("Not an address of the media storage"), Give::Now, false);
        return;
    }
    DownloadTransfer::Request request;
    request.url = QUrl(url);
    request.finalPath = pathOf(file);
    request.audio = file.kind == FileRef::Kind::Audio;
    request.maxBytes = request.audio ? answer_caps::kDownloadedAudio : answer_caps::kImage;
    // The length recorded by an earlier attempt, or -1 after a restart, when it has to be learnt
    // anew.
    request.knownTotal = state->length;
    request.inactivityTimeoutMs = options_.inactivityTimeoutMs;
    auto *transfer = new DownloadTransfer(http_.get(), request, this);
    const QString key = file.key();
    // Entered and connected before the start, so that a transfer that ends right away is still
    // found by onTransferFinished.
    transfers_.insert(key, transfer);
    // Captures the key and not the record's pointer, as the record may be gone when the signal
    // arrives.
    connect(transfer, &DownloadTransfer::progress, this, [this, key](qint64 received, qint64) {
        partBytes_.insert(key, received);
        schedulePublish();
    });
    connect(transfer, &DownloadTransfer::finished, this, [this, key] { onTransferFinished(key); });
    transfer->start();
}

void DownloadManager::onTransferFinished(const QString &key) {
    // Taken out first: this frees the slot and lets wanted() see the file again when the pump runs
    // below.
    DownloadTransfer *transfer = transfers_.take(key);
    if (!transfer)
        return;
    // This runs inside the transfer's own signal, so it cannot be deleted on the spot. It stays
    // readable for the rest of this method.
    transfer->deleteLater();
    // Undoes FileRef::key(): "a:42" becomes the audio file with id "42".
    const FileRef file{key.startsWith(QLatin1String("a:")) ? FileRef::Kind::Audio
                                                           : FileRef::Kind::Cover,
                       key.mid(2)};
    DownloadFile *state = fileState(file);
    if (!state) { // the file is no longer wanted
        pump();
        return;
    }
    switch (transfer->outcome()) {
    case DownloadTransfer::Outcome::Complete:
        state->length = transfer->total();
        state->complete = true;
        partBytes_.remove(key);
        troubles_.remove(key);
        scheduleSave();
        // Runs after the record holds the new length, so that this file is counted. It may remove
        // the very collection the file belongs to, so state must not be used afterwards.
        enforceLimit();
        break;
    case DownloadTransfer::Outcome::Interrupted:
        // Keeping the total after a break lets publish show the part as a share of the whole, and
        // hands it to the next attempt.
        if (transfer->total() >= 0 && state->length != transfer->total()) {
            state->length = transfer->total();
            scheduleSave();
        }
        partBytes_.insert(key, transfer->received());
        // A broken connection is tried again for as long as it takes (backing off to a
        // minute, and at once when the platform is back): the part keeps what arrived.
        noteTrouble(file, transfer->error(), Give::Never,
                    transfer->received() > transfer->startOffset());
        break;
    case DownloadTransfer::Outcome::Restart:
        // The stored part did not fit: the next answer says the file's length anew.
        state->length = -1;
        partBytes_.insert(key, 0);
        scheduleSave();
        noteTrouble(file, transfer->error(), Give::AfterAttempts, false);
        break;
    case DownloadTransfer::Outcome::Failed: {
        const int status = transfer->status();
        // Server errors, a request timeout (408) and too many requests (429) may pass, so they get
        // several attempts: a 503 is tried again, a 404 is given up at once.
        const bool passing = status >= 500 || status == 408 || status == 429;
        noteTrouble(file, transfer->error(), passing ? Give::AfterAttempts : Give::Now, false);
        break;
    }
    // No trouble is noted for these. cancelTransfer disconnects before it cancels, so its own
    // cancels do not come through here.
    case DownloadTransfer::Outcome::Canceled:
    case DownloadTransfer::Outcome::Running:
        break;
    }
    schedulePublish();
    pump();
}

void DownloadManager::noteTrouble(const FileRef &file, const QString &reason, Give give,
                                  bool progressed) {
    Trouble &t = troubles_[file.key()];
    // An attempt that brought new bytes starts the count again at 1, which also puts the delay
    // back to its shortest. Only fruitless attempts in a row make it grow.
    t.attempts = progressed ? 1 : t.attempts + 1;
    t.reason = reason;
    t.permanent =
        give == Give::Now || (give == Give::AfterAttempts && t.attempts >= kMaxFruitlessAttempts);
    // Doubles with each attempt up to the longest delay. With 2 s first and 60 s last, attempts 1
    // to 6 wait 2, 4, 8, 16, 32 and 60 s: the loop ends at 64 and the minimum below trims it.
    // Ending there also keeps a high attempt count from overflowing the value.
    qint64 delay = options_.firstRetry.count();
    for (int i = 1; i < t.attempts && delay < options_.lastRetry.count(); ++i)
        delay *= 2;
    t.retryAtMs = nowMs() + std::min<qint64>(delay, options_.lastRetry.count());
    qCInfo(lcDownloads).noquote() << QStringLiteral("Downloads: %1 %2: %3")
                                         .arg(file.key(),
                                              t.permanent ? QStringLiteral("given up")
                                                          : QStringLiteral("will be retried"),
                                              reason);
    schedulePublish();
}

void DownloadManager::scheduleRetry() {
    qint64 soonest = -1;
    for (auto it = troubles_.cbegin(); it != troubles_.cend(); ++it) {
        // Permanent troubles and those whose file has left the index are passed over, as they
        // would wake the pump for nothing.
        if (it->permanent ||
            !fileState(FileRef{it.key().startsWith(QLatin1String("a:")) ? FileRef::Kind::Audio
                                                                        : FileRef::Kind::Cover,
                               it.key().mid(2)}))
            continue;
        if (soonest < 0 || it->retryAtMs < soonest)
            soonest = it->retryAtMs;
    }
    if (soonest < 0) {
        retryTimer_.stop();
        return;
    }
    // The extra 10 ms put the wake-up past the due time, so that wanted() accepts the file. Due in
    // 2500 ms gives 2510; overdue by 400 gives -390, raised to 10. The cap of an hour keeps the
    // value within int, and the pump sets the timer anew after it.
    retryTimer_.start(int(std::clamp<qint64>(soonest - nowMs() + 10, 10, 3600 * 1000)));
}

void DownloadManager::cancelTransfer(const QString &fileKey, bool deletePart) {
    DownloadTransfer *transfer = transfers_.take(fileKey);
    if (!transfer)
        return;
    // Disconnected before the cancel, so that a finished signal sent by it does not reach
    // onTransferFinished and start the next file in the middle of a removal.
    transfer->disconnect(this);
    transfer->cancel();
    const QString finalPath = transfer->request().finalPath;
    transfer->deleteLater();
    if (deletePart) {
        QFile::remove(DownloadFolder::partPath(finalPath));
        partBytes_.remove(fileKey);
    }
}

// --- the size limit ---

qint64 DownloadManager::ownBytes() const {
    // Adds up recorded lengths and known part sizes without touching the disk, which matters
    // because publish calls this each time.
    qint64 total = 0;
    for (auto it = index_.tracks.cbegin(); it != index_.tracks.cend(); ++it)
        total += it->audio.complete
                     ? it->audio.length
                     : partBytes_.value(FileRef{FileRef::Kind::Audio, it.key()}.key());
    for (auto it = index_.covers.cbegin(); it != index_.covers.cend(); ++it)
        total += it->file.complete
                     ? it->file.length
                     : partBytes_.value(FileRef{FileRef::Kind::Cover, it.key()}.key());
    return total;
}

// Removes whole collections, oldest first, until the total fits. With a limit of 10 GB, 10.5 GB in
// use and the oldest collections freeing 0.3 and 0.4 GB, the total goes to 10.2 and then 9.8 GB,
// and the third stays.
void DownloadManager::enforceLimit() {
    qint64 total = ownBytes() + otherBytes_;
    if (total <= limit_)
        return;
    struct Candidate {
        qint64 addedMs;
        QString folderPath; // empty: the signed-in user's
        QString key;
        QString title;
    };
    // Holds copies, since removing a collection changes the list it came from. Collections of all
    // accounts compete by age alone, whoever is signed in.
    QList<Candidate> candidates;
    for (const DownloadCollection &c : std::as_const(index_.collections))
        candidates.append({c.addedMs, {}, c.key(), c.title});
    const QString own =
        folder_.isValid() ? QFileInfo(folder_.path()).absoluteFilePath() : QString();
    for (const QString &path : DownloadFolder::userFolders(options_.root)) {
        if (QFileInfo(path).absoluteFilePath() == own)
            continue;
        for (const DownloadCollection &c : DownloadFolder::at(path).load().collections)
            candidates.append({c.addedMs, path, c.key(), c.title});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.addedMs < b.addedMs; });
    QStringList ownTitles;
    bool others = false;
    for (const Candidate &c : std::as_const(candidates)) {
        if (total <= limit_)
            break;
        if (c.folderPath.isEmpty()) {
            total -= removeCollectionFiles(c.key);
            ownTitles.append(QStringLiteral("\u201C%1\u201D").arg(c.title));
            continue;
        }
        // Another account's collection: its own index is edited the same way.
        const DownloadFolder other = DownloadFolder::at(c.folderPath);
        // Loaded afresh for each candidate, because an earlier round may have changed the same
        // account's index.
        DownloadIndex index = other.load();
        const qint64 before = other.bytesOnDisk(index);
        index.collections.removeIf([&c](const DownloadCollection &x) { return x.key() == c.key; });
        for (const QString &id : index.tracks.keys()) {
            if (index.usesTrack(id))
                continue;
            const QString path = other.audioPath(id);
            QFile::remove(path);
            QFile::remove(DownloadFolder::partPath(path));
            index.tracks.remove(id);
        }
        for (const QString &stem : index.covers.keys()) {
            if (index.usesCover(stem))
                continue;
            const QString path = other.coverPath(stem);
            QFile::remove(path);
            QFile::remove(DownloadFolder::partPath(path));
            index.covers.remove(stem);
        }
        other.save(index);
        const qint64 freed = before - other.bytesOnDisk(index);
        // Kept in step here, as the other folders are not counted again until the user changes.
        otherBytes_ -= freed;
        total -= freed;
        others = true;
    }
    qCInfo(lcDownloads).noquote() << "Downloads: over the limit of" << sizeText(limit_)
                                  << "; removed the oldest collections";
    if (!ownTitles.isEmpty())
        emit notice(QStringLiteral("%1 removed from downloads to stay within the %2 limit.")
                        .arg(ownTitles.join(QStringLiteral(", ")), sizeText(limit_)));
    if (others)
        emit notice(QStringLiteral("Older downloads of another account on this computer were "
                                   "removed to stay within the %1 limit.")
                        .arg(sizeText(limit_)));
    publish();
}

// --- saving and publishing ---

void DownloadManager::scheduleSave() {
    if (!saveTimer_.isActive())
        saveTimer_.start();
}

void DownloadManager::saveNow() {
    // A direct call also covers a save that was still waiting, so the same index is not written
    // twice.
    saveTimer_.stop();
    if (!folder_.isValid())
        return;
    // An emptied index is still written over an existing one; otherwise the removed collections
    // would be back at the next load.
    if (index_.collections.isEmpty() && index_.tracks.isEmpty() &&
        !QFileInfo::exists(folder_.indexPath()))
        return; // nothing to keep: no folder for a user who never downloaded
    folder_.save(index_);
}

void DownloadManager::schedulePublish() {
    if (!publishTimer_.isActive())
        publishTimer_.start();
}

// Reads the last published state, which can trail the index by the gather time. Empty for a
// collection that is not switched on.
std::optional<DownloadCollectionView> DownloadManager::view(const QString &key) const {
    const auto it = views_.constFind(key);
    if (it == views_.cend())
        return std::nullopt;
    return *it;
}

// Rebuilds the views and totals from the index, swaps them in, and then signals only the
// collections whose view differs from the last one.
void DownloadManager::publish() {
    publishTimer_.stop();
    QHash<QString, DownloadCollectionView> next;
    QList<DownloadCollectionView> rows;
    // A track in two collections counts in the row of each but only once in the overall totals,
    // which this set makes sure of.
    QSet<QString> wantedAudio;
    int done = 0;
    double partial = 0.0;
    for (const DownloadCollection &c : std::as_const(index_.collections)) {
        DownloadCollectionView v;
        v.key = c.key();
        v.kind = downloadKindName(c.kind);
        v.collectionId = c.id;
        v.title = c.title;
        v.listed = c.listed;
        v.trackCount = int(c.trackIds.size());
        if (const std::optional<QString> cover = downloadCoverUrl(c.imageUrl)) {
            const QString stem = DownloadFolder::coverStem(*cover);
            if (index_.covers.value(stem).file.complete)
                v.coverUrl = QUrl::fromLocalFile(folder_.coverPath(stem)).toString();
        }
        double ownPartial = 0.0;
        for (const QString &id : c.trackIds) {
            const FileRef ref{FileRef::Kind::Audio, id};
            const DownloadFile state = index_.tracks.value(id).audio;
            const qint64 bytes = state.complete ? state.length : partBytes_.value(ref.key());
            // A file under way counts by its bytes once its length is known.
            const double share = state.complete ? 1.0
                                 : state.length > 0
                                     ? std::min(0.99, double(bytes) / double(state.length))
                                     : 0.0;
            v.bytes += bytes;
            // Only a track that was given up counts as failed; one waiting for a retry still adds
            // the share of its part.
            if (state.complete)
                ++v.doneCount;
            else if (troubles_.value(ref.key()).permanent)
                ++v.failedCount;
            else
                ownPartial += share;
            if (!wantedAudio.contains(id)) {
                wantedAudio.insert(id);
                if (state.complete)
                    ++done;
                else
                    partial += share;
            }
        }
        // The listed flag is needed because a collection not yet read has 0 of 0 tracks done,
        // which would pass for complete.
        v.complete = c.listed && v.doneCount == v.trackCount;
        // Anything short of complete stays below 1: with 199 of 200 tracks done and the last at
        // 0.99, the quotient of 0.99995 is cut to 0.999.
        if (v.complete)
            v.progress = 1.0;
        else if (v.trackCount > 0)
            v.progress = std::min(0.999, (double(v.doneCount) + ownPartial) / double(v.trackCount));
        next.insert(v.key, v);
        rows.append(v);
    }
    // Newest first, as the library lists them.
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const DownloadCollectionView &a, const DownloadCollectionView &b) {
                         // Both lookups find their collection, as each row was made from index_
                         // just above and no signal has gone out since.
                         return index_.find(a.key)->addedMs > index_.find(b.key)->addedMs;
                     });
    // The old views are set aside and the new ones put in place before a signal goes out, so that
    // a slot calling view() reads the new state.
    const QHash<QString, DownloadCollectionView> before = views_;
    views_ = next;
    collectionsModel_.setItems(rows);
    for (auto it = next.cbegin(); it != next.cend(); ++it)
        if (!before.contains(it.key()) || !(before.value(it.key()) == *it))
            emit collectionChanged(it.key());
    // Collections that are gone are signaled too; view() then gives nothing for them.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!next.contains(it.key()))
            emit collectionChanged(it.key());

    // Only audio counts in these totals; covers load without moving the progress.
    filesDone_ = done;
    filesWanted_ = int(wantedAudio.size());
    partialFiles_ = partial;
    emit progressChanged();
    const qint64 used = ownBytes();
    // Usage is signaled only when the sum has changed, unlike the progress above.
    if (used != bytesUsed_) {
        bytesUsed_ = used;
        emit usageChanged();
    }
}

} // namespace orvane
