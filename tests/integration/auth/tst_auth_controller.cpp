// The session controller against a real HTTP server on loopback, with the in-memory store.
#include "app/app_scope.h"
#include "core/errors/app_exception.h"
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"
#include "services/api/api_client.h"
#include "services/auth/auth_controller.h"
#include "services/auth/memory_token_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;
using orvane::test::tokenWithClaims;

namespace {

// A token for user `sub` expiring `secondsFromNow` from now.
QString token(const char *sub, qint64 secondsFromNow = 3600) {
    // The "exp" claim counts seconds since the epoch. A negative offset gives a token that has
    // already expired, and two offsets give two different strings for the same user: the refresh
    // tests tell the old token (3600) from the new one (7200) that way.
    const qint64 exp = QDateTime::currentSecsSinceEpoch() + secondsFromNow;
    return tokenWithClaims(QStringLiteral(R"({"sub":"%1","exp":%2})").arg(sub).arg(exp).toUtf8());
}

// The body of a successful sign-in or refresh. "expires_at" holds no usable time, so the tests
// that pass with it show that the controller does not depend on that field.
QByteArray pairJson(const QString &access, const QString &refresh) {
    return QStringLiteral(R"({"access_token":"%1","refresh_token":"%2","expires_at":"x"})")
        .arg(access, refresh)
        .toUtf8();
}

// QCOMPARE wants the same type on both sides, and the fields of the state are optionals.
std::optional<QString> opt(const char *text) {
    return QString::fromUtf8(text);
}

// A controller over a store holding `stored`, with its restore finished.
struct Session {
    explicit Session(const QUrl &baseUrl, QHash<QString, QString> stored = {})
        : store(std::make_shared<MemoryTokenStore>(std::move(stored)))
        , auth(std::make_unique<AuthController>(store, baseUrl)) {
        // The constructor of the controller only starts the restore, and the status stays Unknown
        // until it is done. The wait runs the event loop meanwhile, for at most 5 s. A refresh
        // started by the restore may still be running afterwards.
        restored =
            QTest::qWaitFor([this] { return auth->state().status != AuthStatus::Unknown; }, 5000);
    }

    // Must stay declared before auth: members are initialized in this order, and the controller is
    // built from the store. Sharing it lets a test read the values, or make the store fail, while
    // the controller uses it.
    std::shared_ptr<MemoryTokenStore> store;
    std::unique_ptr<AuthController> auth;
    bool restored = false;
};

// A complete session with all four keys. The e-mail and user id differ from those the tests sign
// in with, so a check can tell a kept value from a replaced one. An empty `refresh` stores the key
// with an empty value; it does not leave it out.
QHash<QString, QString> storedSession(const QString &access, const QString &refresh = "r0") {
    return {{AuthKeys::accessToken, access},
            {AuthKeys::refreshToken, refresh},
            {AuthKeys::userEmail, "old@example.com"},
            {AuthKeys::userId, "u0"}};
}

} // namespace

// The tests script the server's answers, build a controller over a filled or empty store, run an
// operation and then compare the controller's state, the values in the store and the requests the
// server recorded. The last three go through AppScope, where the API client gets its new token
// from the session's controller after a refusal. Each test has its own server and store, so their
// order does not matter.
class TestAuthController : public QObject {
    Q_OBJECT

private slots:
    void restore_data();
    void restore();
    void restoreWithExpiredTokenStartsRefresh();
    void signInStoresSession();
    void signInFailureKeepsTokens_data();
    void signInFailureKeepsTokens();
    void signInWithoutAccessToken();
    void signUp_data();
    void signUp();
    void signUpFailureSkipsSignIn();
    void signOutRemovesAllKeys();
    void signOutStoreFailure();
    void overlappingRefreshesSendOneRequest();
    void waitersOfFailedRefreshGetNothing();
    void failedRefreshEndsSession();
    void refreshWithoutRefreshToken();
    void clearError();
    void sharedClientRetriesWithRefreshedToken();
    void burstOfRefusalsCostsOneRefresh();
    void sessionChangesOnlyOnSignInAndOut();
};

