// Every log line written while a session signs in, refreshes and signs out, with all
// categories at debug level, holds no token and no password. Runs the real machine store with
// no credential store reachable, so its once-per-run fallback line is captured too.
#include "core/errors/app_exception.h"
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"
#include "services/api/api_client.h"
#include "services/auth/auth_controller.h"
#include "services/auth/secure_token_store.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;
using orvane::test::tokenWithClaims;

namespace {

QMutex g_lock;
QStringList g_lines;

void capture(QtMsgType, const QMessageLogContext &context, const QString &message) {
    QMutexLocker locker(&g_lock);
    g_lines.append(QString::fromLatin1(context.category ? context.category : "") + ": " + message);
}

} // namespace

class TestAuthLogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // No session bus and no display: the credential store cannot be reached here.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }

    void noSecretInAnyLogLine() {
        const QString access = tokenWithClaims(R"({"sub":"u1","exp":4102444800})");
        const QString refresh = QStringLiteral("refresh-Zq81Xv");
        const QString fresh = tokenWithClaims(R"({"sub":"u1","exp":4102444801})");
        const QString freshRefresh = QStringLiteral("refresh-Kp02Lw");
        const QString password = QStringLiteral("pw-Hj7Nn2");
        const QStringList secrets{access,
                                  refresh,
                                  fresh,
                                  freshRefresh,
                                  password,
                                  access.section('.', 1, 1),
                                  fresh.section('.', 1, 1)};

        TestHttpServer server;
        server.on(
            "POST", "/api/v1/auth/signin",
            ScriptedResponse::json(QStringLiteral(R"({"access_token":"%1","refresh_token":"%2"})")
                                       .arg(access, refresh)
                                       .toUtf8()));
        server.on(
            "POST", "/api/v1/auth/refresh",
            ScriptedResponse::json(QStringLiteral(R"({"access_token":"%1","refresh_token":"%2"})")
                                       .arg(fresh, freshRefresh)
                                       .toUtf8()));
        // Then a refusal that echoes the token it refused.
        server.on(
            "POST", "/api/v1/auth/refresh",
            ScriptedResponse::json(
                QStringLiteral(R"({"detail":"bad token %1"})").arg(freshRefresh).toUtf8(), 401));
        server.on("GET", "/api/v1/me", ScriptedResponse::json(R"({"detail":"no"})", 401));

        QTemporaryDir dir;
        const QString settingsFile = dir.filePath("settings.ini");
        SecureTokenStore::Options options;
        options.service = QStringLiteral("OrvaneLogTest");
        options.settingsFile = settingsFile;
        options.timeoutMs = 5000;
        auto store = std::make_shared<SecureTokenStore>(options);

        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        {
            AuthController auth(store, server.baseUrl());
            QTRY_COMPARE(auth.state().status, AuthStatus::Unauthenticated);
            test::await(auth.signInAsync("me@example.com", password));
            QCOMPARE(auth.state().status, AuthStatus::Authenticated);
            QCOMPARE(test::await(auth.refreshIfPossible()), std::optional<QString>(fresh));

            // A shared-client call refused, refreshed (refused again), given up.
            ApiClient client(
                server.baseUrl(), [&] { return auth.state().accessToken; },
                [&](std::optional<QString> refused) -> QCoro::Task<std::optional<QString>> {
                    co_return co_await auth.refreshIfPossible(std::move(refused));
                });
            QVERIFY_THROWS_EXCEPTION(AppException, test::await(client.get("/api/v1/me")));
            QCOMPARE(auth.errorMessage(), AuthController::kSessionExpired);

            // No credential store confirmed the removal: the session ends, and the user is told.
            test::await(auth.signOutAsync());
            QVERIFY(!auth.isAuthenticated());
            QCOMPARE(auth.state().status, AuthStatus::Error);
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        QMutexLocker locker(&g_lock);
        QVERIFY2(g_lines.filter("orvane.auth").size() >= 4, qPrintable(g_lines.join('\n')));
        QCOMPARE(g_lines.filter("no credential store available").size(), 1);
        for (const QString &line : std::as_const(g_lines)) {
            // The fixture server's own request dump is the far end of the wire, not the client.
            if (line.startsWith("qt.httpserver"))
                continue;
            for (const QString &secret : secrets)
                QVERIFY2(!line.contains(secret), qPrintable("secret in log: " + line));
        }

        // The plain settings file never held a token either.
        QVERIFY(store->memoryOnly());
        QFile file(settingsFile);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            for (const QString &secret : secrets)
                QVERIFY(!text.contains(secret.toUtf8()));
        }
    }
};

QTEST_GUILESS_MAIN(TestAuthLogs)
#include "tst_auth_logs.moc"
