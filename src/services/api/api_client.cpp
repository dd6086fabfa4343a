#include "services/api/api_client.h"

#include "core/async/worker_pool.h"
#include "core/errors/app_exception.h"
#include "services/network/reply_limit.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcApi, "orvane.api")

namespace orvane {

namespace {

// Idle time after which a request counts as failed; a stalled peer must not hang a view.
constexpr int kTransferTimeoutMs = 60000;
// The same for uploads: the service may read and check a whole album before it answers.
constexpr int kUploadTransferTimeoutMs = 10 * 60 * 1000;
// Unread bytes an answer may hold in the reply between two reads: each read copies at most
// this much, so the interface paints between them. Set before the request starts: the network
// thread had whole answers waiting before the headers reached this thread.
constexpr qint64 kArrivalBufferBytes = 1024 * 1024;
// Answers from this size on are parsed on a worker thread: the interface keeps painting.
constexpr qint64 kParseOnWorkerBytes = 256 * 1024;

static_assert(AppException::kTooManyRedirects == QNetworkReply::TooManyRedirectsError &&
              AppException::kInsecureRedirect == QNetworkReply::InsecureRedirectError);

bool isTransportError(QNetworkReply::NetworkError e) {
    // 1..199: connection and proxy errors. Qt reports some statuses as protocol errors
    // (400 is ProtocolInvalidOperationError); those answers carry a status and count as HTTP.
    const int code = int(e);
    return code >= 1 && code <= 199;
}

// A failed exchange inside _send; _request turns it into "Network error", or names the
// answer that outgrew its cap.
struct TransportFailure {
    TransportErrorCause cause;
    bool tooLarge = false;
    bool redirectRefused = false;
};

QString tooLargeText(qint64 maxBytes) {
    return ReplyLimit::tooLargeText(maxBytes);
}

} // namespace

ApiClient::ApiClient(QUrl baseUrl, TokenGetter accessTokenGetter,
                     RefreshFunction refreshAccessToken, ReachabilityObserver reachability)
    : baseUrl_(std::move(baseUrl))
    , accessTokenGetter_(std::move(accessTokenGetter))
    , refreshAccessToken_(std::move(refreshAccessToken))
    , reachability_(std::move(reachability))
    , httpClient_(std::make_unique<QNetworkAccessManager>()) {
    httpClient_->setTransferTimeout(kTransferTimeoutMs);
}

ApiClient::~ApiClient() = default;

std::optional<QString> ApiClient::accessToken() const {
    return accessTokenGetter_ ? accessTokenGetter_() : std::nullopt;
}

QCoro::Task<JsonValue> ApiClient::get(QString path, std::optional<QueryParams> query) {
    return _request(QStringLiteral("GET"), std::move(path), std::move(query));
}

QCoro::Task<JsonValue> ApiClient::post(QString path, std::optional<JsonOut> body) {
    return _request(QStringLiteral("POST"), std::move(path), std::nullopt, std::move(body));
}

QCoro::Task<JsonValue> ApiClient::del(QString path) {
    return _request(QStringLiteral("DELETE"), std::move(path));
}

QCoro::Task<JsonValue> ApiClient::postMultipart(QString path, QList<MultipartPart> parts,
                                                std::optional<QueryParams> query,
                                                UploadControl control) {
    const std::shared_ptr<CancelToken> cancel = control.cancel;
    if (cancel && cancel->isCancelled())
        throw UploadCancelled();
    Payload payload;
    payload.parts = std::move(parts);
    payload.upload = std::move(control);
    Answer answer;
    try {
        answer = co_await _exchange(QStringLiteral("POST"), std::move(path), std::move(query),
                                    std::move(payload), nullptr, answer_caps::kApi);
    } catch (const AppException &) {
        // The caller's abort ends the transfer like a failed one: say what it was.
        if (cancel && cancel->isCancelled())
            throw UploadCancelled();
        throw;
    }
    co_return parseBody(answer.body, answer.contentType);
}

namespace {

QByteArray quotedParameter(const QString &value) {
    QByteArray out = value.toUtf8();
    out.replace('"', "%22");
    out.replace('\r', "%0D");
    out.replace('\n', "%0A");
    return out;
}

} // namespace

QHttpMultiPart *ApiClient::multipartBody(const QList<MultipartPart> &parts) {
    auto body = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const MultipartPart &p : parts) {
        QHttpPart part;
        QByteArray disposition = "form-data; name=\"" + quotedParameter(p.name) + '"';
        if (p.filename) {
            disposition += "; filename=\"" + quotedParameter(*p.filename) + '"';
            part.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        }
        part.setRawHeader("Content-Disposition", disposition);
        if (p.sourcePath.isEmpty()) {
            part.setBody(p.data); // shared, not copied
        } else {
            // Read piece by piece as the request goes out; the body owns and closes it.
            auto *file = new QFile(p.sourcePath, body.get());
            if (!file->open(QIODevice::ReadOnly))
                throw AppException(
                    QStringLiteral("Cannot read %1: %2")
                        .arg(QFileInfo(p.sourcePath).fileName(), file->errorString()));
            part.setBodyDevice(file);
        }
        body->append(part);
    }
    return body.release();
}

