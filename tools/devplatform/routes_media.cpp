/*
 * Registers the routes that hand out stored media and take uploads. A download goes straight to
 * the media store with the name from the last path segment. An upload is split into form parts,
 * and its folder, sizes and file part are checked first; the checks throw HttpError before
 * anything is stored. The bytes then go to the store as audio or as an image, a row is added to
 * uploads under the name the store gave, and the answer carries the resulting path.
 */
#include "json_writer.h"
#include "media_store.h"
#include "platform.h"

namespace orvane::platform {

namespace {

const QStringList kFolders{QStringLiteral("artists"),   QStringLiteral("bands"),
                           QStringLiteral("albums"),    QStringLiteral("songs"),
                           QStringLiteral("playlists"), QStringLiteral("genres"),
                           QStringLiteral("covers")};

// A value from the query, else from a form field of the same name.
QString param(const Request &req, const QList<FormPart> &parts, const QString &key) {
    // A key present in the query wins even when its value is empty: with "?folder=" the form's
    // folder is not looked at, and the upload answers 422.
    if (req.query.hasQueryItem(key))
        return req.queryValue(key);
    return formText(parts, key).value_or(QString());
}

// Gives 0 when the size is absent or blank. "800" gives 800, while "-1", "20001" and "12px" all
// end in 422.
int sizeParam(const Request &req, const QList<FormPart> &parts, const QString &key) {
    const QString text = param(req, parts, key).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 0 || v > 20000)
        throw HttpError(422, QStringLiteral("\"%1\" must be a number of pixels").arg(key));
    return v;
}

} // namespace

void registerMediaRoutes(Platform &p) {
    Router &r = p.router();

    // Only the last segment names the file: folders are accepted as given and never reach a path.
    auto serve = [&p](Request &req) {
        auto file = p.media().fetch(req.params.last());
        if (!file)
            throw HttpError(404, QStringLiteral("File not found"));
        Response res;
        res.contentType = file->contentType;
        res.body = std::move(file->bytes);
        res.ranges = true;
        res.headers.append(
            qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=86400")));
        return res;
    };
    r.add("GET", QStringLiteral("/music-files/{}"), Access::Public, serve);
    r.add("GET", QStringLiteral("/music-files/{}/{}"), Access::Public, serve);
    r.add("GET", QStringLiteral("/music-files/{}/{}/{}"), Access::Public, serve);

    r.add("POST", QStringLiteral("/api/v1/storage/upload"), Access::User, [&p](Request &req) {
        const QList<FormPart> parts = parseMultipart(req);
        const QString folder = param(req, parts, QStringLiteral("folder")).trimmed();
        // The match is exact, so "Songs" is refused. Only a name from the list gets into the
        // returned path and the uploads row.
        if (!kFolders.contains(folder))
            throw HttpError(422, QStringLiteral("\"folder\" must be one of: %1")
                                     .arg(kFolders.join(QStringLiteral(", "))));
        const int minWidth = sizeParam(req, parts, QStringLiteral("min_width"));
        const int minHeight = sizeParam(req, parts, QStringLiteral("min_height"));
        const FormPart *file = findPart(parts, QStringLiteral("file"));
        if (!file || !file->isFile())
            throw HttpError(422, QStringLiteral("\"file\" is required"));
        JsonWriter w;
        w.beginObject();
        // A file for songs counts as audio only when its bytes start with RIFF; other files for
        // songs, such as a track's picture, take the image branch.
        if (folder == QLatin1String("songs") && file->data.startsWith("RIFF")) {
            int seconds = 0;
            const QString name =
                p.media().storeAudio(file->data, p.settings().audioUploadCap, &seconds);
            // The row comes after the store call because it needs the name that call returned.
            p.db().exec(QStringLiteral("INSERT INTO uploads (name, folder, kind, user_id, "
                                       "created_at) VALUES (?, ?, 'audio', ?, ?)"),
                        {name, folder, *req.userId, isoNow()});
            w.field("path", folder + u'/' + name).field("duration", seconds);
        } else {
            const auto stored =
                p.media().storeImage(file->data, minWidth, minHeight, p.settings().imageUploadCap);
            p.db().exec(QStringLiteral("INSERT INTO uploads (name, folder, kind, user_id, width, "
                                       "height, created_at) VALUES (?, ?, 'image', ?, ?, ?, ?)"),
                        {stored.name, folder, *req.userId, stored.width, stored.height, isoNow()});
            w.field("path", folder + u'/' + stored.name);
            w.field("width", stored.width).field("height", stored.height);
            w.field("url",
                    p.baseUrl() + QStringLiteral("/music-files/") + folder + u'/' + stored.name);
        }
        w.endObject();
        return Response::json(w.take(), 201);
    });
}

} // namespace orvane::platform
