/*
 * Holds the sign-in state and moves it through restoring, signing in, signing up, signing out and
 * refreshing, each a coroutine that reports through setState(). The constructor starts restore(),
 * and the plain public calls hand their coroutines to detached(). After a sign-in or refresh the
 * new tokens go to the store first and into state_ second. A coroutine can outlive the controller,
 * so those that use members after a co_await check a QPointer first. Callers that arrive during a
 * refresh wait for refreshFinished() and share its result instead of sending a second request.
 */
#include "services/auth/auth_controller.h"

#include "core/errors/app_exception.h"
#include "core/json/json_writer.h"
#include "services/api/api_client.h"
#include "services/auth/auth_log.h"
#include "services/auth/token_claims.h"
#include "services/auth/token_pair.h"
#include "services/auth/token_store.h"

#include <QCoroSignal>
#include <QPointer>

Q_LOGGING_CATEGORY(lcAuth, "orvane.auth")

namespace orvane {

namespace {

// Log lines name the outcome and the HTTP status, never the answer's body: it may echo what
// the user typed.
int statusOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppException &e) {
        return e.statusCode();
    } catch (...) {
    }
    return 0;
}

// Runs an operation nobody awaits; whatever escapes it becomes a log line.
QCoro::Task<> detached(QCoro::Task<> task, const char *what) {
    try {
        co_await std::move(task);
    } catch (...) {
        qCWarning(lcAuth) << "Auth:" << what << "failed, status"
                          << statusOf(std::current_exception());
    }
}

// The sign-in, sign-up and refresh calls carry no token and never retry.
std::shared_ptr<ApiClient> bareClient(const QUrl &baseUrl) {
    return std::make_shared<ApiClient>(baseUrl);
}

} // namespace

AuthController::AuthController(std::shared_ptr<TokenStore> store, QUrl apiBaseUrl, QObject *parent)
    : QObject(parent)
    , store_(std::move(store))
    , apiBaseUrl_(std::move(apiBaseUrl)) {
    // A QCoro task starts at once, so restore() runs inside the constructor up to its first real
    // suspension; the members it uses must be initialised by then.
    detached(restore(), "restoring the session");
}

AuthController::~AuthController() = default;

void AuthController::setState(AuthStateData next) {
    // An equal state emits nothing, so views are not woken for no change. The new value is in
    // place before the signal, and slots can read it.
    if (next == state_)
        return;
    state_ = std::move(next);
    emit stateChanged();
}

QCoro::Task<> AuthController::restore() {
    QPointer<AuthController> self(this);
    // The local copy keeps the store alive through the four reads even if the controller is
    // destroyed meanwhile, which is why one check after them is enough.
    const auto store = store_;
    const auto accessToken = co_await store->read(AuthKeys::accessToken);
    const auto refreshToken = co_await store->read(AuthKeys::refreshToken);
    const auto userEmail = co_await store->read(AuthKeys::userEmail);
    const auto userId = co_await store->read(AuthKeys::userId);
    if (!self)
        co_return;
    if (!accessToken || accessToken->isEmpty()) {
        setState(state_.copyWith({.status = AuthStatus::Unauthenticated}));
        qCInfo(lcAuth) << "Auth: no stored session";
        co_return;
    }
    setState(state_.copyWith({.status = AuthStatus::Authenticated,
                              .accessToken = accessToken,
                              .refreshToken = refreshToken,
                              .userEmail = userEmail,
                              .userId = userId}));
    qCInfo(lcAuth) << "Auth: stored session restored";
    // The session is already shown as Authenticated at this point, and the refresh runs on its
    // own; if it fails, refreshIfPossible() moves the state to Unauthenticated.
    if (TokenClaims::isExpired(*accessToken)) {
        qCInfo(lcAuth) << "Auth: stored access token expired, refreshing";
        detached(refreshDetached(), "refreshing the restored session");
    }
}

// Drops the token that refreshIfPossible() returns, because detached() takes only a task without a
// result.
QCoro::Task<> AuthController::refreshDetached() {
    co_await refreshIfPossible();
}