QString ApiClient::queryValueText(const QVariant &value) {
    if (!value.isValid() || value.isNull())
        return QStringLiteral(""); // empty, not null: the key is sent as "key="
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return JsonValue::doubleText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return value.toString();
    }
}

QUrl ApiClient::resolveUrl(const QUrl &baseUrl, const QString &path,
                           const std::optional<QueryParams> &query) {
    // Resolution removes "." and ".." segments (encoded ones too): "/playlists/5/tracks/.."
    // would reach the playlist itself.
    const QString pathPart = path.left(path.indexOf(QLatin1Char('?')));
    for (const QString &segment : pathPart.split(QLatin1Char('/'))) {
        const QString plain = QUrl::fromPercentEncoding(segment.toUtf8());
        if (plain == u"." || plain == u"..")
            throw AppException(QStringLiteral("Invalid request path"));
    }
    QUrl url = baseUrl.resolved(QUrl(path));
    if (query) {
        QUrlQuery q;
        for (const auto &[key, value] : *query)
            q.addQueryItem(key, queryValueText(value));
        url.setQuery(q);
    }
    return url;
}

bool ApiClient::isUtf8Body(const QByteArray &contentType) {
    // Content-Type: type/subtype; param=value...
    const QList<QByteArray> parts = contentType.split(';');
    const QByteArray mediaType = parts.value(0).trimmed().toLower();
    QByteArray charset;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray p = parts[i].trimmed();
        const qsizetype eq = p.indexOf('=');
        if (eq > 0 && p.left(eq).trimmed().toLower() == "charset") {
            charset = p.mid(eq + 1).trimmed().toLower();
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    // Latin-1 and ASCII names, and any charset this client does not know, read as Latin-1:
    // ASCII is a subset, so stray high bytes cannot fail the decode.
    if (!charset.isEmpty())
        return charset == "utf-8" || charset == "utf8";
    return mediaType == "application/json";
}

QString ApiClient::decodeBody(const QByteArray &body, const QByteArray &contentType) {
    return isUtf8Body(contentType) ? QString::fromUtf8(body) : QString::fromLatin1(body);
}

QCoro::Task<ApiClient::Answer> ApiClient::_send(QByteArray method, QUrl url, Payload payload,
                                                std::optional<QString> token, BodySink *sink,
                                                qint64 maxBytes) {
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    if (payload.json)
        request.setRawHeader("Content-Type", "application/json");
    if (payload.parts)
        request.setTransferTimeout(kUploadTransferTimeoutMs);
    if (token && !token->isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    // Qt copies the request's headers (the token) and a 307/308's body (a password) to wherever
    // a redirect points, so only the API's own origin is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(answer_caps::kRedirects);

    std::unique_ptr<QNetworkReply> reply;
    if (method == "GET") {
        reply.reset(httpClient_->get(request));
    } else if (payload.parts) {
        const UploadControl &upload = payload.upload;
        // Cancelled while a refused token was being refreshed: the retry is not sent.
        if (upload.cancel && upload.cancel->isCancelled())
            throw TransportFailure{TransportErrorCause{QStringLiteral("Upload cancelled"),
                                                       int(QNetworkReply::OperationCanceledError)}};
        // The manager sets the multipart Content-Type with its boundary. Files are opened
        // again for every send.
        QHttpMultiPart *body = multipartBody(*payload.parts);
        reply.reset(method == "POST" ? httpClient_->post(request, body)
                                     : httpClient_->sendCustomRequest(request, method, body));
        body->setParent(reply.get());
        if (upload.onProgress)
            QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(),
                             [report = upload.onProgress](qint64 sent, qint64 total) {
                                 // The reply ends with (0, 0), which tells nothing.
                                 if (total > 0)
                                     report(sent, total);
                             });
        if (upload.cancel)
            QObject::connect(upload.cancel.get(), &CancelToken::cancelled, reply.get(),
                             &QNetworkReply::abort, Qt::QueuedConnection);
    } else if (payload.json) {
        reply.reset(httpClient_->sendCustomRequest(request, method, *payload.json));
    } else {
        reply.reset(httpClient_->sendCustomRequest(request, method));
    }

    const auto statusNow = [&] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return status.isValid() ? status.toInt() : 0;
    };
    // Whether the answer outgrew its cap, and the kept start of an error answer that did.
    bool tooLarge = false;
    std::optional<QByteArray> errorHead;
    const auto stop = [&] {
        // Queued: aborting here would finish the reply inside its own signal.
        QMetaObject::invokeMethod(reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
    };

    // A successful body goes to the sink as it arrives; an error body is kept for the error.
    // Only a 2xx body streams early: a redirect being followed is not the answer.
    bool streaming = false;
    qint64 streamed = 0;
    const auto stream = [&](bool finished) {
        if (!streaming) {
            const int status = statusNow();
            if (status == 0 || status >= (finished ? 400 : 300))
                return;
            streaming = true;
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            sink->begin(reply->rawHeader("Content-Type"),
                        length.isValid() ? length.toLongLong() : -1);
        }
        if (reply->bytesAvailable() <= 0)
            return;
        QByteArray chunk = reply->readAll();
        streamed += chunk.size();
        if (streamed > maxBytes) {
            tooLarge = true;
            return;
        }
        sink->append(std::move(chunk));
    };
    // A successful body without a sink is taken from the reply as it arrives: copying a large
    // answer out of the reply's buffer at once held the interface thread for a long moment.
    QByteArray received;
    const auto receive = [&] {
        const int status = statusNow();
        if (status < 200 || status >= 300 || reply->bytesAvailable() <= 0)
            return;
        if (received.isNull()) {
            // Room for the announced body with the parser's padding behind it.
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() <= maxBytes)
                received.reserve(length.toLongLong() + JsonValue::kPadding);
        }
        // Read straight behind what came before: one copy of each byte.
        const qsizetype start = received.size();
        const qint64 available = reply->bytesAvailable();
        received.resize(start + available);
        received.resize(start + qMax<qint64>(0, reply->read(received.data() + start, available)));
    };
    // Every piece of the body is counted as it arrives (after decompression), and a body
    // announced larger than the cap is not waited for.
    const auto watch = [&] {
        if (tooLarge || errorHead)
            return;
        const int status = statusNow();
        if (status >= 400) {
            // Only the start of an error answer is read: the rest need not arrive at all.
            reply->setReadBufferSize(ReplyLimit::bufferFor(answer_caps::kErrorBodyKept));
            if (reply->bytesAvailable() > answer_caps::kErrorBodyKept) {
                errorHead = reply->read(answer_caps::kErrorBodyKept);
                stop();
            }
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (sink)
            stream(false);
        else if (received.size() + reply->bytesAvailable() <= maxBytes)
            receive();
        if (streamed + received.size() + reply->bytesAvailable() > maxBytes ||
            (status != 0 && length.isValid() && length.toLongLong() > maxBytes))
            tooLarge = true;
        if (tooLarge)
            stop();
    };
    // The transfer waits while this much is unread, so nothing arrives past the cap before the
    // queued abort runs.
    reply->setReadBufferSize(kArrivalBufferBytes);
    const QMetaObject::Connection onData =
        QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), watch);
    const QMetaObject::Connection onHeaders =
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), watch);

    co_await qCoro(reply.get()).waitForFinished();
    QObject::disconnect(onData);
    QObject::disconnect(onHeaders);

    if (tooLarge)
        throw TransportFailure{TransportErrorCause{tooLargeText(maxBytes), 0}, true};
    if (reply->error() == QNetworkReply::InsecureRedirectError)
        throw TransportFailure{
            TransportErrorCause{QStringLiteral("Redirect to another address refused"),
                                int(reply->error())},
            false, true};
    if (reply->error() == QNetworkReply::TooManyRedirectsError)
        throw TransportFailure{
            TransportErrorCause{QStringLiteral("Too many redirects"), int(reply->error())}, false,
            true};
    const int status = statusNow();
    // Below 400 any error is a broken transfer (a cut or undecodable body), never an answer.
    const bool failed = isTransportError(reply->error()) ||
                        (status < 400 && reply->error() != QNetworkReply::NoError);
    if (!errorHead && (failed || status == 0)) {
        qCDebug(lcApi).noquote() << "transfer failed:" << reply->errorString();
        throw TransportFailure{TransportErrorCause{reply->errorString(), int(reply->error())}};
    }
    Answer answer;
    answer.status = status;
    answer.headers = reply->rawHeaderPairs();
    answer.contentType = reply->rawHeader("Content-Type");
    if (errorHead) {
        answer.body = std::move(*errorHead);
        co_return answer;
    }
    // A successful answer shorter than it announced was cut off, whatever the reply says (a
    // close that arrives with the last bytes can pass for the end of the body).
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const auto checkComplete = [&](qint64 received) {
        if (answer.status < 400 && announced.isValid() &&
            reply->rawHeader("Content-Encoding").isEmpty() && received != announced.toLongLong())
            throw TransportFailure{TransportErrorCause{QStringLiteral("Connection closed"),
                                                       int(QNetworkReply::RemoteHostClosedError)}};
    };
    if (sink && answer.status < 400) {
        stream(true);
        if (tooLarge)
            throw TransportFailure{TransportErrorCause{tooLargeText(maxBytes), 0}, true};
        checkComplete(streamed);
        co_return answer;
    }
    checkComplete(received.size() + reply->bytesAvailable());
    // One buffer of the body's size with room for the JSON parser's padding behind it, so
    // that a large list is parsed where it lies instead of being copied first.
    const qint64 size =
        qMin(reply->bytesAvailable(),
             answer.status >= 400 ? answer_caps::kErrorBodyKept : maxBytes - received.size());
    answer.body = std::move(received);
    const qint64 start = answer.body.size();
    if (answer.body.capacity() < start + size + JsonValue::kPadding)
        answer.body.reserve(start + size + JsonValue::kPadding);
    answer.body.resize(start + size);
    answer.body.resize(start + qMax<qint64>(0, reply->read(answer.body.data() + start, size)));
    co_return answer;
}

