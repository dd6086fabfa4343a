#include "services/auth/auth_state.h"

namespace orvane {

QString authStatusName(AuthStatus status) {
    switch (status) {
    case AuthStatus::unknown:
        return QStringLiteral("unknown");
    case AuthStatus::loading:
        return QStringLiteral("loading");
    case AuthStatus::authenticated:
        return QStringLiteral("authenticated");
    case AuthStatus::unauthenticated:
        return QStringLiteral("unauthenticated");
    case AuthStatus::error:
        return QStringLiteral("error");
    }
    return QStringLiteral("unknown");
}

AuthStateData AuthStateData::copyWith(const AuthStateChange &change) const {
    AuthStateData next = *this;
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
