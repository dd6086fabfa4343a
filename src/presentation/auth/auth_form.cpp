/*
 * Connects the sign-in form in QML with an AuthController. submit checks the input and starts the
 * request; the outcome arrives later through stateChanged, where onSessionChanged turns it into
 * signedIn, failed or message. A session has to be set before submit can start anything.
 * lastAccessToken_ holds the token seen last, which is how a new sign-in is told from other state
 * changes.
 */
#include "presentation/auth/auth_form.h"

#include "app/env.h"
#include "services/auth/auth_controller.h"
#include "services/url/external_links.h"

namespace orvane {

AuthForm::AuthForm(QObject *parent)
    : QObject(parent) {}

AuthForm::~AuthForm() = default;

ExternalLinks *AuthForm::externalLinks() const {
    return externalLinks_;
}

void AuthForm::setExternalLinks(ExternalLinks *links) {
    if (links == externalLinks_)
        return;
    externalLinks_ = links;
    emit externalLinksChanged();
}

void AuthForm::setSession(AuthController *session) {
    if (session == session_)
        return;
    // Drops the old session's connections to this form, so its later state changes no longer reach
    // onSessionChanged.
    if (session_)
        disconnect(session_, nullptr, this, nullptr);
    session_ = session;
    // Starts from the token the session already holds; otherwise the next state change of a
    // signed-in session would emit signedIn.
    lastAccessToken_ = session_ ? session_->state().accessToken : std::nullopt;
    if (session_)
        connect(session_, &AuthController::stateChanged, this, &AuthForm::onSessionChanged);
    emit sessionChanged();
    emit formChanged();
}

bool AuthForm::loading() const {
    return session_ && session_->state().status == AuthStatus::Loading;
}

void AuthForm::setAcceptedTerms(bool accepted) {
    // The terms are frozen while a request runs, and an unchanged value emits nothing.
    if (loading() || accepted == acceptedTerms_)
        return;
    acceptedTerms_ = accepted;
    emit formChanged();
}

QUrl AuthForm::termsUrl() const {
    return QUrl(Env::webBaseUrl() + QStringLiteral("/legal/terms"));
}

QUrl AuthForm::privacyUrl() const {
    return QUrl(Env::webBaseUrl() + QStringLiteral("/legal/privacy"));
}

void AuthForm::toggleMode() {
    if (loading())
        return;
    isSignUp_ = !isSignUp_;
    // This also turns canSubmit() false, so the terms must be accepted again after each switch.
    acceptedTerms_ = false;
    emit formChanged();
}

void AuthForm::toggleTerms() {
    setAcceptedTerms(!acceptedTerms_);
}

bool AuthForm::submit(const QString &email, const QString &password, const QString &displayName) {
    // The main button is the only way in: without the terms or while busy nothing happens.
    if (!canSubmit() || !session_)
        return false;
    const QString trimmedEmail = email.trimmed();
    const QString trimmedName = displayName.trimmed();
    // The password is tested untrimmed, so one made of spaces counts as filled in.
    if (trimmedEmail.isEmpty() || password.isEmpty()) {
        emit message(QStringLiteral("Email and password are required"));
        return false;
    }
    if (isSignUp_)
        session_->signUp(trimmedEmail, trimmedName, password);
    else
        session_->signIn(trimmedEmail, password);
    return true;
}

bool AuthForm::openLink(const QUrl &url) {
    // Without a links object the answer is false and nothing opens.
    return externalLinks_ && externalLinks_->openLink(url);
}

void AuthForm::announcePending() {
    if (!session_ || !session_->state().hasExpiryNotice())
        return;
    // Copied before the emit and clearError(), since both can lead to changes in the state that
    // holds the text.
    const QString text = *session_->state().errorMessage;
    emit message(text);
    session_->clearError();
}

void AuthForm::onSessionChanged() {
    const AuthStateData &state = session_->state();
    // Must be read before the next line overwrites the token. A change from one token to another
    // leaves hadToken true, so signedIn is not emitted again.
    const bool hadToken = lastAccessToken_ && !lastAccessToken_->isEmpty();
    lastAccessToken_ = state.accessToken;
    // loading and canSubmit depend on the session's status, so their bindings need this signal on
    // each state change.
    emit formChanged();
    if (!hadToken && state.isAuthenticated())
        emit signedIn();
    if (state.status == AuthStatus::Error && state.errorMessage) {
        const QString text = *state.errorMessage;
        emit failed(text);
        // A handler of failed may have replaced or destroyed the session; the QPointer is then
        // null or points to the new one.
        if (session_)
            session_->clearError();
    } else if (state.hasExpiryNotice()) {
        announcePending();
    }
}

} // namespace orvane
