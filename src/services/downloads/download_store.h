#pragma once

#include "domain/entities/track.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// What a listener can make available offline.
enum class DownloadKind { Liked, Playlist, Album };

QString downloadKindName(DownloadKind kind); // "liked", "playlist", "album"
std::optional<DownloadKind> downloadKindFrom(const QString &name);
// "playlist:12"; Liked Songs has no id ("liked:").
QString downloadKey(DownloadKind kind, const QString &id);

// The cover kept for an image the service names: its 320-pixel variant (what the library's
// rows and the player show). A track without a picture of its own shows its album's.
std::optional<QString> downloadCoverUrl(const std::optional<QString> &imageUrl);
std::optional<QString> trackImageOf(const Track &track);

// A file of the downloads folder: a track's audio or a cover.
struct DownloadFile {
    qint64 length = -1; // as its answer announced it; -1 until one did
    bool complete = false;

    bool operator==(const DownloadFile &) const = default;
};

// One collection the listener made available offline.
struct DownloadCollection {
    DownloadKind kind = DownloadKind::Playlist;
    QString id; // empty for Liked Songs
    QString title;
    std::optional<QString> imageUrl; // the collection's cover as the service gave it
    qint64 addedMs = 0;              // when it was switched on: past the limit, oldest go first
    QStringList trackIds;            // in collection order
    bool listed = false;             // whether its track list has been read yet

    QString key() const { return downloadKey(kind, id); }
    bool operator==(const DownloadCollection &) const = default;
};

struct DownloadedTrack {
    Track track; // the record as the service gave it (remote addresses)
    DownloadFile audio;
};

struct DownloadedCover {
    QString url; // the storage address it comes from
    DownloadFile file;
};

// What one user has downloaded: kept as JSON in their folder. It is small (a record per track,
// written a moment after each change), read once per sign-in and replaced whole and atomically,
// like the listening reports' journal; a database would add a dependency for no gain here.
struct DownloadIndex {
    static constexpr int kVersion = 1;

    QList<DownloadCollection> collections;
    QHash<QString, DownloadedTrack> tracks; // by track id
    QHash<QString, DownloadedCover> covers; // by file stem (DownloadFolder::coverStem)

    const DownloadCollection *find(const QString &key) const;
    DownloadCollection *find(const QString &key);
    // Whether any collection still lists the track / uses the cover.
    bool usesTrack(const QString &trackId) const;
    bool usesCover(const QString &stem) const;

    QByteArray toJson() const;
    // The whole index or nothing, with the reason.
    static std::optional<DownloadIndex> fromJson(const QByteArray &text, QString *reason);
};

// One user's downloads on disk: `<root>/<hash of the user id>/` holding index.json,
// tracks/<hash of the track id>.audio and covers/<hash of the address>.img. Every name is made
// here; nothing the service sends becomes part of a path.
class DownloadFolder {
public:
    DownloadFolder() = default;
    DownloadFolder(QString root, const QString &userId);

    bool isValid() const { return !path_.isEmpty(); }
    QString path() const { return path_; }
    QString indexPath() const;
    QString audioPath(const QString &trackId) const;
    QString coverPath(const QString &stem) const;
    static QString coverStem(const QString &url);
    static QString partPath(const QString &finalPath) {
        return finalPath + QStringLiteral(".part");
    }

    // The saved index; an empty one when there is none. A damaged file is set aside (kept for a
    // person to look at) and the folder's files are then unknown: removeStrayFiles clears them.
    DownloadIndex load() const;
    bool save(const DownloadIndex &index) const;
    // Deletes every file of the folder that the index does not name (parts of files it names
    // stay, so transfers resume).
    void removeStrayFiles(const DownloadIndex &index) const;
    // Bytes the index's files take on disk, parts included.
    qint64 bytesOnDisk(const DownloadIndex &index) const;
    // The folder and everything in it.
    bool removeAll() const;

    // The folder name of a user: a hash, so the id itself never becomes a path.
    static QString folderName(const QString &userId);
    // Every user folder below `root` (absolute paths).
    static QStringList userFolders(const QString &root);
    static DownloadFolder at(const QString &path);

private:
    QString path_;
};

// Bytes of a file on disk (0 when it is missing).
qint64 fileBytes(const QString &path);

} // namespace orvane
