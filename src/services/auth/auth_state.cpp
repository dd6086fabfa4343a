/*
 * Gives a session status its log text and builds the next session state as a changed copy, so the
 * state copyWith is called on stays as it was.
 */
#include "services/auth/auth_state.h"

namespace orvane {

QString authStatusName(AuthStatus status) {
    switch (status) {
    case AuthStatus::Unknown:
        return QStringLiteral("unknown");
    case AuthStatus::Loading:
        return QStringLiteral("loading");
    case AuthStatus::Authenticated:
        return QStringLiteral("authenticated");
    case AuthStatus::Unauthenticated:
        return QStringLiteral("unauthenticated");
    case AuthStatus::Error:
        return QStringLiteral("error");
    }
    // Reached only by a value outside the enumerators, since every named case returns above.
    return QStringLiteral("unknown");
}

AuthStateData AuthStateData::copyWith(const AuthStateChange &change) const {
    AuthStateData next = *this;
    // Only a set optional overwrites. An empty string counts as set: an empty accessToken replaces
    // the old one, and isAuthenticated then answers false.
    if (change.status)
        next.status = *change.status;
    if (change.accessToken)
        next.accessToken = change.accessToken;
    if (change.refreshToken)
        next.refreshToken = change.refreshToken;
    if (change.userEmail)
        next.userEmail = change.userEmail;
    if (change.userId)
        next.userId = change.userId;
    if (change.errorMessage)
        next.errorMessage = change.errorMessage;
    // Runs after the assignments above, which is what lets the clear flags win over values in the
    // same change.
    if (change.clearTokens) {
        next.accessToken.reset();
        next.refreshToken.reset();
        next.userEmail.reset();
        next.userId.reset();
    }
    if (change.clearError)
        next.errorMessage.reset();
    return next;
}

} // namespace orvane
