#pragma once

#include "core/async/cancel_token.h"
#include "core/json/json_value.h"
#include "core/json/json_writer.h"

#include <QCoroTask>
#include <QList>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QHttpMultiPart;

Q_DECLARE_LOGGING_CATEGORY(lcApi)

namespace orvane {

// Takes a successful answer's body piece by piece as it arrives, on the client's thread: a
// large list can be read while the rest is still on its way.
class BodySink {
public:
    virtual ~BodySink() = default;
    // Once per successful answer, before any bytes. The length is the sent Content-Length
    // (-1 without one): a size hint only.
    virtual void begin(const QByteArray &contentType, qint64 contentLength) = 0;
    virtual void append(QByteArray bytes) = 0;
};

// Query parameters in sending order. An invalid QVariant is an absent value, sent as "key=".
using QueryParams = QList<std::pair<QString, QVariant>>;

// One text field or file part of a multipart request.
struct MultipartPart {
    QString name;
    QByteArray data;                 // the body, unless it comes from `sourcePath`
    std::optional<QString> filename; // a file part (application/octet-stream) when set
    // When set, the body is this file, read as the request goes out (never held whole).
    QString sourcePath;
};

// The one transport to the platform's REST API. Immutable; hold it by shared_ptr so a
// running call keeps it alive when the session replaces it.
class ApiClient : public std::enable_shared_from_this<ApiClient> {
public:
    using TokenGetter = std::function<std::optional<QString>()>;
    // Given the token that was refused, answers the token to retry with (nothing: no retry).
    using RefreshFunction =
        std::function<QCoro::Task<std::optional<QString>>(std::optional<QString> refused)>;

    // Told after every exchange whether the API answered at all (any status) or the transport
    // failed: the application's connectivity state follows it.
    using ReachabilityObserver = std::function<void(bool answered)>;

    explicit ApiClient(QUrl baseUrl, TokenGetter accessTokenGetter = {},
                       RefreshFunction refreshAccessToken = {},
                       ReachabilityObserver reachability = {});
    ~ApiClient();
    ApiClient(const ApiClient &) = delete;
    ApiClient &operator=(const ApiClient &) = delete;

    const QUrl &baseUrl() const { return baseUrl_; }
    std::optional<QString> accessToken() const;

    QCoro::Task<JsonValue> get(QString path, std::optional<QueryParams> query = std::nullopt);
    QCoro::Task<JsonValue> post(QString path, std::optional<JsonOut> body = std::nullopt);
    QCoro::Task<JsonValue> del(QString path);
    // A multipart/form-data POST of `parts` in order (uploads). Everything else is as post():
    // the token retry (the parts are sent again, files read again), the answer caps and the
    // errors; only the transfer may stay idle longer, as the service takes a while over large
    // files. `control` is told the body's progress and may cancel it: a cancelled upload (also
    // one cancelled before it started) throws UploadCancelled.
    QCoro::Task<JsonValue> postMultipart(QString path, QList<MultipartPart> parts,
                                         std::optional<QueryParams> query = std::nullopt,
                                         UploadControl control = {});
    // A GET whose successful body goes to `sink` instead of being parsed; failures (and the
    // retry with a refreshed token) are those of get(). For the few answers that are large by
    // design: the body may reach `maxBytes`.
    QCoro::Task<void> getInto(QString path, BodySink &sink, qint64 maxBytes);

    // The text conversion of a query value ("1.0" for a whole real, "true" for a boolean).
    static QString queryValueText(const QVariant &value);
    // Decodes an answer body by its Content-Type header.
    static QString decodeBody(const QByteArray &body, const QByteArray &contentType);
    // An answer body as get() gives it: JSON (from the bytes when they are UTF-8, else from the
    // decoded text), the decoded text when it is not JSON, nothing when empty.
    static JsonValue parseBody(const QByteArray &body, const QByteArray &contentType);
    // Whether decodeBody reads a body of that content type as UTF-8.
    static bool isUtf8Body(const QByteArray &contentType);
    // Builds the request address from the base, a path and an optional query. Throws
    // AppException for a path with a "." or ".." segment, which resolution would remove.
    static QUrl resolveUrl(const QUrl &baseUrl, const QString &path,
                           const std::optional<QueryParams> &query);

    // Method, path, optional query and body; PATCH is accepted too.
    QCoro::Task<JsonValue> _request(QString method, QString path,
                                    std::optional<QueryParams> query = std::nullopt,
                                    std::optional<JsonOut> body = std::nullopt);

    // The multipart body of `parts`, as postMultipart sends it. A file name goes into its quoted
    // header parameter with quotes and line breaks percent-escaped, so it cannot end the
    // parameter or add a header. A part's source file is opened here and owned by the body;
    // one that cannot be opened throws AppException.
    static QHttpMultiPart *multipartBody(const QList<MultipartPart> &parts);

private:
    // What a request sends: nothing, JSON, or multipart parts (built anew for each send, since
    // a sent multipart body is consumed).
    struct Payload {
        std::optional<QByteArray> json;
        std::optional<QList<MultipartPart>> parts;
        UploadControl upload; // of multipart parts only
    };
    struct Answer {
        int status = 0;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray contentType;
    };
    // Sends once; a successful body goes to `sink` when one is given. A body past `maxBytes`
    // aborts the request; of an error answer only the start is kept.
    QCoro::Task<Answer> _send(QByteArray method, QUrl url, Payload payload,
                              std::optional<QString> token, BodySink *sink, qint64 maxBytes);
    // Sends with the token retry; throws AppException for transport failures and statuses
    // of 400 and above.
    QCoro::Task<Answer> _exchange(QString method, QString path, std::optional<QueryParams> query,
                                  Payload payload, BodySink *sink, qint64 maxBytes);

    QUrl baseUrl_;
    TokenGetter accessTokenGetter_;
    RefreshFunction refreshAccessToken_;
    ReachabilityObserver reachability_;
    std::unique_ptr<QNetworkAccessManager> httpClient_;
};

} // namespace orvane
