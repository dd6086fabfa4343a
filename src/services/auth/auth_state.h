#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace orvane {

namespace authentication {
Q_NAMESPACE
QML_NAMED_ELEMENT(AuthStatus)

// Where the session stands. Views compare it as AuthStatus.Error (QML reads only capitalised
// enum values).
enum class Status {
    Unknown, // the stored session has not been read yet
    Loading, // a sign-in, sign-up or sign-out is running
    Authenticated,
    Unauthenticated,
    Error, // the last sign-in, sign-up or sign-out failed
};
Q_ENUM_NS(Status)

} // namespace authentication

using AuthStatus = authentication::Status;

// "unknown", "loading", "authenticated", "unauthenticated" or "error".
QString authStatusName(AuthStatus status);

// The fields a copyWith call sets; an unset field keeps its value. clearTokens drops both
// tokens, e-mail and user id; clearError drops the error; both win over given values.
struct AuthStateChange {
    std::optional<AuthStatus> status;
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;
    std::optional<QString> userEmail;
    std::optional<QString> userId;
    std::optional<QString> errorMessage;
    bool clearTokens = false;
    bool clearError = false;
};

// The session as views see it. Immutable: replaced whole through copyWith.
struct AuthStateData {
    AuthStatus status = AuthStatus::Unknown;
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;
    std::optional<QString> userEmail;
    std::optional<QString> userId;
    std::optional<QString> errorMessage;

    // Signed in means holding a non-empty access token, whatever the status says.
    bool isAuthenticated() const { return accessToken && !accessToken->isEmpty(); }
    // Signed out with a message: the session expired and the user has not been told on the
    // sign-in screen yet (a failed operation has status Error instead).
    bool hasExpiryNotice() const {
        return status == AuthStatus::Unauthenticated && errorMessage && !errorMessage->isEmpty();
    }

    AuthStateData copyWith(const AuthStateChange &change) const;

    bool operator==(const AuthStateData &) const = default;
};

} // namespace orvane
