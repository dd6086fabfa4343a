#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

Q_MOC_INCLUDE("services/auth/auth_controller.h")
Q_MOC_INCLUDE("services/url/external_links.h")

namespace orvane {

class AuthController;
class ExternalLinks;

// The sign-in screen's logic: the mode, the terms check box, the guards of the main button,
// the submit rules, and the reactions to the session (leave once a token arrives; show each
// session error once).
class AuthForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The application's session.
    Q_PROPERTY(orvane::AuthController *session READ session WRITE setSession NOTIFY sessionChanged
                   REQUIRED)
    // Where the legal pages open.
    Q_PROPERTY(orvane::ExternalLinks *externalLinks READ externalLinks WRITE setExternalLinks NOTIFY
                   externalLinksChanged REQUIRED)
    Q_PROPERTY(bool isSignUp READ isSignUp NOTIFY formChanged)
    Q_PROPERTY(bool acceptedTerms READ acceptedTerms WRITE setAcceptedTerms NOTIFY formChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY formChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY formChanged)
    Q_PROPERTY(QUrl termsUrl READ termsUrl CONSTANT)
    Q_PROPERTY(QUrl privacyUrl READ privacyUrl CONSTANT)

public:
    explicit AuthForm(QObject *parent = nullptr);
    ~AuthForm() override;

    AuthController *session() const { return session_; }
    void setSession(AuthController *session);
    ExternalLinks *externalLinks() const;
    void setExternalLinks(ExternalLinks *links);
    bool isSignUp() const { return isSignUp_; }
    bool acceptedTerms() const { return acceptedTerms_; }
    void setAcceptedTerms(bool accepted);
    bool loading() const;
    bool canSubmit() const { return !loading() && acceptedTerms_; }
    QUrl termsUrl() const;
    QUrl privacyUrl() const;

    // Flips the mode and clears the check box (the typed fields stay).
    Q_INVOKABLE void toggleMode();
    // Flips the check box (a tap on the terms line); ignored while loading.
    Q_INVOKABLE void toggleTerms();
    // Checks the fields and starts sign-in or sign-up without waiting. The e-mail and display
    // name are trimmed, the password is sent as typed. Answers false (and emits message())
    // when the fields are incomplete.
    Q_INVOKABLE bool submit(const QString &email, const QString &password,
                            const QString &displayName = QString());
    // Opens a legal page in the browser when the policy allows it and the system can.
    Q_INVOKABLE bool openLink(const QUrl &url);
    // The screen has just opened: a session that expired says so once (message()), and the
    // session forgets it.
    Q_INVOKABLE void announcePending();

signals:
    void sessionChanged();
    void externalLinksChanged();
    void formChanged();
    // A session without a token got one: the screen leaves for "/".
    void signedIn();
    // A transient message (4 seconds).
    void message(const QString &text);
    // A session failure, shown once in red; the session's error is cleared right after.
    void failed(const QString &text);

private:
    void onSessionChanged();

    QPointer<AuthController> session_;
    QPointer<ExternalLinks> externalLinks_;
    std::optional<QString> lastAccessToken_;
    bool isSignUp_ = false;
    bool acceptedTerms_ = false;
};

} // namespace orvane
