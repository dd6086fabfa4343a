/*
 * Keeps the record of one user's downloads and the files it describes in step on disk. In memory
 * the record is a DownloadIndex; toJson() and fromJson() carry it to and from the index file,
 * which DownloadFolder reads in load() and replaces in save(). The index holds no file paths:
 * audio and cover names are hashes recomputed from the track id or cover URL, so those inputs must
 * stay stable between runs. Clean-up and size counting walk the index to find the files, so the
 * index passed to them has to be the current one.
 */
#include "services/downloads/download_store.h"

#include "core/json/json_value.h"
#include "core/json/json_writer.h"
#include "data/utils/storage_path_resolver.h"
#include "services/audio/player_session.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSet>

Q_DECLARE_LOGGING_CATEGORY(lcDownloads)

namespace orvane {

namespace {

// These names are part of the layout on disk. Paths are rebuilt from them on each use, so changing
// one would leave existing downloads unfound.
const QString kIndexFile = QStringLiteral("index.json");
const QString kTracksFolder = QStringLiteral("tracks");
const QString kCoversFolder = QStringLiteral("covers");
// A library of a hundred thousand tracks stays far below this; anything larger is not ours.
constexpr qint64 kMaxIndexBytes = 256 * 1024 * 1024;

// Keeps the first 32 hex digits (128 bits) of the SHA-256, so an id or URL of any length, with
// slashes or other special characters, becomes a short name that is valid in a file system.
// Changing the hash or the cut would orphan the files already stored.
QString hashName(const QString &text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

JsonOut text(const QString &s) {
    return JsonOut(s.toStdString());
}

JsonOut fileJson(const DownloadFile &f) {
    return JsonOut{{"length", f.length}, {"complete", f.complete}};
}

// A length of -1 is accepted only while the file is incomplete: -1 with complete false passes, -1
// with complete true is refused, and 0 with complete true passes. A missing or mistyped field
// refuses the whole record.
std::optional<DownloadFile> readFile(const JsonValue &o) {
    const std::optional<qint64> length = o["length"].integer();
    const std::optional<bool> complete = o["complete"].boolean();
    if (!o.isObject() || !length || *length < -1 || !complete || (*complete && *length < 0))
        return std::nullopt;
    return DownloadFile{*length, *complete};
}

} // namespace

// The cover's identity is this resolved medium-size URL, not the address the service gave, because
// coverStem() hashes the result. Asking for another size here would change the stems, and
// usesCover() would stop matching covers already in the index.
std::optional<QString> downloadCoverUrl(const std::optional<QString> &imageUrl) {
    if (!imageUrl || imageUrl->isEmpty())
        return std::nullopt;
    return StoragePathResolver::trackImage(imageUrl, ImageSize::md);
}

// The track's own picture wins over its album's, and an empty string counts as no picture. Tracks
// that fall back to the same album picture therefore share one cover file.
std::optional<QString> trackImageOf(const Track &track) {
    if (track.imageUrl && !track.imageUrl->isEmpty())
        return track.imageUrl;
    if (track.album && track.album->imageUrl && !track.album->imageUrl->isEmpty())
        return track.album->imageUrl;
    return std::nullopt;
}

// These words are written to the index and read back by downloadKindFrom(), so the two functions
// must change together.
QString downloadKindName(DownloadKind kind) {
    switch (kind) {
    case DownloadKind::Liked:
        return QStringLiteral("liked");
    case DownloadKind::Album:
        return QStringLiteral("album");
    case DownloadKind::Playlist:
        break;
    }
    return QStringLiteral("playlist");
}

std::optional<DownloadKind> downloadKindFrom(const QString &name) {
    if (name == QLatin1String("liked"))
        return DownloadKind::Liked;
    if (name == QLatin1String("playlist"))
        return DownloadKind::Playlist;
    if (name == QLatin1String("album"))
        return DownloadKind::Album;
    return std::nullopt;
}

// Liked drops whatever id it is given, so its key is always "liked:", while playlist 12 gives
// "playlist:12".
QString downloadKey(DownloadKind kind, const QString &id) {
    return downloadKindName(kind) + QLatin1Char(':') +
           (kind == DownloadKind::Liked ? QString() : id);
}

// The pointer leads into the collections list itself, so don't hold it across an insertion or
// removal there.
const DownloadCollection *DownloadIndex::find(const QString &key) const {
    for (const DownloadCollection &c : collections)
        if (c.key() == key)
            return &c;
    return nullptr;
}

DownloadCollection *DownloadIndex::find(const QString &key) {
    for (DownloadCollection &c : collections)
        if (c.key() == key)
            return &c;
    return nullptr;
}

bool DownloadIndex::usesTrack(const QString &trackId) const {
    return std::any_of(collections.cbegin(), collections.cend(),
                       [&](const DownloadCollection &c) { return c.trackIds.contains(trackId); });
}

// A stem is a one-way hash, so the images in use are hashed again and compared with it. Both
// collection covers and track covers count, since one file can serve several of them and may go
// only when none is left. Track ids without a record are passed over.
bool DownloadIndex::usesCover(const QString &stem) const {
    auto named = [&stem](const std::optional<QString> &image) {
        const std::optional<QString> url = downloadCoverUrl(image);
        return url && DownloadFolder::coverStem(*url) == stem;
    };
    for (const DownloadCollection &c : collections) {
        if (named(c.imageUrl))
            return true;
        for (const QString &id : c.trackIds) {
            const auto t = tracks.constFind(id);
            if (t != tracks.cend() && named(trackImageOf(t->track)))
                return true;
        }
    }
    return false;
}

// Collections keep their list order, and so do the track ids within each. The map keys of tracks
// and covers are not written; fromJson() rebuilds them from the track's id and the cover's URL, so
// each entry must be stored under exactly that key.
QByteArray DownloadIndex::toJson() const {
    JsonOut list = JsonOut::array();
    for (const DownloadCollection &c : collections) {
        JsonOut ids = JsonOut::array();
        for (const QString &id : c.trackIds)
            ids.push_back(text(id));
        list.push_back(JsonOut{{"kind", text(downloadKindName(c.kind))},
                               {"id", text(c.id)},
                               {"title", text(c.title)},
                               {"imageUrl", c.imageUrl ? text(*c.imageUrl) : JsonOut(nullptr)},
                               {"addedMs", c.addedMs},
                               {"listed", c.listed},
                               {"tracks", std::move(ids)}});
    }
    // Sorted, so an unchanged index writes the same bytes.
    QStringList trackIds = tracks.keys();
    trackIds.sort();
    JsonOut trackList = JsonOut::array();
    for (const QString &id : trackIds) {
        // value() returns a temporary, and binding it to a const reference keeps it alive until
        // the end of this pass.
        const DownloadedTrack &t = tracks.value(id);
        trackList.push_back(
            JsonOut{{"track", PlayerSession::trackToJson(t.track)}, {"audio", fileJson(t.audio)}});
    }
    QStringList stems = covers.keys();
    stems.sort();
    JsonOut coverList = JsonOut::array();
    for (const QString &stem : stems) {
        const DownloadedCover &c = covers.value(stem);
        coverList.push_back(JsonOut{{"url", text(c.url)}, {"file", fileJson(c.file)}});
    }
    return toJsonBytes(JsonOut{{"version", kVersion},
                               {"collections", std::move(list)},
                               {"tracks", std::move(trackList)},
                               {"covers", std::move(coverList)}});
}

// All or nothing: the first damaged entry refuses the whole index, so a caller never gets a partly
// filled one. `reason` may be null when the caller doesn't need the explanation.
std::optional<DownloadIndex> DownloadIndex::fromJson(const QByteArray &bytes, QString *reason) {
    auto refuse = [reason](const QString &why) -> std::optional<DownloadIndex> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const std::optional<JsonValue> root = JsonValue::tryParse(bytes);
    if (!root || !root->isObject())
        return refuse(QStringLiteral("not a JSON object"));
    // integer() gives an optional, so a missing or non-integer version compares unequal and is
    // refused too.
    if ((*root)["version"].integer() != kVersion)
        return refuse(QStringLiteral("unknown version"));
    const JsonValue list = (*root)["collections"];
    const JsonValue trackList = (*root)["tracks"];
    const JsonValue coverList = (*root)["covers"];
    if (!list.isArray() || !trackList.isArray() || !coverList.isArray())
        return refuse(QStringLiteral("collections, tracks or covers is not a list"));

    DownloadIndex index;
    QSet<QString> keys;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const JsonValue c = list.at(i);
        const std::optional<DownloadKind> kind = downloadKindFrom(c["kind"].toString());
        const std::optional<QString> id = c["id"].string();
        const std::optional<QString> title = c["title"].string();
        const std::optional<qint64> added = c["addedMs"].integer();
        const std::optional<bool> listed = c["listed"].boolean();
        const JsonValue image = c["imageUrl"];
        const JsonValue ids = c["tracks"];
        // Only Liked may have an empty id; a playlist or album without one could not be told apart
        // by its key.
        if (!kind || !id || (*kind != DownloadKind::Liked && id->isEmpty()) || !title || !added ||
            !listed || !(image.isAbsent() || image.isString()) || !ids.isArray())
            return refuse(QStringLiteral("collection %1 is damaged").arg(i));
        DownloadCollection collection{*kind,  *kind == DownloadKind::Liked ? QString() : *id,
                                      *title, image.string(),
                                      *added, {},
                                      *listed};
        for (qsizetype j = 0; j < ids.size(); ++j) {
            const std::optional<QString> trackId = ids.at(j).string();
            if (!trackId || trackId->isEmpty())
                return refuse(QStringLiteral("collection %1 lists a damaged track id").arg(i));
            collection.trackIds.append(*trackId);
        }
        // The key is compared after Liked's id has been cleared, so two Liked entries with
        // different ids still count as duplicates.
        if (keys.contains(collection.key()))
            return refuse(QStringLiteral("collection %1 is listed twice").arg(i));
        keys.insert(collection.key());
        index.collections.append(std::move(collection));
    }
    for (qsizetype i = 0; i < trackList.size(); ++i) {
        const JsonValue t = trackList.at(i);
        QString why;
        const std::optional<Track> track = PlayerSession::trackFromJson(t["track"], &why);
        const std::optional<DownloadFile> audio = readFile(t["audio"]);
        if (!track || !audio)
            return refuse(QStringLiteral("track %1 is damaged %2").arg(i).arg(why));
        // Unlike collections, a repeated track id is not refused: the later record replaces the
        // earlier one.
        index.tracks.insert(track->id, DownloadedTrack{*track, *audio});
    }
    for (qsizetype i = 0; i < coverList.size(); ++i) {
        const JsonValue c = coverList.at(i);
        const std::optional<QString> url = c["url"].string();
        const std::optional<DownloadFile> file = readFile(c["file"]);
        if (!url || url->isEmpty() || !file)
            return refuse(QStringLiteral("cover %1 is damaged").arg(i));
        index.covers.insert(DownloadFolder::coverStem(*url), DownloadedCover{*url, *file});
    }
    // Every listed track must have its record.
    for (const DownloadCollection &c : index.collections)
        for (const QString &id : c.trackIds)
            if (!index.tracks.contains(id))
                return refuse(QStringLiteral("track %1 has no record").arg(id));
    return index;
}

// An empty user or root leaves the path empty. Without this check an empty root would place the
// folder under the current directory.
DownloadFolder::DownloadFolder(QString root, const QString &userId)
    : path_(userId.isEmpty() || root.isEmpty() ? QString()
                                               : QDir(root).filePath(folderName(userId))) {}

// Takes the path as it is, without hashing. This suits folders found by userFolders(), whose names
// cannot be turned back into user ids.
DownloadFolder DownloadFolder::at(const QString &path) {
    DownloadFolder f;
    f.path_ = path;
    return f;
}

// The "u-" prefix is what userFolders() filters on, so both must agree. The "user:" text, like
// "track:" and "cover:" below, makes equal ids of different sorts hash differently.
QString DownloadFolder::folderName(const QString &userId) {
    return QStringLiteral("u-") + hashName(QStringLiteral("user:") + userId);
}

QString DownloadFolder::indexPath() const {
    return QDir(path_).filePath(kIndexFile);
}

QString DownloadFolder::audioPath(const QString &trackId) const {
    return QDir(path_).filePath(kTracksFolder + QLatin1Char('/') +
                                hashName(QStringLiteral("track:") + trackId) +
                                QStringLiteral(".audio"));
}

QString DownloadFolder::coverStem(const QString &url) {
    return hashName(QStringLiteral("cover:") + url);
}

QString DownloadFolder::coverPath(const QString &stem) const {
    return QDir(path_).filePath(kCoversFolder + QLatin1Char('/') + stem + QStringLiteral(".img"));
}

QStringList DownloadFolder::userFolders(const QString &root) {
    QStringList out;
    if (root.isEmpty())
        return out;
    const QDir dir(root);
    for (const QString &name :
         dir.entryList({QStringLiteral("u-*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        out.append(dir.filePath(name));
    return out;
}

// A missing index is a normal empty start, while one that cannot be read, is too large or fails to
// parse is renamed aside, so that the next save() doesn't overwrite it. Both cases return an empty
// index.
DownloadIndex DownloadFolder::load() const {
    if (!isValid())
        return {};
    QFile f(indexPath());
    if (!f.exists())
        return {};
    std::optional<DownloadIndex> index;
    // This reason stands when the file cannot be opened or exceeds the size limit, as fromJson()
    // is then not called.
    QString why = QStringLiteral("unreadable");
    if (f.open(QIODevice::ReadOnly) && f.size() <= kMaxIndexBytes)
        index = DownloadIndex::fromJson(f.readAll(), &why);
    // Closed before the rename below, because Windows normally refuses to rename an open file.
    f.close();
    if (index)
        return *index;
    const QString aside =
        indexPath() + QStringLiteral(".damaged-%1").arg(QDateTime::currentMSecsSinceEpoch());
    QFile::rename(indexPath(), aside);
    qCWarning(lcDownloads).noquote()
        << "Downloads: the index is damaged (" + why + ") and was set aside as"
        << QFileInfo(aside).fileName();
    return {};
}

// QSaveFile writes to a temporary file and puts it in place only on commit(), so a failed or
// interrupted write leaves the previous index as it was.
bool DownloadFolder::save(const DownloadIndex &index) const {
    if (!isValid())
        return false;
    // QSaveFile does not create missing folders, so the user's folder has to exist before open().
    QDir().mkpath(path_);
    QSaveFile f(indexPath());
    const QByteArray bytes = index.toJson();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        qCWarning(lcDownloads).noquote() << "Downloads: cannot write the index:" << f.errorString();
        return false;
    }
    return true;
}

// Deletes files in the two subfolders that the index doesn't name. An empty index keeps nothing
// there, so audio and covers would all go; the index file and its set-aside copies lie outside
// these subfolders and stay.
void DownloadFolder::removeStrayFiles(const DownloadIndex &index) const {
    if (!isValid())
        return;
    QSet<QString> kept;
    for (const DownloadedTrack &t : index.tracks) {
        const QString path = audioPath(t.track.id);
        kept.insert(QFileInfo(path).absoluteFilePath());
        // The part file is kept whatever the complete flag says, so an interrupted download can
        // still be resumed. Both sides of the comparison use absolute paths, so a relative root
        // matches as well.
        kept.insert(QFileInfo(partPath(path)).absoluteFilePath());
    }
    for (auto it = index.covers.cbegin(); it != index.covers.cend(); ++it) {
        const QString path = coverPath(it.key());
        kept.insert(QFileInfo(path).absoluteFilePath());
        kept.insert(QFileInfo(partPath(path)).absoluteFilePath());
    }
    for (const QString &sub : {kTracksFolder, kCoversFolder}) {
        QDirIterator it(QDir(path_).filePath(sub), QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            const QString file = QFileInfo(it.next()).absoluteFilePath();
            if (!kept.contains(file))
                QFile::remove(file);
        }
    }
}

// Measures the files themselves instead of trusting the recorded lengths. A complete file counts
// by its final path and an incomplete one by its part file: a complete track of 5 MB and another
// with 2 MB fetched give 7 MB. The index file is not included.
qint64 DownloadFolder::bytesOnDisk(const DownloadIndex &index) const {
    qint64 total = 0;
    for (const DownloadedTrack &t : index.tracks) {
        const QString path = audioPath(t.track.id);
        total += t.audio.complete ? fileBytes(path) : fileBytes(partPath(path));
    }
    for (auto it = index.covers.cbegin(); it != index.covers.cend(); ++it) {
        const QString path = coverPath(it.key());
        total += it->file.complete ? fileBytes(path) : fileBytes(partPath(path));
    }
    return total;
}

// The validity check must come first: QDir takes an empty path as the current directory, which
// would then be deleted with its contents.
bool DownloadFolder::removeAll() const {
    return isValid() && QDir(path_).removeRecursively();
}

// A missing file or a folder gives 0, so bytesOnDisk() can add up entries whose download hasn't
// begun.
qint64 fileBytes(const QString &path) {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

} // namespace orvane
