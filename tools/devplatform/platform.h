#pragma once

#include "database.h"
#include "http.h"
#include "settings.h"
#include "token_service.h"

#include <QAbstractHttpServer>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <functional>
#include <memory>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

namespace orvane::platform {

class MediaStore;
using Handler = std::function<Response(Request &)>;
enum class Access { Public, User };

// Method + path pattern ("{}" matches one segment) to handler. Trailing "/" is ignored.
class Router {
public:
    void add(const QByteArray &method, const QString &pattern, Access access, Handler handler);

    struct Route {
        QByteArray method;
        QStringList segments;
        Access access;
        Handler handler;
    };
    // The matching route, or nullptr; pathKnown tells a 405 from a 404.
    const Route *match(const QByteArray &method, const QString &path, QStringList *params,
                       bool *pathKnown) const;

private:
    std::vector<Route> routes_;
};

class Platform : public QAbstractHttpServer {
public:
    explicit Platform(Settings settings);
    ~Platform() override;

    // Opens the store, seeds it when empty and listens on 127.0.0.1. False with a text on failure.
    bool start(QString *error);

    Settings &settings() { return settings_; }
    Database &db() { return *db_; }
    TokenService &tokens() { return *tokens_; }
    MediaStore &media() { return *media_; }
    Router &router() { return router_; }
    const QString &baseUrl() const { return settings_.baseUrl; }
    quint16 port() const { return port_; }

    // Moves pending submissions on by the moderation rule (see README.md).
    void moderate();

    // Changes whenever stored data may have changed; answers built from it can be reused.
    quint64 dataVersion() const { return dataVersion_; }
    void touch() { ++dataVersion_; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    // How an answer goes out: as it is, or in one of the hostile forms of fault injection.
    enum class Form { Plain, Endless, Oversize, Bomb };

    Response dispatch(Request &request);
    QByteArray loadSigningKey();
    bool draw(double share) { return share > 0 && faults_.generateDouble() < share; }
    Form chooseForm(const Request &request, const Response &response);
    void send(QTcpSocket *socket, const Request &request, Response response, Form form);

    Settings settings_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<TokenService> tokens_;
    std::unique_ptr<MediaStore> media_;
    Router router_;
    QRandomGenerator faults_;
    quint16 port_ = 0;
    quint64 dataVersion_ = 0;
};

// Times on the wire are ISO 8601 UTC texts.
QString isoNow();
QString isoFromSecs(qint64 secs);
qint64 nowSecs();

// Route areas.
void registerAuthRoutes(Platform &p);
void registerCatalogueRoutes(Platform &p);
void registerLibraryRoutes(Platform &p);
void registerCreatorRoutes(Platform &p);
void registerBillingRoutes(Platform &p);
void registerMediaRoutes(Platform &p);
void registerSiteRoutes(Platform &p);

} // namespace orvane::platform
