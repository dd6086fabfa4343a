/*
 * Ties the server together: start() opens storage, begins listening and registers the routes, and
 * handleRequest() takes each HTTP request from there to its answer. It copies the raw request into
 * a Request, lets dispatch() moderate, authenticate and route it, and turns exceptions into error
 * responses. Configured faults can drop or fail an API call before dispatch, or alter, delay or
 * reshape the answer afterwards; chooseForm() picks the shape and send() writes it. The random
 * faults share one seeded generator, so the order of draws is part of the behaviour.
 */
#include "platform.h"

#include "body_stream.h"
#include "hostile_answers.h"
#include "media_store.h"
#include "seed.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QtHttpServer/QHttpServerRequest>

Q_LOGGING_CATEGORY(lcPlatform, "orvane.devplatform")

namespace orvane::platform {

// Formats in UTC with a trailing Z: 0 becomes "1970-01-01T00:00:00Z".
QString isoFromSecs(qint64 secs) {
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(Qt::ISODate);
}

qint64 nowSecs() {
    return QDateTime::currentSecsSinceEpoch();
}

QString isoNow() {
    return isoFromSecs(nowSecs());
}

// Routes are tried in the order they were added, so a fixed path must be added before a "{}"
// pattern that would also match it.
void Router::add(const QByteArray &method, const QString &pattern, Access access, Handler handler) {
    routes_.push_back(
        {method, pattern.split(u'/', Qt::SkipEmptyParts), access, std::move(handler)});
}

// Compares segment by segment, where "{}" captures one segment. Empty segments are skipped, so a
// trailing slash makes no difference. The search goes on after a path match with the wrong method,
// and pathKnown then lets dispatch() answer 405 instead of 404. The params are written only on a
// full match.
const Router::Route *Router::match(const QByteArray &method, const QString &path,
                                   QStringList *params, bool *pathKnown) const {
    const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
    *pathKnown = false;
    for (const Route &r : routes_) {
        if (r.segments.size() != segments.size())
            continue;
        QStringList captured;
        bool ok = true;
        for (qsizetype i = 0; i < segments.size() && ok; ++i) {
            if (r.segments[i] == QLatin1String("{}"))
                captured.append(segments[i]);
            else
                ok = r.segments[i] == segments[i];
        }
        if (!ok)
            continue;
        *pathKnown = true;
        if (r.method == method || (method == "HEAD" && r.method == "GET")) {
            *params = captured;
            return &r;
        }
    }
    return nullptr;
}

// Members are initialised in declaration order, so settings_ must stay declared before faults_,
// which reads the seed from it.
Platform::Platform(Settings settings)
    : settings_(std::move(settings))
    , faults_(static_cast<quint32>(settings_.seed) ^ 0x5eedu) {}

Platform::~Platform() = default;

// A key file named in the settings must already exist; only the default file in the data directory
// is created when absent. Later starts read the same key again.
QByteArray Platform::loadSigningKey() {
    const QString path = settings_.signingKeyFile.isEmpty()
                             ? settings_.dataDir + QStringLiteral("/signing.key")
                             : settings_.signingKeyFile;
    QFile f(path);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the signing key file");
        const QByteArray key = f.readAll().trimmed();
        if (key.size() < 16)
            throw std::runtime_error("the signing key must be at least 16 characters");
        return key;
    }
    if (!settings_.signingKeyFile.isEmpty())
        throw std::runtime_error("the signing key file does not exist");
    // First start: a fresh random key, readable by the owner only.
    QByteArray raw(32, Qt::Uninitialized);
    // Eight 32-bit values fill the 32 bytes, and hex makes 64 characters of them, well over the
    // minimum of 16 checked on the next start.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(raw.data()), 8);
    const QByteArray key = raw.toHex();
    if (!f.open(QIODevice::WriteOnly) || f.write(key) != key.size())
        throw std::runtime_error("cannot write the signing key file");
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return key;
}