QCoro::Task<void> ApiClient::getInto(QString path, BodySink &sink, qint64 maxBytes) {
    co_await _exchange(QStringLiteral("GET"), std::move(path), std::nullopt, Payload{}, &sink,
                       maxBytes);
}

QCoro::Task<JsonValue> ApiClient::_request(QString method, QString path,
                                           std::optional<QueryParams> query,
                                           std::optional<JsonOut> body) {
    Payload payload;
    if (body && method.toUpper() != u"GET")
        payload.json = toJsonBytes(*body);
    const Answer answer = co_await _exchange(std::move(method), std::move(path), std::move(query),
                                             std::move(payload), nullptr, answer_caps::kApi);
    if (answer.body.size() < kParseOnWorkerBytes)
        co_return parseBody(answer.body, answer.contentType);
    // Named, not a temporary of the co_await expression: GCC 12 destroys such a temporary twice.
    QFuture<JsonValue> parsing = runOnDataWorker(
        [body = answer.body, type = answer.contentType] { return parseBody(body, type); });
    co_return co_await parsing;
}

JsonValue ApiClient::parseBody(const QByteArray &body, const QByteArray &contentType) {
    if (body.isEmpty())
        return JsonValue();
    // Valid UTF-8 JSON is parsed from the received bytes as they are (the parser checks the
    // encoding); anything else goes through the decoded text.
    if (isUtf8Body(contentType)) {
        if (auto parsed = JsonValue::tryParse(body))
            return *parsed;
    }
    const QString text = decodeBody(body, contentType);
    if (auto parsed = JsonValue::tryParse(text.toUtf8()))
        return *parsed;
    return JsonValue::fromText(text);
}

