/*
 * Supplies the account screen's texts and carries out its sign-out. The text functions keep no
 * state and can be chained: userName gives "ana" for an e-mail that starts with "ana@", and
 * avatarLetter makes "A" of it. The controller watches its session and router through QPointer, so
 * either may be destroyed before it.
 */
#include "presentation/account/account_view.h"

#include "app/routes/app_router.h"
#include "services/auth/auth_controller.h"

#include <QPointer>

namespace orvane {

QString AccountView::userName(const QString &email) {
    if (email.isEmpty())
        return QStringLiteral("User");
    // Text without "@" comes back whole. With "@" in first place the name is empty, and
    // avatarLetter then answers "U".
    return email.section(QLatin1Char('@'), 0, 0);
}

QString AccountView::avatarLetter(const QString &userName) {
    if (userName.isEmpty())
        return QStringLiteral("U");
    // One user-perceived character: a surrogate pair stays whole.
    const qsizetype length = userName.at(0).isHighSurrogate() && userName.size() > 1 ? 2 : 1;
    return userName.left(length).toUpper();
}

QString AccountView::displayEmail(const QString &email) {
    return email.isEmpty() ? QStringLiteral("Unknown email") : email;
}

QString AccountView::statusText(bool signedIn) {
    return signedIn ? QStringLiteral("Signed in") : QStringLiteral("Signed out");
}

AccountController::AccountController(QObject *parent)
    : QObject(parent) {}

AccountController::~AccountController() = default;

AuthController *AccountController::session() const {
    return session_;
}

void AccountController::setSession(AuthController *session) {
    if (session == session_)
        return;
    session_ = session;
    emit sessionChanged();
}

AppRouter *AccountController::router() const {
    return router_;
}

void AccountController::setRouter(AppRouter *router) {
    if (router == router_)
        return;
    router_ = router;
    emit routerChanged();
}

void AccountController::signOut() {
    signOutAsync(); // fire and forget: it handles every outcome itself
}

QCoro::Task<> AccountController::signOutAsync() {
    // The flag is set before the first wait, so a second call made during it ends here.
    if (!session_ || signingOut_)
        co_return;
    // The coroutine can outlive the screen. After the wait, members may be touched only if this
    // pointer still holds.
    QPointer<AccountController> self(this);
    signingOut_ = true;
    emit signingOutChanged();
    QPointer<AuthController> auth(session_);
    // signOutAsync never throws: a failure ends in the session's state.
    co_await auth->signOutAsync();
    if (!self)
        co_return; // the screen has gone
    // Cleared before navigating, since leaving the screen can destroy this object.
    signingOut_ = false;
    emit signingOutChanged();
    if (router_)
        router_->go(QStringLiteral("/auth/sign-in"));
}

} // namespace orvane