// Touches no member after the first co_await, so it needs no QPointer; callers check theirs
// afterwards. An empty email or userId leaves the stored value as it was. A write that throws ends
// up in the caller's catch block and counts as a failure of the whole operation.
QCoro::Task<> AuthController::persist(TokenPair pair, std::optional<QString> email,
                                      std::optional<QString> userId) {
    const auto store = store_;
    co_await store->write(AuthKeys::accessToken, pair.accessToken);
    co_await store->write(AuthKeys::refreshToken, pair.refreshToken);
    if (email)
        co_await store->write(AuthKeys::userEmail, *email);
    if (userId)
        co_await store->write(AuthKeys::userId, *userId);
}

void AuthController::signIn(const QString &email, const QString &password) {
    detached(signInAsync(email, password), "sign-in");
}

void AuthController::signUp(const QString &email, const QString &displayName,
                            const QString &password) {
    std::optional<QString> name;
    if (!displayName.isEmpty())
        name = displayName;
    detached(signUpAsync(email, name, password), "sign-up");
}

void AuthController::signOut() {
    detached(signOutAsync(), "sign-out");
}

// Only the message goes; the status is left as it is.
void AuthController::clearError() {
    if (state_.errorMessage)
        setState(state_.copyWith({.clearError = true}));
}