void TestAuthController::restore_data() {
    // restore() splits each entry at its first '=', so "key=" stands for a key stored with an
    // empty value, while a key without an entry is absent.
    QTest::addColumn<QStringList>("stored"); // key=value pairs
    QTest::addColumn<QString>("status");

    QTest::newRow("nothing stored") << QStringList() << "unauthenticated";
    // An empty access token counts as no session, even with a refresh token beside it.
    QTest::newRow("empty access token")
        << QStringList{AuthKeys::accessToken + "=", AuthKeys::refreshToken + "=r"}
        << "unauthenticated";
    // The access token alone is enough to be signed in; the other three keys may be missing.
    QTest::newRow("tokens only") << QStringList{AuthKeys::accessToken + "=" + token("u1")}
                                 << "authenticated";
}

void TestAuthController::restore() {
    QFETCH(QStringList, stored);
    QFETCH(QString, status);
    TestHttpServer server;
    QHash<QString, QString> values;
    for (const QString &pair : stored)
        values.insert(pair.section('=', 0, 0), pair.section('=', 1));
    Session s(server.baseUrl(), values);
    QCOMPARE(s.auth->statusName(), status);
    QCOMPARE(s.auth->isAuthenticated(), status == "authenticated");
    // Absent keys stay absent; the token's claims are not read at restore.
    QVERIFY(!s.auth->state().userEmail);
    QVERIFY(!s.auth->state().userId);
    // The stored token is valid for an hour, so restoring it needs no network. The row with a
    // refresh token but an empty access token sends nothing either.
    QVERIFY(server.requests().isEmpty());
}

void TestAuthController::restoreWithExpiredTokenStartsRefresh() {
    TestHttpServer server;
    const QString fresh = token("u9");
    // The route has to exist before the session is built, because the restore itself sends the
    // refresh.
    server.on("POST", "/api/v1/auth/refresh", ScriptedResponse::json(pairJson(fresh, "r1")));
    Session s(server.baseUrl(), storedSession(token("u0", -120)));

    // The session counts as restored before the refresh is answered, so the request and the new
    // token are both waited for.
    QVERIFY(server.waitForRequests(1));
    QCOMPARE(server.requests().at(0).path, QString("/api/v1/auth/refresh"));
    QCOMPARE(server.requests().at(0).body, QByteArray(R"({"refresh_token":"r0"})"));
    QTRY_COMPARE(s.auth->state().accessToken, std::optional<QString>(fresh));
    QCOMPARE(s.auth->state().status, AuthStatus::Authenticated);
    QCOMPARE(s.auth->state().userId, opt("u0")); // kept, not taken from the new token
    QCOMPARE(s.store->values().value(AuthKeys::accessToken), fresh);
    QCOMPARE(s.store->values().value(AuthKeys::refreshToken), QString("r1"));
}

void TestAuthController::signInStoresSession() {
    TestHttpServer server;
    const QString access = token("user-17");
    server.on("POST", "/api/v1/auth/signin", ScriptedResponse::json(pairJson(access, "r1")));
    Session s(server.baseUrl());
    // Connected after the restore, so the list holds just the changes made by the sign-in: one to
    // Loading, one to Authenticated. The status is read inside the signal, since later only the
    // last one could be seen.
    QList<AuthStatus> seen;
    connect(s.auth.get(), &AuthController::stateChanged, this,
            [&] { seen.append(s.auth->state().status); });

    test::await(s.auth->signInAsync("me@example.com", "secret pw"));

    QCOMPARE(seen, (QList<AuthStatus>{AuthStatus::Loading, AuthStatus::Authenticated}));
    const auto &r = server.requests();
    QCOMPARE(r.size(), 1);
    QCOMPARE(r[0].method, QByteArray("POST"));
    QCOMPARE(r[0].body, QByteArray(R"({"email":"me@example.com","password":"secret pw"})"));
    QVERIFY(!r[0].hasHeader("Authorization"));
    const AuthStateData &state = s.auth->state();
    QCOMPARE(state.accessToken, std::optional<QString>(access));
    QCOMPARE(state.refreshToken, opt("r1"));
    QCOMPARE(state.userEmail, opt("me@example.com"));
    // Taken from the "sub" claim of the access token, as the answer names no user.
    QCOMPARE(state.userId, opt("user-17"));
    QVERIFY(!state.errorMessage);
    const QHash<QString, QString> expected{{AuthKeys::accessToken, access},
                                           {AuthKeys::refreshToken, "r1"},
                                           {AuthKeys::userEmail, "me@example.com"},
                                           {AuthKeys::userId, "user-17"}};
    // Comparing the whole hash also catches a key that should not have been written.
    QCOMPARE(s.store->values(), expected);
}

