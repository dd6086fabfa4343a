#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <functional>
#include <optional>
#include <stdexcept>

namespace orvane::platform {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One request as the route handlers see it.
struct Request {
    QByteArray method;
    QString path;
    QUrlQuery query;
    HeaderList headers;
    QByteArray body;
    QStringList params;           // the "{}" segments of the matched route, in order
    std::optional<qint64> userId; // set when a valid bearer token came with the request

    QByteArray header(const QByteArray &name) const;
    QString queryValue(const QString &key) const;
};

struct Response {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    HeaderList headers;
    bool ranges = false; // answer byte ranges of the body (media)

    static Response json(QByteArray body, int status = 200);
    static Response html(const QString &body, int status = 200);
    static Response error(int status, const QString &detail);
};

// Thrown by handlers for every refusal; the server turns it into {"detail": ...}.
class HttpError : public std::runtime_error {
public:
    HttpError(int status, const QString &detail)
        : std::runtime_error(detail.toStdString())
        , status_(status)
        , detail_(detail) {}
    int status() const { return status_; }
    const QString &detail() const { return detail_; }

private:
    int status_;
    QString detail_;
};

QByteArray reasonPhrase(int status);

// Serialises a response (with byte ranges when asked) into the HTTP/1.1 bytes to send.
QByteArray renderResponse(const Request &request, Response response);
// The status line and headers of a response (its body not included), with `extra` headers
// after its own, ending with "Connection: close" and the blank line.
QByteArray renderHead(const Response &response, const HeaderList &extra);

// JSON request bodies: an object is required; typed reads refuse the wrong JSON type.
QJsonObject jsonBody(const Request &request);
std::optional<QString> optText(const QJsonObject &o, const QString &key);
QString requireText(const QJsonObject &o, const QString &key);
std::optional<bool> optBool(const QJsonObject &o, const QString &key);
std::optional<qint64> optInt(const QJsonObject &o, const QString &key);
// Identifiers may come as a whole number or as its text.
std::optional<qint64> optId(const QJsonObject &o, const QString &key);
qint64 requireId(const QJsonObject &o, const QString &key);
qint64 parseId(const QString &text); // path segments; 404 when not a valid id

// multipart/form-data
struct FormPart {
    QString name;
    QString fileName;
    QByteArray contentType;
    QByteArray data;
    bool isFile() const { return !fileName.isNull(); }
};
QList<FormPart> parseMultipart(const Request &request);
const FormPart *findPart(const QList<FormPart> &parts, const QString &name);
QList<const FormPart *> findParts(const QList<FormPart> &parts, const QString &name);
std::optional<QString> formText(const QList<FormPart> &parts, const QString &name);

QString htmlPage(const QString &title, const QString &bodyHtml);

} // namespace orvane::platform
