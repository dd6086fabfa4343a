/*
 * Turns parsed requests into typed values for the handlers, and their responses into HTTP/1.1
 * bytes. The readers for JSON bodies, identifiers and multipart forms refuse bad input by throwing
 * HttpError with a 4xx status, so a handler can use what they return without checking its type
 * again. Optional readers return nullopt for an absent value, and the require variants build on
 * them. On the way out, renderResponse writes a complete response, while renderHead writes only
 * the head for a body that is sent separately.
 */
#include "http.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <cmath>

namespace orvane::platform {

// Names match without regard to case and the first match wins. An absent header and an empty one
// both come back as an empty array.
QByteArray Request::header(const QByteArray &name) const {
    for (const auto &[k, v] : headers) {
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

// Percent escapes are decoded, but QUrlQuery leaves a plus sign as it is instead of reading it as
// a space. An absent key gives an empty string.
QString Request::queryValue(const QString &key) const {
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

Response Response::json(QByteArray body, int status) {
    Response r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

Response Response::html(const QString &body, int status) {
    Response r;
    r.status = status;
    r.contentType = "text/html; charset=utf-8";
    r.body = body.toUtf8();
    return r;
}

Response Response::error(int status, const QString &detail) {
    // Going through QJsonDocument escapes quotes and control characters in the detail text.
    QJsonObject o{{QStringLiteral("detail"), detail}};
    return json(QJsonDocument(o).toJson(QJsonDocument::Compact), status);
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 303:
        return "See Other";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 413:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    case 416:
        return "Range Not Satisfiable";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        // Keeps the status line complete for a code without an entry here.
        return "Status";
    }
}

// Takes the response by value so that the body can be moved out and cut to the range. Status, body
// and Content-Range are settled first; the head is written afterwards from the final values.
QByteArray renderResponse(const Request &request, Response response) {
    int status = response.status;
    QByteArray body = std::move(response.body);
    HeaderList headers = response.headers;
    headers.prepend(qMakePair(QByteArray("Content-Type"), response.contentType));
    if (response.ranges) {
        headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
        // One range only: a list such as bytes=0-1,5-6 does not match, and the full body goes out
        // with the original status.
        static const QRegularExpression re(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
        const auto m = re.match(QString::fromLatin1(request.header("Range")).trimmed());
        // The pattern also accepts "bytes=-", which names no range; it is ignored like a missing
        // header.
        if (m.hasMatch() && !(m.captured(1).isEmpty() && m.captured(2).isEmpty())) {
            const qint64 total = body.size();
            qint64 from = 0;
            qint64 to = total - 1;
            if (m.captured(1).isEmpty()) {
                // A suffix range counts from the end: bytes=-100 of 1000 bytes starts at 900. A
                // suffix longer than the body starts at 0.
                from = qMax<qint64>(0, total - m.captured(2).toLongLong());
            } else {
                from = m.captured(1).toLongLong();
                // An end beyond the body is clamped: bytes=900-5000 of 1000 bytes becomes 900-999.
                // With no end given, `to` stays at the last byte.
                if (!m.captured(2).isEmpty())
                    to = qMin(to, m.captured(2).toLongLong());
            }
            // Also catches an empty body, where `from` can't be below a total of 0, as well as
            // bytes=-0 and reversed ranges such as bytes=5-2.
            if (from >= total || from > to) {
                status = 416;
                headers.append(
                    qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(total)));
                body.clear();
            } else {
                status = 206;
                headers.append(
                    qMakePair(QByteArray("Content-Range"), "bytes " + QByteArray::number(from) +
                                                               '-' + QByteArray::number(to) + '/' +
                                                               QByteArray::number(total)));
                // Both ends are inclusive, hence the + 1: 900-999 is 100 bytes.
                body = body.mid(from, to - from + 1);
            }
        }
    }
    QByteArray out;
    out.reserve(body.size() + 256);
    out += "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const auto &[k, v] : headers)
        out += k + ": " + v + "\r\n";
    // Measured after the range cut. A HEAD answer reports the length of the body it leaves out.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    if (request.method != "HEAD")
        out += body;
    return out;
}

// Writes no Content-Length and does not look at `ranges`; a caller that needs such headers passes
// them in `extra`.
QByteArray renderHead(const Response &response, const HeaderList &extra) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                     reasonPhrase(response.status) + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    for (const auto &[k, v] : response.headers + extra)
        out += k + ": " + v + "\r\n";
    out += "Connection: close\r\n\r\n";
    return out;
}

// Text that does not parse, an empty body included, is a 400; valid JSON of another shape, such as
// a list, is a 422.
QJsonObject jsonBody(const Request &request) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(request.body, &err);
    if (err.error != QJsonParseError::NoError)
        throw HttpError(400, QStringLiteral("Malformed JSON body"));
    if (!doc.isObject())
        throw HttpError(422, QStringLiteral("The body must be a JSON object"));
    return doc.object();
}

// Returns the exception instead of throwing it, so the throw stays visible in each reader.
static HttpError wrongType(const QString &key, const char *what) {
    return HttpError(422, QStringLiteral("\"%1\" must be %2").arg(key, QLatin1String(what)));
}

// A missing key and an explicit null both give nullopt, whereas an empty string is a value and is
// returned. A handler can therefore tell a cleared text from one that was not sent.
std::optional<QString> optText(const QJsonObject &o, const QString &key) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        throw wrongType(key, "text");
    return v.toString();
}

QString requireText(const QJsonObject &o, const QString &key) {
    auto v = optText(o, key);
    if (!v || v->trimmed().isEmpty())
        throw HttpError(422, QStringLiteral("\"%1\" is required").arg(key));
    // Trimming serves only the emptiness test; the text is returned with its outer spaces.
    return *v;
}

std::optional<bool> optBool(const QJsonObject &o, const QString &key) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isBool())
        throw wrongType(key, "a boolean");
    return v.toBool();
}