void TestAuthController::signInFailureKeepsTokens_data() {
    QTest::addColumn<ScriptedResponse>("answer");
    QTest::addColumn<QString>("message");

    // For an HTTP error the message is the status code followed by the body as the server sent it.
    QTest::newRow("rejected password")
        << ScriptedResponse::json(R"({"detail":"Invalid credentials"})", 401)
        << R"(HTTP 401: {"detail":"Invalid credentials"})";
    // The connection closes without an HTTP answer, so there is no status or body to show and the
    // message is a fixed text.
    ScriptedResponse dropped;
    dropped.dropConnection = true;
    QTest::newRow("no network") << dropped << "Network error";
    // This row and the next are answers without an error status whose body is not a JSON object.
    // They must fail like a refused sign-in and not pass as one without tokens.
    QTest::newRow("answer is a list")
        << ScriptedResponse::json("[1]") << "Unexpected auth response";
    QTest::newRow("answer is text")
        << ScriptedResponse::text("ok", "text/plain") << "Unexpected auth response";
}

void TestAuthController::signInFailureKeepsTokens() {
    QFETCH(ScriptedResponse, answer);
    QFETCH(QString, message);
    TestHttpServer server;
    bool accept = false;
    const ScriptedResponse accepted = ScriptedResponse::json(pairJson(token("u2"), "r2"));
    // The handler reads `accept` anew at each request, so the same route refuses the first attempt
    // and accepts the second.
    server.on("POST", "/api/v1/auth/signin",
              [&](const test::RecordedRequest &) { return accept ? accepted : answer; });
    const QString access = token("u0");
    // Someone is already signed in here. A failed attempt to sign in as another user must leave
    // that session's tokens and e-mail alone, in the state and in the store.
    Session s(server.baseUrl(), storedSession(access));
    const auto storedBefore = s.store->values();

    test::await(s.auth->signInAsync("new@example.com", "wrong"));

    QCOMPARE(s.auth->state().status, AuthStatus::Error);
    QCOMPARE(s.auth->errorMessage(), message);
    QCOMPARE(s.auth->state().accessToken, std::optional<QString>(access));
    QCOMPARE(s.auth->state().refreshToken, opt("r0"));
    QCOMPARE(s.auth->state().userEmail, opt("old@example.com"));
    QCOMPARE(s.store->values(), storedBefore);

    // The next attempt clears the error as it starts.
    accept = true;
    test::await(s.auth->signInAsync("new@example.com", "right"));
    QVERIFY(!s.auth->state().errorMessage);
}

void TestAuthController::signInWithoutAccessToken() {
    TestHttpServer server;
    server.on("POST", "/api/v1/auth/signin", ScriptedResponse::json(R"({"refresh_token":"r"})"));
    Session s(server.baseUrl());
    test::await(s.auth->signInAsync("a@b.c", "pw"));
    QCOMPARE(s.auth->state().status, AuthStatus::Authenticated);
    // The status alone does not make a session: isAuthenticated() is false here although the
    // status is Authenticated, because there is no access token.
    QVERIFY(!s.auth->isAuthenticated());
    // The default "absent" tells a missing key from one stored with an empty value; the latter is
    // expected.
    QCOMPARE(s.store->values().value(AuthKeys::accessToken, "absent"), QString(""));
    // The user id comes from the access token, so without one there is nothing to store.
    QVERIFY(!s.store->values().contains(AuthKeys::userId));
}

void TestAuthController::signUp_data() {
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("no name") << std::optional<QString>()
                             << QByteArray(R"({"email":"a@b.c","password":"pw"})");
    // A blank name is treated like a missing one: the field is left out of the body, not sent
    // empty.
    QTest::newRow("blank name") << std::optional<QString>("")
                                << QByteArray(R"({"email":"a@b.c","password":"pw"})");
    QTest::newRow("name") << std::optional<QString>("Nova")
                          << QByteArray(R"({"email":"a@b.c","password":"pw","name":"Nova"})");
}

