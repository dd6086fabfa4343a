#pragma once

#include "services/auth/auth_state.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace orvane {

class TokenStore;
struct TokenPair;

// Owns the user's session: signs in and up, keeps the tokens with e-mail and user id, restores
// them at creation, refreshes the access token when the transport asks, and signs out.
// The state is replaced whole; stateChanged fires only when it really changed.
class AuthController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session belongs to AppScope")
    Q_PROPERTY(orvane::authentication::Status status READ status NOTIFY stateChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY stateChanged)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY stateChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)

public:
    static inline const QString kSessionExpired =
        QStringLiteral("Session expired, please sign in again.");

    // Starts restoring the stored session at once, without waiting for it.
    AuthController(std::shared_ptr<TokenStore> store, QUrl apiBaseUrl, QObject *parent = nullptr);
    ~AuthController() override;

    const AuthStateData &state() const { return state_; }
    AuthStatus status() const { return state_.status; }
    // "unknown", "loading", "authenticated", "unauthenticated" or "error" (for log lines).
    QString statusName() const { return authStatusName(state_.status); }
    bool isAuthenticated() const { return state_.isAuthenticated(); }
    QString userEmail() const { return state_.userEmail.value_or(QString()); }
    QString userId() const { return state_.userId.value_or(QString()); }
    QString errorMessage() const { return state_.errorMessage.value_or(QString()); }

    // For views: start the operation; its outcome arrives through the state.
    Q_INVOKABLE void signIn(const QString &email, const QString &password);
    // An empty display name is not sent.
    Q_INVOKABLE void signUp(const QString &email, const QString &displayName,
                            const QString &password);
    // Always ends this run's session; when the store could not remove the stored one, the
    // status is error with the store's message.
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void clearError();

    // The same operations for C++ callers; they never throw, failures end in the state.
    QCoro::Task<> signInAsync(QString email, QString password);
    QCoro::Task<> signUpAsync(QString email, std::optional<QString> displayName, QString password);
    QCoro::Task<> signOutAsync();

    // A new access token for a request whose token `refused` was refused: the current token
    // when it has already replaced `refused`; the outcome of the running refresh when one is
    // running; nothing when there is no refresh token or the refresh failed. So a burst of
    // refused requests costs one refresh, and each of them retries once after it. Never throws.
    QCoro::Task<std::optional<QString>>
    refreshIfPossible(std::optional<QString> refused = std::nullopt);

signals:
    void stateChanged();
    // A refresh ended, whether it succeeded or not.
    void refreshFinished();

private:
    void setState(AuthStateData next);
    QCoro::Task<> restore();
    QCoro::Task<> persist(TokenPair pair, std::optional<QString> email,
                          std::optional<QString> userId);
    QCoro::Task<> refreshDetached();

    std::shared_ptr<TokenStore> store_;
    QUrl apiBaseUrl_;
    AuthStateData state_;
    bool refreshing_ = false;
};

} // namespace orvane