std::optional<qint64> optInt(const QJsonObject &o, const QString &key) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    const double d = v.toDouble();
    // JSON numbers arrive as doubles. The limit of 9e15 lies just under 2^53, below which a double
    // holds every whole number exactly, so the cast loses nothing. 3.0 is accepted and 3.5
    // refused.
    if (!v.isDouble() || std::floor(d) != d || std::abs(d) > 9e15)
        throw wrongType(key, "a whole number");
    return static_cast<qint64>(d);
}

// Blank text counts as absent, like null. The refusal depends on the form: the text "abc" or "-3"
// is a 404, as an id that can't exist, while the number -3 or 1.5 is a 422 for the wrong type.
std::optional<qint64> optId(const QJsonObject &o, const QString &key) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (v.isString()) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty())
            return std::nullopt;
        bool ok = false;
        const qint64 id = t.toLongLong(&ok);
        if (!ok || id <= 0)
            throw HttpError(404, QStringLiteral("Unknown %1").arg(key));
        return id;
    }
    const double d = v.toDouble();
    if (!v.isDouble() || std::floor(d) != d || d <= 0 || d > 9e15)
        throw wrongType(key, "an identifier");
    return static_cast<qint64>(d);
}

qint64 requireId(const QJsonObject &o, const QString &key) {
    auto id = optId(o, key);
    if (!id)
        throw HttpError(422, QStringLiteral("\"%1\" is required").arg(key));
    return *id;
}

// Zero, negative numbers, non-numeric text and values too large for 64 bits all end in the same
// 404.
qint64 parseId(const QString &text) {
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    if (!ok || id <= 0)
        throw HttpError(404, QStringLiteral("Not found"));
    return id;
}