void TestAuthController::signUp() {
    QFETCH(std::optional<QString>, name);
    QFETCH(QByteArray, body);
    TestHttpServer server;
    // The sign-up answer carries no tokens, so the controller has to sign in with the same e-mail
    // and password afterwards. The user id checked below is the "sub" of that sign-in's token, not
    // the "id" given here.
    server.on("POST", "/api/v1/auth/signup", ScriptedResponse::json(R"({"id":5})", 201));
    server.on("POST", "/api/v1/auth/signin", ScriptedResponse::json(pairJson(token("5"), "r")));
    Session s(server.baseUrl());

    test::await(s.auth->signUpAsync("a@b.c", name, "pw"));

    const auto &r = server.requests();
    QCOMPARE(r.size(), 2);
    QCOMPARE(r[0].path, QString("/api/v1/auth/signup"));
    QCOMPARE(r[0].body, body);
    QVERIFY(!r[0].hasHeader("Authorization"));
    QCOMPARE(r[1].path, QString("/api/v1/auth/signin"));
    QCOMPARE(r[1].body, QByteArray(R"({"email":"a@b.c","password":"pw"})"));
    QCOMPARE(s.auth->state().status, AuthStatus::Authenticated);
    QCOMPARE(s.auth->userId(), QString("5"));

    // The view entry point treats an empty name the same way.
    if (name && name->isEmpty()) {
        // signUp() gives the test nothing to await, so the requests are waited for instead.
        // Without clearing the list, the two from the first run would satisfy both waits at once.
        server.clearRequests();
        s.auth->signUp("a@b.c", "", "pw");
        QVERIFY(server.waitForRequests(1));
        QCOMPARE(server.requests().at(0).body, body);
        QVERIFY(server.waitForRequests(2));
    }
}

void TestAuthController::signUpFailureSkipsSignIn() {
    TestHttpServer server;
    server.on("POST", "/api/v1/auth/signup",
              ScriptedResponse::json(R"({"detail":"Email taken"})", 409));
    Session s(server.baseUrl());
    test::await(s.auth->signUpAsync("a@b.c", std::nullopt, "pw"));
    QCOMPARE(s.auth->state().status, AuthStatus::Error);
    QCOMPARE(s.auth->errorMessage(), QString(R"(HTTP 409: {"detail":"Email taken"})"));
    // The refused sign-up is the single request; a sign-in sent after it would make two.
    QCOMPARE(server.requests().size(), 1);
}

void TestAuthController::signOutRemovesAllKeys() {
    TestHttpServer server;
    // E-mail and user id were never stored: removing them is no failure.
    Session s(server.baseUrl(),
              {{AuthKeys::accessToken, token("u1")}, {AuthKeys::refreshToken, "r"}});
    QVERIFY(s.auth->isAuthenticated());
    QSignalSpy changes(s.auth.get(), &AuthController::stateChanged);

    test::await(s.auth->signOutAsync());

    QVERIFY(s.store->values().isEmpty());
    const AuthStateData &state = s.auth->state();
    QCOMPARE(state.status, AuthStatus::Unauthenticated);
    QVERIFY(!state.accessToken && !state.refreshToken && !state.userEmail && !state.userId);
    QVERIFY(!state.errorMessage);
    QCOMPARE(changes.count(), 2); // loading, then signed out
    // Signing out is local: it clears the state and the store without telling the server.
    QVERIFY(server.requests().isEmpty());

    // And from the view entry point, with every key stored.
    Session full(server.baseUrl(), storedSession(token("u1")));
    full.auth->signOut();
    QTRY_COMPARE(full.auth->state().status, AuthStatus::Unauthenticated);
    QVERIFY(full.store->values().isEmpty());
}

void TestAuthController::signOutStoreFailure() {
    TestHttpServer server;
    Session s(server.baseUrl(), storedSession(token("u1")));
    // Set only now, because building the session has to read the store first.
    s.store->setFailing(true);
    test::await(s.auth->signOutAsync());
    QCOMPARE(s.auth->state().status, AuthStatus::Error);
    QCOMPARE(s.auth->errorMessage(), QString("Token store unavailable"));
    // The run's session ends all the same; only the store may still hold it.
    const AuthStateData &state = s.auth->state();
    QVERIFY(!s.auth->isAuthenticated());
    QVERIFY(!state.accessToken && !state.refreshToken && !state.userEmail && !state.userId);
    // The old value is still there, which shows that the removal really failed and that the
    // cleared state does not come from an emptied store.
    QCOMPARE(s.store->values().value(AuthKeys::refreshToken), QString("r0"));
}