// The order matters: the data directory must exist before the database is opened, and the media
// store keeps a reference to that database. Failures come back as false with a message.
bool Platform::start(QString *error) {
    try {
        QDir().mkpath(settings_.dataDir + QStringLiteral("/media"));
        db_ = std::make_unique<Database>(settings_.dataDir + QStringLiteral("/platform.db"));
        tokens_ = std::make_unique<TokenService>(loadSigningKey(), settings_.tokenLifetimeSeconds);
        media_ = std::make_unique<MediaStore>(settings_.dataDir + QStringLiteral("/media"), *db_);
        // Only an empty tracks table is seeded, so existing data survives a restart.
        if (db_->scalar(QStringLiteral("SELECT COUNT(*) FROM tracks")).toLongLong() == 0)
            seedCatalogue(*db_, settings_.seed, settings_.catalogueSize);
    } catch (const std::exception &e) {
        *error = QString::fromUtf8(e.what());
        return false;
    }
    // listen() returns the port really bound, or 0 on failure. The base URL uses that value, so it
    // is also right when port 0 asked the system for a free one.
    port_ = listen(QHostAddress::LocalHost, settings_.port);
    if (port_ == 0) {
        *error = QStringLiteral("cannot listen on 127.0.0.1:%1").arg(settings_.port);
        return false;
    }
    settings_.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port_);
    // Creator routes first: "/api/v1/tracks/my" must win over "/api/v1/tracks/{}".
    registerAuthRoutes(*this);
    registerCreatorRoutes(*this);
    registerCatalogueRoutes(*this);
    registerLibraryRoutes(*this);
    registerBillingRoutes(*this);
    registerMediaRoutes(*this);
    registerSiteRoutes(*this);
    return true;
}

// Refusals are thrown as HttpError and turned into responses by handleRequest(). Moderation runs
// first so that the handler sees its decisions.
Response Platform::dispatch(Request &request) {
    const bool api = request.path.startsWith(QLatin1String("/api/v1/"));
    if (api) {
        moderate();
        const QByteArray auth = request.header("Authorization");
        // Without the header the request goes on with no user, which public routes accept. A
        // header that is present must be valid, even on a public route.
        if (!auth.isEmpty()) {
            if (!auth.startsWith("Bearer "))
                throw HttpError(401, QStringLiteral("Invalid authorization header"));
            request.userId = tokens_->verify(auth.mid(7).trimmed(), nowSecs());
            if (!request.userId)
                throw HttpError(401, QStringLiteral("Invalid or expired token"));
            // A token can outlive its account, so the user row is checked as well.
            if (!db_->exists(QStringLiteral("SELECT 1 FROM users WHERE id = ?"), {*request.userId}))
                throw HttpError(401, QStringLiteral("Unknown user"));
        }
    }
    bool pathKnown = false;
    const Router::Route *route =
        router_.match(request.method, request.path, &request.params, &pathKnown);
    if (!route) {
        if (pathKnown)
            throw HttpError(405, QStringLiteral("Method not allowed"));
        throw HttpError(404, QStringLiteral("Not found"));
    }
    // Checked after routing, so an anonymous request for an unknown path gets 404 and not 401.
    if (route->access == Access::User && !request.userId)
        throw HttpError(401, QStringLiteral("Not authenticated"));
    if (request.method != "GET" && request.method != "HEAD")
        touch(); // any write may change what the lists show
    return route->handler(request);
}

bool Platform::handleRequest(const QHttpServerRequest &raw, QTcpSocket *socket) {
    Request request;
    switch (raw.method()) {
    case QHttpServerRequest::Method::Get:
        request.method = "GET";
        break;
    case QHttpServerRequest::Method::Head:
        request.method = "HEAD";
        break;
    case QHttpServerRequest::Method::Post:
        request.method = "POST";
        break;
    case QHttpServerRequest::Method::Put:
        request.method = "PUT";
        break;
    case QHttpServerRequest::Method::Delete:
        request.method = "DELETE";
        break;
    case QHttpServerRequest::Method::Patch:
        request.method = "PATCH";
        break;
    default:
        request.method = "OTHER";
        break;
    }
    request.path = raw.url().path();
    request.query = raw.query();
    request.headers = raw.headers();
    request.body = raw.body();

    const bool api = request.path.startsWith(QLatin1String("/api/v1/"));
    // The rate is tested before the draw, so a fault that is switched off uses no random number.
    // The abort comes before dispatch(), so a dropped request has changed nothing.
    if (api && settings_.faultDropRate > 0 && faults_.generateDouble() < settings_.faultDropRate) {
        socket->abort();
        return true;
    }
    Response response;
    // An injected 503 also skips dispatch(), so a client can repeat the request without doubling
    // its effect.
    if (api && settings_.faultErrorRate > 0 &&
        faults_.generateDouble() < settings_.faultErrorRate) {
        response = Response::error(503, QStringLiteral("Service temporarily unavailable"));
    } else {
        try {
            response = dispatch(request);
        } catch (const HttpError &e) {
            response = Response::error(e.status(), e.detail());
        } catch (const std::exception &e) {
            // The exception text goes to the log only; the client gets a general message.
            qCWarning(lcPlatform).noquote()
                << request.method << request.path << "failed:" << e.what();
            response = Response::error(500, QStringLiteral("Internal error"));
        }
    }
    if (api && settings_.faultMarkup && response.contentType.startsWith("application/json"))
        response.body = withMarkup(response.body, settings_.baseUrl);
    // Chosen before any delay, so the draws follow the order of requests and not the order in
    // which timers fire.
    const Form form = chooseForm(request, response);
    if (api && settings_.faultLatencyMs > 0) {
        // The client may disconnect during the delay. The socket is the timer's context object, so
        // its deletion cancels the call, and the guard and state check cover one that is closed
        // but not yet deleted.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(settings_.faultLatencyMs, socket,
                           [this, guard, request, response = std::move(response), form]() {
                               if (guard && guard->state() == QAbstractSocket::ConnectedState)
                                   send(guard, request, response, form);
                           });
    } else {
        send(socket, request, std::move(response), form);
    }
    return true;
}

