// Redirects of API calls against two real servers on loopback: the API, and another origin
// (same host, other port) that records whatever reaches it.
#include "core/errors/app_exception.h"
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "services/api/api_client.h"

#include <QTest>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

// The call's AppException message, or "" when it succeeded.
QString errorOf(QCoro::Task<JsonValue> &&task) {
    try {
        orvane::test::await(std::move(task));
    } catch (const AppException &e) {
        return e.message();
    }
    return {};
}

} // namespace

class TestApiRedirects : public QObject {
    Q_OBJECT

private slots:
    // Sign-in and refresh carry a password or a refresh token in their bodies (sent again on
    // 307/308); every call carries the access token. None of it may reach another origin.
    void nothingFollowsARedirectToAnotherOrigin_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        for (const int status : {301, 302, 303, 307, 308}) {
            const QByteArray code = QByteArray::number(status);
            QTest::newRow("sign-in " + code)
                << QByteArray("POST") << "/api/v1/auth/login" << status;
            QTest::newRow("refresh " + code)
                << QByteArray("POST") << "/api/v1/auth/refresh" << status;
            QTest::newRow("signed-in GET " + code)
                << QByteArray("GET") << "/api/v1/likes/tracks" << status;
        }
    }
    void nothingFollowsARedirectToAnotherOrigin() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        TestHttpServer api;
        TestHttpServer elsewhere;
        elsewhere.setFallback([](const auto &) { return ScriptedResponse::json("{}"); });
        api.on(method, path, ScriptedResponse::redirect(status, elsewhere.url(path)));
        auto client = std::make_shared<ApiClient>(
            api.baseUrl(), [] { return std::optional<QString>("access-secret"); });

        const QString error =
            method == "GET"
                ? errorOf(client->get(path))
                : errorOf(client->post(path, JsonOut{{"email", "a@b.c"},
                                                     {"password", "password-secret"},
                                                     {"refresh_token", "refresh-secret"}}));
        QCOMPARE(error, QString("Redirect to another address refused"));
        QCOMPARE(api.requestsTo(path).size(), 1);
        // Give a stray connection the time to arrive before looking.
        QVERIFY(!elsewhere.waitForRequests(1, 300));
        QVERIFY(elsewhere.requests().isEmpty());
    }

    // On the API's own origin a redirect is followed, token and body included.
    void aRedirectWithinTheApiIsFollowed() {
        TestHttpServer api;
        api.on("POST", "/api/v1/auth/login",
               ScriptedResponse::redirect(307, "/api/v1/auth/login2"));
        api.on("POST", "/api/v1/auth/login2", ScriptedResponse::json(R"({"ok":true})"));
        auto client = std::make_shared<ApiClient>(
            api.baseUrl(), [] { return std::optional<QString>("access-secret"); });
        const JsonValue answer =
            orvane::test::await(client->post("/api/v1/auth/login", JsonOut{{"password", "pw"}}));
        QCOMPARE(answer["ok"].toBool(), true);
        const auto followed = api.requestsTo("/api/v1/auth/login2");
        QCOMPARE(followed.size(), 1);
        QCOMPARE(followed.first().body, QByteArray(R"({"password":"pw"})"));
        QCOMPARE(followed.first().header("Authorization"), QByteArray("Bearer access-secret"));
    }

    // A loop ends after a few hops with a clear error (Qt's own limit is 50).
    void aRedirectLoopEndsSoon() {
        TestHttpServer api;
        api.on("GET", "/api/v1/genres/", ScriptedResponse::redirect(302, "/api/v1/genres/"));
        auto client = std::make_shared<ApiClient>(api.baseUrl());
        QCOMPARE(errorOf(client->get("/api/v1/genres/")), QString("Too many redirects"));
        // Five hops and the first request, one of them perhaps sent again on a fresh
        // connection: far from Qt's own 50.
        QVERIFY2(api.requestsTo("/api/v1/genres/").size() <= 8,
                 qPrintable(QString::number(api.requestsTo("/api/v1/genres/").size())));
    }
};

QTEST_GUILESS_MAIN(TestApiRedirects)
#include "tst_api_redirects.moc"