QCoro::Task<ApiClient::Answer> ApiClient::_exchange(QString method, QString path,
                                                    std::optional<QueryParams> query,
                                                    Payload payload, BodySink *sink,
                                                    qint64 maxBytes) {
    const QString m = method.toUpper();
    if (m != u"GET" && m != u"POST" && m != u"PATCH" && m != u"DELETE")
        throw std::logic_error(("HTTP method " + method + " not supported").toStdString());

    // Keep this client alive for the whole call even if the session replaces it meanwhile.
    const auto self = weak_from_this().lock();

    const QUrl url = resolveUrl(baseUrl_, path, query);
    const std::optional<QString> token = accessToken();
    if (m == u"GET")
        payload = Payload{};

    Answer answer;
    try {
        answer = co_await _send(m.toLatin1(), url, payload, token, sink, maxBytes);
        if ((answer.status == 401 || answer.status == 403) && refreshAccessToken_) {
            const std::optional<QString> fresh = co_await refreshAccessToken_(token);
            if (fresh && !fresh->isEmpty())
                answer = co_await _send(m.toLatin1(), url, payload, fresh, sink, maxBytes);
        }
    } catch (const TransportFailure &f) {
        if (reachability_ && !f.tooLarge && !f.redirectRefused)
            reachability_(false);
        if (f.tooLarge) {
            qCWarning(lcApi).noquote() << m << url.path() << f.cause.description;
            throw AppException(f.cause.description, f.cause);
        }
        if (f.redirectRefused) {
            // Not a network failure: the service answered, with an address the client will
            // not follow.
            qCWarning(lcApi).noquote() << m << url.path() << f.cause.description;
            throw AppException(f.cause.description, f.cause);
        }
        throw AppException(QStringLiteral("Network error"), f.cause);
    } catch (const AppException &e) {
        throw AppException(QStringLiteral("Network error"), TransportErrorCause{e.message(), 0});
    } catch (const std::exception &e) {
        throw AppException(QStringLiteral("Network error"),
                           TransportErrorCause{QString::fromUtf8(e.what()), 0});
    } catch (...) {
        throw AppException(QStringLiteral("Network error"),
                           TransportErrorCause{QStringLiteral("Unknown error"), 0});
    }

    if (reachability_)
        reachability_(true);
    if (answer.status >= 400) {
        // The body is shown as the service sent it, not decoded as JSON, cut to a length a
        // message box and a log line can hold.
        const QString text = clippedText(decodeBody(answer.body, answer.contentType));
        qCDebug(lcApi).noquote() << m << url.path() << "failed with" << answer.status;
        throw AppException(QStringLiteral("HTTP %1: %2").arg(answer.status).arg(text),
                           HttpResponseCause{answer.status, answer.headers, answer.body});
    }

    co_return answer;
}

} // namespace orvane