// The parameters are values because the coroutine goes on after signIn() has returned, when
// references to its arguments could dangle.
QCoro::Task<> AuthController::signInAsync(QString email, QString password) {
    QPointer<AuthController> self(this);
    setState(state_.copyWith({.status = AuthStatus::Loading, .clearError = true}));
    std::exception_ptr failure;
    try {
        const auto client = bareClient(apiBaseUrl_);
        JsonOut body = JsonOut::object();
        body["email"] = toStd(email);
        body["password"] = toStd(password);
        const JsonValue answer =
            co_await client->post(QStringLiteral("/api/v1/auth/signin"), std::move(body));
        if (!self)
            co_return;
        const TokenPair pair = TokenPair::fromMap(answer);
        std::optional<QString> userId = TokenClaims::userId(pair.accessToken);
        if (!userId)
            userId = state_.userId;
        co_await persist(pair, email, userId);
        // The controller may have gone during the writes as well as during the request, so each
        // wait needs its own check.
        if (!self)
            co_return;
        setState(state_.copyWith({.status = AuthStatus::Authenticated,
                                  .accessToken = pair.accessToken,
                                  .refreshToken = pair.refreshToken,
                                  .userEmail = email,
                                  .userId = userId}));
        qCInfo(lcAuth) << "Auth: signed in";
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    qCInfo(lcAuth) << "Auth: sign-in failed, status" << statusOf(failure);
    setState(state_.copyWith({.status = AuthStatus::Error, .errorMessage = errorText(failure)}));
}

QCoro::Task<> AuthController::signUpAsync(QString email, std::optional<QString> displayName,
                                          QString password) {
    QPointer<AuthController> self(this);
    setState(state_.copyWith({.status = AuthStatus::Loading, .clearError = true}));
    std::exception_ptr failure;
    try {
        const auto client = bareClient(apiBaseUrl_);
        JsonOut body = JsonOut::object();
        body["email"] = toStd(email);
        body["password"] = toStd(password);
        if (displayName && !displayName->isEmpty())
            body["name"] = toStd(*displayName);
        co_await client->post(QStringLiteral("/api/v1/auth/signup"), std::move(body));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        qCInfo(lcAuth) << "Auth: sign-up failed, status" << statusOf(failure);
        setState(
            state_.copyWith({.status = AuthStatus::Error, .errorMessage = errorText(failure)}));
        co_return;
    }
    qCInfo(lcAuth) << "Auth: signed up";
    // A new account gets its tokens through an ordinary sign-in, as the sign-up answer is not
    // read. If that sign-in fails, the account exists all the same and the state shows the sign-in
    // error.
    co_await signInAsync(std::move(email), std::move(password));
}

QCoro::Task<> AuthController::signOutAsync() {
    QPointer<AuthController> self(this);
    setState(state_.copyWith({.status = AuthStatus::Loading, .clearError = true}));
    std::exception_ptr failure;
    const auto store = store_;
    // Every key is tried, whatever happened to the one before.
    for (const QString &key : AuthKeys::all()) {
        try {
            co_await store->remove(key);
        } catch (...) {
            // Only the first failure is kept for the user; later keys are still removed.
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (!self)
        co_return;
    if (failure) {
        // Signed out all the same: this run holds no session, and the user is told that the
        // stored one may outlive it.
        qCWarning(lcAuth) << "Auth: sign-out could not remove the stored session";
        setState(state_.copyWith({.status = AuthStatus::Error,
                                  .errorMessage = errorText(failure),
                                  .clearTokens = true}));
        co_return;
    }
    setState(state_.copyWith(
        {.status = AuthStatus::Unauthenticated, .clearTokens = true, .clearError = true}));
    qCInfo(lcAuth) << "Auth: signed out";
}

// Returns a usable access token or nullopt. `refused` is the token a request was turned down with:
// if it was A and the state now holds B, B is returned without a request; if the state still holds
// A, a refresh follows.
QCoro::Task<std::optional<QString>>
AuthController::refreshIfPossible(std::optional<QString> refused) {
    QPointer<AuthController> self(this);
    // Copies: QCoro's co_return moves from a member it is given.
    std::optional<QString> current = state_.accessToken;
    if (refused && current && !current->isEmpty() && *current != *refused)
        co_return current; // refreshed since that request went out
    if (refreshing_) {
        // The wait ends for success and failure alike, so the answer is taken from state_: the new
        // token, or nothing once the session has ended.
        co_await qCoro(this, &AuthController::refreshFinished);
        if (!self)
            co_return std::nullopt;
        current = state_.accessToken;
        co_return current;
    }
    if (!state_.refreshToken || state_.refreshToken->isEmpty())
        co_return std::nullopt;
    // Set before the first co_await so that a call arriving during the request takes the waiting
    // branch above. Both outcomes must clear it and emit refreshFinished(), or later callers would
    // wait forever.
    refreshing_ = true;
    std::exception_ptr failure;
    try {
        const auto client = bareClient(apiBaseUrl_);
        JsonOut body = JsonOut::object();
        body["refresh_token"] = toStd(*state_.refreshToken);
        const JsonValue answer =
            co_await client->post(QStringLiteral("/api/v1/auth/refresh"), std::move(body));
        if (!self)
            co_return std::nullopt;
        const TokenPair pair = TokenPair::fromMap(answer);
        std::optional<QString> userId = state_.userId;
        if (!userId)
            userId = TokenClaims::userId(pair.accessToken);
        co_await persist(pair, state_.userEmail, userId);
        if (!self)
            co_return std::nullopt;
        // The order matters: the flag is cleared and the state replaced before the signal, because
        // waiters read state_.accessToken as soon as they resume.
        refreshing_ = false;
        setState(state_.copyWith({.status = AuthStatus::Authenticated,
                                  .accessToken = pair.accessToken,
                                  .refreshToken = pair.refreshToken}));
        qCInfo(lcAuth) << "Auth: access token refreshed";
        emit refreshFinished();
        co_return pair.accessToken;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return std::nullopt;
    refreshing_ = false;
    qCInfo(lcAuth) << "Auth: refresh failed, status" << statusOf(failure);
    // The stored keys stay as they are; only this run's session ends.
    AuthStateData next =
        state_.copyWith({.status = AuthStatus::Unauthenticated, .errorMessage = kSessionExpired});
    // The tokens are removed from the copy before it is published, so observers get one change and
    // do not see an Unauthenticated state that still holds tokens.
    next.accessToken.reset();
    next.refreshToken.reset();
    setState(std::move(next));
    emit refreshFinished();
    co_return std::nullopt;
}

} // namespace orvane
