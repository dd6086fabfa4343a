#include "services/api/api_client.h"

#include "core/errors/app_exception.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrlQuery>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcApi, "orvane.api")

namespace orvane {

namespace {

// Idle time after which a request counts as failed; a stalled peer must not hang a view.
constexpr int kTransferTimeoutMs = 60000;

bool isTransportError(QNetworkReply::NetworkError e) {
    // 1..199: connection and proxy errors. Qt reports some statuses as protocol errors
    // (400 is ProtocolInvalidOperationError); those answers carry a status and count as HTTP.
    const int code = int(e);
    return code >= 1 && code <= 199;
}

// A failed exchange inside _send; _request turns it into "Network error".
struct TransportFailure {
    TransportErrorCause cause;
};

} // namespace

ApiClient::ApiClient(QUrl baseUrl, TokenGetter accessTokenGetter,
                     RefreshFunction refreshAccessToken)
    : baseUrl_(std::move(baseUrl))
    , accessTokenGetter_(std::move(accessTokenGetter))
    , refreshAccessToken_(std::move(refreshAccessToken))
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

QCoro::Task<ApiClient::Answer> ApiClient::_send(QByteArray method, QUrl url,
                                                std::optional<QByteArray> body,
                                                std::optional<QString> token, BodySink *sink) {
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    if (body)
        request.setRawHeader("Content-Type", "application/json");
    if (token && !token->isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);

    std::unique_ptr<QNetworkReply> reply;
    if (method == "GET")
        reply.reset(httpClient_->get(request));
    else if (body)
        reply.reset(httpClient_->sendCustomRequest(request, method, *body));
    else
        reply.reset(httpClient_->sendCustomRequest(request, method));

    // A successful body goes to the sink as it arrives; an error body is kept for the error.
    // Only a 2xx body streams early: a redirect being followed is not the answer.
    bool streaming = false;
    const auto stream = [&](bool finished) {
        if (!streaming) {
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (!status.isValid() || status.toInt() >= (finished ? 400 : 300))
                return;
            streaming = true;
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            sink->begin(reply->rawHeader("Content-Type"),
                        length.isValid() ? length.toLongLong() : -1);
        }
        if (reply->bytesAvailable() > 0)
            sink->append(reply->readAll());
    };
    QMetaObject::Connection streamer;
    if (sink)
        streamer = QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(),
                                    [&stream] { stream(false); });

    co_await qCoro(reply.get()).waitForFinished();
    QObject::disconnect(streamer);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportError(reply->error()) || !status.isValid()) {
        throw TransportFailure{TransportErrorCause{reply->errorString(), int(reply->error())}};
    }
    Answer answer;
    answer.status = status.toInt();
    answer.headers = reply->rawHeaderPairs();
    answer.contentType = reply->rawHeader("Content-Type");
    if (sink && answer.status < 400) {
        stream(true);
        co_return answer;
    }
    // One buffer of the body's size with room for the JSON parser's padding behind it, so
    // that a large list is parsed where it lies instead of being copied first.
    const qint64 size = reply->bytesAvailable();
    answer.body.reserve(size + JsonValue::kPadding);
    answer.body.resize(size);
    answer.body.resize(qMax<qint64>(0, reply->read(answer.body.data(), size)));
    co_return answer;
}

QCoro::Task<void> ApiClient::getInto(QString path, BodySink &sink) {
    co_await _exchange(QStringLiteral("GET"), std::move(path), std::nullopt, std::nullopt, &sink);
}

QCoro::Task<JsonValue> ApiClient::_request(QString method, QString path,
                                           std::optional<QueryParams> query,
                                           std::optional<JsonOut> body) {
    const Answer answer = co_await _exchange(std::move(method), std::move(path), std::move(query),
                                             std::move(body), nullptr);
    co_return parseBody(answer.body, answer.contentType);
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
                                                    std::optional<JsonOut> body, BodySink *sink) {
    const QString m = method.toUpper();
    if (m != u"GET" && m != u"POST" && m != u"PATCH" && m != u"DELETE")
        throw std::logic_error(("HTTP method " + method + " not supported").toStdString());

    // Keep this client alive for the whole call even if the session replaces it meanwhile.
    const auto self = weak_from_this().lock();

    const QUrl url = resolveUrl(baseUrl_, path, query);
    const std::optional<QString> token = accessToken();
    std::optional<QByteArray> payload;
    if (body && m != u"GET")
        payload = toJsonBytes(*body);

    Answer answer;
    try {
        answer = co_await _send(m.toLatin1(), url, payload, token, sink);
        if ((answer.status == 401 || answer.status == 403) && refreshAccessToken_) {
            const std::optional<QString> fresh = co_await refreshAccessToken_();
            if (fresh && !fresh->isEmpty())
                answer = co_await _send(m.toLatin1(), url, payload, fresh, sink);
        }
    } catch (const TransportFailure &f) {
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

    if (answer.status >= 400) {
        // The body is shown as the service sent it, not decoded as JSON.
        const QString text = decodeBody(answer.body, answer.contentType);
        qCDebug(lcApi).noquote() << m << url.path() << "failed with" << answer.status;
        throw AppException(QStringLiteral("HTTP %1: %2").arg(answer.status).arg(text),
                           HttpResponseCause{answer.status, answer.headers, answer.body});
    }

    co_return answer;
}

} // namespace orvane