void TestAuthController::overlappingRefreshesSendOneRequest() {
    TestHttpServer server;
    const QString oldToken = token("u0");
    const QString fresh = token("u0", 7200);
    ScriptedResponse slow = ScriptedResponse::json(pairJson(fresh, "r1"));
    // The delay keeps the first refresh running while the second caller arrives.
    slow.delayMs = 300;
    server.on("POST", "/api/v1/auth/refresh", slow);
    Session s(server.baseUrl(), storedSession(oldToken));

    // A QCoro task starts running when it is called, not when it is awaited, so both calls overlap
    // although their results are collected one after the other below.
    auto first = s.auth->refreshIfPossible();
    // While the first runs, a second caller waits for it and gets its token.
    auto second = s.auth->refreshIfPossible(oldToken);
    QCOMPARE(test::await(std::move(first)), std::optional<QString>(fresh));
    QCOMPARE(test::await(std::move(second)), std::optional<QString>(fresh));

    QCOMPARE(server.requestsTo("/api/v1/auth/refresh").size(), 1);
    QCOMPARE(server.requests().at(0).body, QByteArray(R"({"refresh_token":"r0"})"));
    QCOMPARE(s.auth->state().accessToken, std::optional<QString>(fresh));
    // The refresh token is replaced along with the access token, r0 by r1, in the state and in the
    // store. The e-mail is not part of the answer and stays as it was.
    QCOMPARE(s.auth->state().refreshToken, opt("r1"));
    QCOMPARE(s.store->values().value(AuthKeys::refreshToken), QString("r1"));
    QCOMPARE(s.store->values().value(AuthKeys::userEmail), QString("old@example.com"));

    // A request refused with the old token after the refresh gets the new one, without
    // another refresh.
    QCOMPARE(test::await(s.auth->refreshIfPossible(oldToken)), std::optional<QString>(fresh));
    QCOMPARE(server.requestsTo("/api/v1/auth/refresh").size(), 1);

    // The new token refused: a refresh of its own.
    test::await(s.auth->refreshIfPossible(fresh));
    // The argument is the token the caller was refused with. `fresh` is still the current one, so
    // there is nothing newer to hand out and a second request goes out. With `oldToken` above, the
    // current token was already newer and the count stayed at 1.
    QCOMPARE(server.requestsTo("/api/v1/auth/refresh").size(), 2);
}

void TestAuthController::waitersOfFailedRefreshGetNothing() {
    TestHttpServer server;
    ScriptedResponse refused = ScriptedResponse::json(R"({"detail":"x"})", 401);
    refused.delayMs = 200;
    server.on("POST", "/api/v1/auth/refresh", refused);
    const QString oldToken = token("u0");
    Session s(server.baseUrl(), storedSession(oldToken));

    auto first = s.auth->refreshIfPossible(oldToken);
    auto second = s.auth->refreshIfPossible(oldToken);
    QCOMPARE(test::await(std::move(first)), std::optional<QString>());
    QCOMPARE(test::await(std::move(second)), std::optional<QString>());
    // The waiting caller shares the failure as it would share a success. Trying again by itself
    // would make this 2.
    QCOMPARE(server.requestsTo("/api/v1/auth/refresh").size(), 1);
    QCOMPARE(s.auth->state().status, AuthStatus::Unauthenticated);
}

void TestAuthController::failedRefreshEndsSession() {
    TestHttpServer server;
    server.on("POST", "/api/v1/auth/refresh", ScriptedResponse::json(R"({"detail":"x"})", 401));
    const QString oldToken = token("u0");
    Session s(server.baseUrl(), storedSession(oldToken));
    const auto storedBefore = s.store->values();

    QCOMPARE(test::await(s.auth->refreshIfPossible()), std::optional<QString>());

    const AuthStateData &state = s.auth->state();
    QCOMPARE(state.status, AuthStatus::Unauthenticated);
    // A refused refresh drops both tokens from the state but keeps the e-mail and user id, unlike
    // signing out, which clears all four.
    QVERIFY(!state.accessToken);
    QVERIFY(!state.refreshToken);
    QCOMPARE(state.userEmail, opt("old@example.com"));
    QCOMPARE(state.userId, opt("u0"));
    QCOMPARE(state.errorMessage, opt("Session expired, please sign in again."));
    // Only the state in memory changes. The store still holds all four values as they were before
    // the refresh.
    QCOMPARE(s.store->values(), storedBefore);
}

