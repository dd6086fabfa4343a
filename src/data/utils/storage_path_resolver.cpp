/*
 * Builds media addresses from stored paths and one process-wide base, which a mutex guards. The
 * per-kind methods only choose a folder, and a suffix or size, then go through _publicUrl, which
 * does the checks and joins the base. _imageUrl adds a second step that rewrites the file name for
 * a sized variant. The base is read afresh on each call, so addresses built before setBaseUrl keep
 * the old one.
 */
#include "data/utils/storage_path_resolver.h"

#include <QMutex>
#include <QUrl>

namespace orvane {

namespace {

// Records are read on worker threads too (the track cache), while a new session may set the
// base: every use goes through the lock.
QMutex &storageLock() {
    static QMutex lock;
    return lock;
}

// Empty until the application hands in its storage (setBaseUrl).
QString &storageBase() {
    static QString base;
    return base;
}

} // namespace

// Copies the base under the lock and trims the copy after releasing it, so the stored text stays
// as given. A base ending in "//" loses both slashes, and a lone "/" becomes empty, which ends the
// loop.
QString StoragePathResolver::baseUrl() {
    QString b;
    {
        const QMutexLocker lock(&storageLock());
        b = storageBase();
    }
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    return b;
}

void StoragePathResolver::setBaseUrl(const QString &url) {
    const QMutexLocker lock(&storageLock());
    storageBase() = url;
}

QString StoragePathResolver::sizeName(ImageSize size) {
    switch (size) {
    case ImageSize::sm:
        return QStringLiteral("sm");
    case ImageSize::md:
        return QStringLiteral("md");
    case ImageSize::lg:
        return QStringLiteral("lg");
    // The original size leaves the switch and shares the final return with any value outside the
    // enum.
    case ImageSize::original:
        break;
    }
    return QStringLiteral("original");
}

// The match is case-sensitive and knows just these two schemes; any other text is handled as a
// storage path.
bool StoragePathResolver::_isAbsolute(const QString &path) {
    return path.startsWith(QLatin1String("http://")) || path.startsWith(QLatin1String("https://"));
}

// For path "a1", suffix ".mp3" and folder "songs/", the path becomes "songs/a1", then
// "songs/a1.mp3", and is joined to the base. A path that already holds a slash keeps its own
// folder.
StoragePathResolver::Path StoragePathResolver::_publicUrl(const Path &path, const QString &suffix,
                                                          const QString &folder) {
    if (!path || path->isEmpty())
        return std::nullopt;
    // An absolute address is returned as it is, with no folder, suffix or base added.
    if (_isAbsolute(*path)) {
        // Behind TLS storage a plain-http address could be read or swapped on the way.
        if (path->startsWith(QLatin1String("http://")) &&
            baseUrl().startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            return std::nullopt;
        return path;
    }
    QString p = *path;
    if (!p.contains(QLatin1Char('/')))
        p.prepend(folder);
    if (!suffix.isEmpty()) {
        // Only the last segment is searched for a dot, so a dot in a folder name doesn't stop the
        // suffix from being added.
        const QString lastSegment = p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
        if (!lastSegment.contains(QLatin1Char('.')) && !p.toLower().endsWith(suffix.toLower()))
            p.append(suffix);
    }
    // The join below adds its own slash, so a rooted path gives up its leading one.
    if (p.startsWith(QLatin1Char('/')))
        p.remove(0, 1);
    // A dot segment would leave the storage folder once the address is resolved.
    for (const QString &segment : p.split(QLatin1Char('/'))) {
        // Decoding lets "%2e%2e" be recognised as ".."; it serves the comparison only, and the
        // address keeps its original spelling.
        const QString plain = QUrl::fromPercentEncoding(segment.toUtf8());
        if (plain == u"." || plain == u"..")
            return std::nullopt;
    }
    return baseUrl() + QLatin1Char('/') + p;
}

// With size md, "a1.png" in "artists/" ends as "artists/a1_md.webp". Absolute addresses are
// rewritten the same way.
StoragePathResolver::Path StoragePathResolver::_imageUrl(const Path &path, const QString &folder,
                                                         ImageSize size) {
    Path url = _publicUrl(path, QString(), folder);
    if (!url || size == ImageSize::original)
        return url;
    QString u = *url;
    const qsizetype segmentStart = u.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = u.lastIndexOf(QLatin1Char('.'));
    // A dot before the last segment belongs to the host or a folder; cutting there would destroy
    // the address, so a name without an extension is left whole.
    if (dot >= segmentStart)
        u.truncate(dot);
    return u + QLatin1Char('_') + sizeName(size) + QLatin1String(".webp");
}

StoragePathResolver::Path StoragePathResolver::artistImage(const Path &path, ImageSize size) {
    return _imageUrl(path, QStringLiteral("artists/"), size);
}
StoragePathResolver::Path StoragePathResolver::bandImage(const Path &path, ImageSize size) {
    return _imageUrl(path, QStringLiteral("bands/"), size);
}
StoragePathResolver::Path StoragePathResolver::albumImage(const Path &path, ImageSize size) {
    return _imageUrl(path, QStringLiteral("albums/"), size);
}
StoragePathResolver::Path StoragePathResolver::trackImage(const Path &path, ImageSize size) {
    return _imageUrl(path, QStringLiteral("songs/"), size);
}
// Always the original size, so the stored file name is kept; playlistImage does the same.
StoragePathResolver::Path StoragePathResolver::genreImage(const Path &path) {
    return _imageUrl(path, QStringLiteral("genres/"), ImageSize::original);
}
StoragePathResolver::Path StoragePathResolver::playlistImage(const Path &path) {
    return _imageUrl(path, QStringLiteral("playlists/"), ImageSize::original);
}
// Bare names share the "songs/" folder with trackImage. A name with an extension, such as
// "a1.flac", keeps it.
StoragePathResolver::Path StoragePathResolver::trackAudio(const Path &path) {
    return _publicUrl(path, QStringLiteral(".mp3"), QStringLiteral("songs/"));
}

} // namespace orvane
