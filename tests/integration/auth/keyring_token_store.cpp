// The session in the real OS credential store (a Secret Service over D-Bus). CTest runs this
// under tests/scripts/with-keyring.sh, which starts a private bus with an unlocked throw-away
// keyring; without one the test is skipped.
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"
#include "services/auth/auth_controller.h"
#include "services/auth/secure_token_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;
using orvane::test::tokenWithClaims;

namespace {} // namespace

// Each test builds its stores and controllers anew over one set of options, so a value that a
// later instance reads back has come from the credential store or the settings file, not from the
// memory of an earlier one. Both tests use the same service name and file, so each clears what it
// wrote.
class TestKeyringTokenStore : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    SecureTokenStore::Options options_;

    // Returns a new instance on each call. It copies nothing from earlier ones, only the options,
    // and so stands for the next start of the application.
    std::shared_ptr<SecureTokenStore> freshStore() const {
        return std::make_shared<SecureTokenStore>(options_);
    }

private slots:
    void initTestCase() {
        // A skip in initTestCase() skips the whole test class, so the tests below need no check of
        // their own.
        if (qEnvironmentVariable("ORVANE_TEST_KEYRING") != QLatin1String("1"))
            QSKIP("no unlocked keyring on a session bus here (run under with-keyring.sh)");
        options_.service = QStringLiteral("OrvaneTest");
        options_.settingsFile = dir_.filePath("settings.ini");
        options_.timeoutMs = 20000;
        auto probe = freshStore();
        // The variable only promises a keyring. A real write shows whether it answers:
        // memoryOnly() is asked after the write has finished.
        test::await(probe->write(AuthKeys::accessToken, "probe"));
        if (probe->memoryOnly())
            QSKIP("the credential store did not answer");
        test::await(probe->remove(AuthKeys::accessToken));
    }

    void keysGoToTheirStores() {
        auto store = freshStore();
        test::await(store->write(AuthKeys::accessToken, "access-kR2"));
        test::await(store->write(AuthKeys::refreshToken, "refresh-kR2"));
        test::await(store->write(AuthKeys::userEmail, "me@example.com"));
        test::await(store->write(AuthKeys::userId, "42"));
        // Checked before the reads, so that a fall back to memory is reported here and not as a
        // missing value in the next instance.
        QVERIFY(!store->memoryOnly());

        // Another instance (as in the next run) reads them back.
        auto next = freshStore();
        QCOMPARE(test::await(next->read(AuthKeys::accessToken)),
                 std::optional<QString>("access-kR2"));
        QCOMPARE(test::await(next->read(AuthKeys::refreshToken)),
                 std::optional<QString>("refresh-kR2"));
        QCOMPARE(test::await(next->read(AuthKeys::userEmail)),
                 std::optional<QString>("me@example.com"));
        QCOMPARE(test::await(next->read(AuthKeys::userId)), std::optional<QString>("42"));

        // The plain settings file holds e-mail and id, never a token.
        QFile file(options_.settingsFile);
        // Read straight from disk, past the store, to see the bytes that are really there.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("me@example.com"));
        QVERIFY(!text.contains("access-kR2"));
        QVERIFY(!text.contains("refresh-kR2"));

        for (const QString &key : AuthKeys::all())
            test::await(next->remove(key));
        // Removing what is gone is no failure.
        test::await(next->remove(AuthKeys::accessToken));
        auto after = freshStore();
        // A removed key reads as an empty optional, which differs from a stored empty string.
        for (const QString &key : AuthKeys::all())
            QCOMPARE(test::await(after->read(key)), std::optional<QString>());
    }

    void sessionSurvivesARestart() {
        TestHttpServer server;
        // The expiry lies far in the future, so a restore has no reason to refresh the token and
        // the request count at the end stays at one.
        const QString access = tokenWithClaims(R"({"sub":"u7","exp":4102444800})");
        server.on(
            "POST", "/api/v1/auth/signin",
            ScriptedResponse::json(QStringLiteral(R"({"access_token":"%1","refresh_token":"r-7"})")
                                       .arg(access)
                                       .toUtf8()));
        {
            AuthController auth(freshStore(), server.baseUrl());
            // The controller restores on its own after construction. Signing in before that has
            // settled would mix the two.
            QTRY_COMPARE_WITH_TIMEOUT(auth.state().status, AuthStatus::Unauthenticated, 20000);
            test::await(auth.signInAsync("me@example.com", "pw"));
            QCOMPARE(auth.state().status, AuthStatus::Authenticated);
        }
        {
            AuthController auth(freshStore(), server.baseUrl());
            QTRY_COMPARE_WITH_TIMEOUT(auth.state().status, AuthStatus::Authenticated, 20000);
            QCOMPARE(auth.state().accessToken, std::optional<QString>(access));
            QCOMPARE(auth.state().refreshToken, std::optional<QString>("r-7"));
            QCOMPARE(auth.userEmail(), QString("me@example.com"));
            // The sign-in answer has no user id field; "u7" is the "sub" claim of the access
            // token.
            QCOMPARE(auth.userId(), QString("u7"));
            test::await(auth.signOutAsync());
            QCOMPARE(auth.state().status, AuthStatus::Unauthenticated);
        }
        {
            // A third controller shows that signing out emptied the store and not just the state
            // of the second.
            AuthController auth(freshStore(), server.baseUrl());
            QTRY_COMPARE_WITH_TIMEOUT(auth.state().status, AuthStatus::Unauthenticated, 20000);
        }
        // Just the sign-in reached the server: neither the restores nor the sign-out sent a
        // request.
        QCOMPARE(server.requests().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestKeyringTokenStore)
#include "keyring_token_store.moc"