// HEAD answers carry no body to distort, so they stay plain and use no draw. The first fault that
// hits ends the sequence for that request.
Platform::Form Platform::chooseForm(const Request &request, const Response &response) {
    if (request.method == "HEAD")
        return Form::Plain;
    if (request.path.startsWith(QLatin1String("/api/v1/"))) {
        // One draw per configured fault, in a fixed order: a seed gives the same sequence.
        if (draw(settings_.faultEndlessRate))
            return Form::Endless;
        if (draw(settings_.faultOversizeRate))
            return Form::Oversize;
        if (draw(settings_.faultBombRate))
            return Form::Bomb;
        return Form::Plain;
    }
    if (request.path == QLatin1String("/download/version.json"))
        return settings_.faultEndlessManifest ? Form::Endless : Form::Plain;
    const bool image = request.path.startsWith(QLatin1String("/music-files/")) &&
                       response.status == 200 && response.contentType.startsWith("image/");
    if (image && settings_.faultEndlessImages)
        return Form::Endless;
    if (image && settings_.faultBombImages)
        return Form::Bomb;
    return Form::Plain;
}

// Plain and Bomb write a complete response, and disconnectFromHost() closes once the pending bytes
// are sent. Endless and Oversize hand the socket to BodyStream, which gets the head and a source
// of body pieces.
void Platform::send(QTcpSocket *socket, const Request &request, Response response, Form form) {
    const bool json = response.contentType.startsWith("application/json");
    switch (form) {
    case Form::Plain:
        socket->write(renderResponse(request, std::move(response)));
        socket->disconnectFromHost();
        return;
    case Form::Endless: {
        // API answers come chunked, the rest without any length: both end only at the close.
        const bool chunked = request.path.startsWith(QLatin1String("/api/v1/"));
        HeaderList extra;
        if (chunked)
            extra.append(qMakePair(QByteArray("Transfer-Encoding"), QByteArray("chunked")));
        BodyStream::start(socket, renderHead(response, extra),
                          json ? endlessJson(response.body)
                               : endlessPieces(response.body, QByteArray(64 * 1024, '\0')),
                          chunked);
        return;
    }
    case Form::Oversize: {
        PaddedJson padded = padJson(response.body, settings_.faultOversizeBytes);
        // The length must cover prefix, fill and suffix together, since the client reads exactly
        // that many bytes.
        const HeaderList extra{
            qMakePair(QByteArray("Content-Length"), QByteArray::number(padded.size()))};
        BodyStream::start(socket, renderHead(response, extra),
                          paddedPieces(std::move(padded.prefix), padded.fill, padded.fillBytes,
                                       std::move(padded.suffix)),
                          false);
        return;
    }
    case Form::Bomb:
        // JSON stays valid when inflated (whitespace after the value); an image gets zeros
        // after its end, which decoders ignore.
        response.body = deflateBomb(response.body, json ? ' ' : '\0', settings_.faultBombBytes);
        response.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
        // Byte ranges would now refer to the compressed body, so they are turned off for this
        // answer.
        response.ranges = false;
        socket->write(renderResponse(request, std::move(response)));
        socket->disconnectFromHost();
        return;
    }
}

// handleRequest() returns true on every path, so this fallback for unhandled requests simply leads
// to the same code.
void Platform::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    handleRequest(request, socket);
}

} // namespace orvane::platform