void TestAuthController::refreshWithoutRefreshToken() {
    TestHttpServer server;
    // An empty refresh token counts as none.
    Session s(server.baseUrl(), storedSession(token("u0"), ""));
    QSignalSpy changes(s.auth.get(), &AuthController::stateChanged);
    QCOMPARE(test::await(s.auth->refreshIfPossible()), std::optional<QString>());
    // With nothing to send, the call returns no token and leaves the session as it is. It does not
    // end it, as a refused refresh does.
    QCOMPARE(changes.count(), 0);
    QVERIFY(server.requests().isEmpty());
}

void TestAuthController::clearError() {
    TestHttpServer server;
    server.on("POST", "/api/v1/auth/signin", ScriptedResponse::json("{}", 500));
    Session s(server.baseUrl());
    QSignalSpy changes(s.auth.get(), &AuthController::stateChanged);
    s.auth->clearError();
    // Without an error there is nothing to change, so no signal is sent.
    QCOMPARE(changes.count(), 0);

    test::await(s.auth->signInAsync("a@b.c", "pw"));
    QVERIFY(!s.auth->errorMessage().isEmpty());
    // Drops the changes made by the sign-in, so that the count below belongs to clearError()
    // alone.
    changes.clear();
    s.auth->clearError();
    QCOMPARE(changes.count(), 1);
    QVERIFY(!s.auth->state().errorMessage);
    // Just the message goes; the status stays Error until another operation sets it.
    QCOMPARE(s.auth->state().status, AuthStatus::Error);
}

void TestAuthController::sharedClientRetriesWithRefreshedToken() {
    TestHttpServer server;
    const QString oldToken = token("u0");
    const QString fresh = token("u0", 7200);
    server.on("POST", "/api/v1/auth/refresh", ScriptedResponse::json(pairJson(fresh, "r1")));
    // The route judges by the token it is sent. A retry that repeated the old one would be refused
    // again, so the answer below can only come from a retry with the new one.
    server.on("GET", "/api/v1/library/tracks", [&](const test::RecordedRequest &r) {
        if (r.header("Authorization") == "Bearer " + fresh.toLatin1())
            return ScriptedResponse::json(R"({"items":[]})");
        return ScriptedResponse::json(R"({"detail":"expired"})", 401);
    });
    QTemporaryDir dir;
    AppScope scope;
    scope.setSessionOptions({std::make_shared<MemoryTokenStore>(storedSession(oldToken)),
                             server.baseUrl(), dir.filePath("settings.ini"), std::nullopt});
    // Waits for the restore before the spy is made, so that the signals of the restore are not
    // counted as a reload.
    QTRY_VERIFY(scope.authStatus());
    QSignalSpy sessions(&scope, &AppScope::sessionChanged);

    const auto client = scope.apiClient();
    const JsonValue answer = test::await(client->get("/api/v1/library/tracks"));
    QVERIFY(answer["items"].isArray());

    const auto calls = server.requestsTo("/api/v1/library/tracks");
    // The caller awaited one request and saw one answer; the refused call and its retry are
    // visible only to the server.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].header("Authorization"), "Bearer " + oldToken.toLatin1());
    QCOMPARE(calls[1].header("Authorization"), "Bearer " + fresh.toLatin1());
    QCOMPARE(server.requestsTo("/api/v1/auth/refresh").size(), 1);
    // The same client sends the new token from now on; nothing on screen reloads for it.
    QCOMPARE(sessions.count(), 0);
    // The client object stays the same and its token is replaced in place, so code that already
    // holds the pointer goes on with the new token.
    QCOMPARE(scope.apiClient(), client);
    QCOMPARE(client->accessToken(), std::optional<QString>(fresh));
}