static QByteArray headerParam(const QByteArray &header, const QByteArray &name) {
    // name="value" or name=value inside a header such as Content-Disposition.
    const QList<QByteArray> items = header.split(';');
    for (const QByteArray &raw : items) {
        const QByteArray item = raw.trimmed();
        const qsizetype eq = item.indexOf('=');
        // Only the header's side is lowercased, so callers must pass `name` in lower case.
        if (eq < 0 || item.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray value = item.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// Walks the body from delimiter to delimiter. At the top of each round `pos` stands on a
// delimiter, and what follows decides: two dashes end the form, a line break opens a part,
// anything else is a 400.
QList<FormPart> parseMultipart(const Request &request) {
    const QByteArray type = request.header("Content-Type");
    if (!type.trimmed().toLower().startsWith("multipart/form-data"))
        throw HttpError(415, QStringLiteral("Expected a multipart/form-data body"));
    const QByteArray boundary = headerParam(type, "boundary");
    if (boundary.isEmpty())
        throw HttpError(400, QStringLiteral("Multipart body without boundary"));
    const QByteArray delimiter = "--" + boundary;
    const QByteArray &body = request.body;
    QList<FormPart> parts;
    // Bytes before the first delimiter are skipped.
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        throw HttpError(400, QStringLiteral("Malformed multipart body"));
    while (true) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break; // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            throw HttpError(400, QStringLiteral("Malformed multipart body"));
        pos += 2;
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        // The line break before a delimiter belongs to the delimiter, not to the data. Searching
        // for both together also keeps a part whole when the boundary text appears in the middle
        // of a line.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        // A blank line found beyond the next delimiter belongs to a later part, so this one has no
        // proper end to its headers.
        if (headerEnd < 0 || next < 0 || headerEnd > next)
            throw HttpError(400, QStringLiteral("Malformed multipart body"));
        FormPart part;
        const QList<QByteArray> lines = body.mid(pos, headerEnd - pos).split('\n');
        for (const QByteArray &rawLine : lines) {
            // Splitting at the line feed leaves a carriage return at the end, which trimming
            // removes.
            const QByteArray line = rawLine.trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray key = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (key == "content-disposition") {
                part.name = QString::fromUtf8(headerParam(value, "name"));
                // Without filename= the name stays null, and that is how isFile() recognises a
                // text field.
                if (value.contains("filename="))
                    part.fileName = QString::fromUtf8(headerParam(value, "filename"));
            } else if (key == "content-type") {
                part.contentType = value;
            }
        }
        part.data = body.mid(headerEnd + 4, next - headerEnd - 4);
        // A part without a name is dropped without an error.
        if (!part.name.isEmpty())
            parts.append(part);
        // Skips the line break so that `pos` is on the delimiter again.
        pos = next + 2;
    }
    return parts;
}

// Returns the first match as a pointer into `parts`, so the list must outlive it and stay
// unmodified while it is used. The same holds for the pointers from findParts.
const FormPart *findPart(const QList<FormPart> &parts, const QString &name) {
    for (const FormPart &p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

QList<const FormPart *> findParts(const QList<FormPart> &parts, const QString &name) {
    QList<const FormPart *> out;
    for (const FormPart &p : parts) {
        if (p.name == name)
            out.append(&p);
    }
    return out;
}

// An absent field gives nullopt and an empty one gives empty text; an uploaded file under this
// name is refused.
std::optional<QString> formText(const QList<FormPart> &parts, const QString &name) {
    const FormPart *p = findPart(parts, name);
    if (!p)
        return std::nullopt;
    if (p->isFile())
        throw HttpError(422, QStringLiteral("\"%1\" must be a text field").arg(name));
    return QString::fromUtf8(p->data);
}

// The title is escaped here, but `bodyHtml` is inserted as it is, so callers must escape the
// values they put in it. Passing both to one arg() call keeps a %2 inside the title from being
// replaced.
QString htmlPage(const QString &title, const QString &bodyHtml) {
    return QStringLiteral("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                          "<title>%1</title><style>body{font-family:sans-serif;background:#121212;"
                          "color:#eee;max-width:720px;margin:40px auto;padding:0 16px}"
                          "a{color:#1db954}button{background:#1db954;border:0;padding:12px 28px;"
                          "border-radius:24px;font-size:16px;cursor:pointer}</style></head>"
                          "<body>%2</body></html>")
        .arg(title.toHtmlEscaped(), bodyHtml);
}

} // namespace orvane::platform