// Under persistent refusals, a page's requests that are refused together share one refresh
// and each retries once: no request storm, no refresh per request.
void TestAuthController::burstOfRefusalsCostsOneRefresh() {
    TestHttpServer server;
    const QString oldToken = token("u0");
    ScriptedResponse refreshed = ScriptedResponse::json(pairJson(token("u0", 7200), "r1"));
    // The delay leaves time for all four refusals to arrive while the refresh is still running, so
    // that they share it.
    refreshed.delayMs = 100;
    server.on("POST", "/api/v1/auth/refresh", refreshed);
    // These routes refuse any token, the refreshed one included, so the retries fail as well.
    for (const char *path : {"/api/v1/billing/me", "/api/v1/billing/plans",
                             "/api/v1/billing/credit-packs", "/api/v1/billing/payments"})
        server.on("GET", path, ScriptedResponse::json(R"({"detail":"denied"})", 401));
    QTemporaryDir dir;
    AppScope scope;
    scope.setSessionOptions({std::make_shared<MemoryTokenStore>(storedSession(oldToken)),
                             server.baseUrl(), dir.filePath("settings.ini"), std::nullopt});
    QTRY_VERIFY(scope.authStatus());
    QSignalSpy reloads(&scope, &AppScope::repositoryChanged);
    const auto client = scope.apiClient();

    // All four requests are started before the first is awaited. Awaiting each inside the loop
    // would run them one by one, and they could not be refused together.
    std::vector<QCoro::Task<JsonValue>> calls;
    for (const char *path : {"/api/v1/billing/me", "/api/v1/billing/plans",
                             "/api/v1/billing/credit-packs", "/api/v1/billing/payments"})
        calls.push_back(client->get(QString::fromLatin1(path)));
    for (auto &call : calls) {
        try {
            test::await(std::move(call));
            QFAIL("a refused request succeeded");
        } catch (const AppException &e) {
            // After its one retry, the refusal reaches the caller as an exception with the
            // server's status.
            QCOMPARE(e.statusCode(), 401);
        }
    }
    QCOMPARE(server.requestsTo("/api/v1/auth/refresh").size(), 1);
    // One refresh, and each of the four requests sent twice: 1 + 4 * 2 = 9.
    QCOMPARE(server.requests().size(), 1 + 4 * 2);
    // Delivers events that are still queued, so that a reload signalled late would be counted too.
    QCoreApplication::processEvents();
    QCOMPARE(reloads.count(), 0);
}

void TestAuthController::sessionChangesOnlyOnSignInAndOut() {
    TestHttpServer server;
    server.on("POST", "/api/v1/auth/signin", ScriptedResponse::json(pairJson(token("u5"), "r")));
    QTemporaryDir dir;
    AppScope scope;
    // Kept by the test as well as the scope, so that it can be made to fail and to work again
    // later.
    auto store = std::make_shared<MemoryTokenStore>();
    scope.setSessionOptions({store, server.baseUrl(), dir.filePath("settings.ini"), {}});
    AuthController *auth = scope.authController();
    QTRY_COMPARE(auth->state().status, AuthStatus::Unauthenticated);
    // Fetched while signed out and kept through the whole test: the checks below expect the same
    // object with a changing token.
    const auto client = scope.apiClient();
    QCOMPARE(client->accessToken(), std::optional<QString>());
    // The spies are made after the restore has settled, so they count from a signed-out session.
    QSignalSpy sessions(&scope, &AppScope::sessionChanged);
    QSignalSpy userIds(&scope, &AppScope::userIdChanged);
    QSignalSpy flags(&scope, &AppScope::authStatusChanged);

    // loading and error change the status only.
    store->setFailing(true);
    test::await(auth->signOutAsync());
    QCOMPARE(auth->state().status, AuthStatus::Error);
    QCOMPARE(sessions.count(), 0);

    store->setFailing(false);
    test::await(auth->signInAsync("a@b.c", "pw"));
    // The sign-in passes through Loading before it is Authenticated, yet this counts once: for the
    // step that brings the new token.
    QCOMPARE(sessions.count(), 1);
    QCOMPARE(userIds.count(), 1);
    QCOMPARE(scope.userId(), QString("u5"));
    QCOMPARE(flags.count(), 1);
    QVERIFY(scope.authStatus());
    QCOMPARE(scope.apiClient(), client);
    QCOMPARE(client->accessToken(), auth->state().accessToken);

    test::await(auth->signOutAsync());
    // The spies are not cleared in between, so 2 is one change for the sign-in and one for the
    // sign-out. The sign-out's Loading step adds none.
    QCOMPARE(sessions.count(), 2);
    QCOMPARE(userIds.count(), 2);
    QCOMPARE(flags.count(), 2);
    QCOMPARE(client->accessToken(), std::optional<QString>());
}

// Runs with a QCoreApplication, which gives the network and the waits their event loop without
// needing a display.
QTEST_GUILESS_MAIN(TestAuthController)
#include "tst_auth_controller.moc"
