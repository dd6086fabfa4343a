#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("app/routes/app_router.h")
Q_MOC_INCLUDE("services/auth/auth_controller.h")

namespace orvane {

class AppRouter;
class AuthController;

// The account screen's texts derived from the session's e-mail, kept out of QML so they are
// tested here.
class AccountView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The part of the e-mail before the first "@"; "User" without an e-mail.
    Q_INVOKABLE static QString userName(const QString &email);
    // The user name's first character in upper case; "U" for an empty name.
    Q_INVOKABLE static QString avatarLetter(const QString &userName);
    // The e-mail, or "Unknown email" without one.
    Q_INVOKABLE static QString displayEmail(const QString &email);
    Q_INVOKABLE static QString statusText(bool signedIn);
};

// The account screen's sign-out: waits for the session to end and then, if the screen is
// still shown, goes to the sign-in screen. Created by the screen and destroyed with it.
class AccountController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The application's session, and the router that shows the sign-in screen afterwards.
    Q_PROPERTY(orvane::AuthController *session READ session WRITE setSession NOTIFY sessionChanged
                   REQUIRED)
    Q_PROPERTY(orvane::AppRouter *router READ router WRITE setRouter NOTIFY routerChanged REQUIRED)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)

public:
    explicit AccountController(QObject *parent = nullptr);
    ~AccountController() override;

    AuthController *session() const;
    void setSession(AuthController *session);
    AppRouter *router() const;
    void setRouter(AppRouter *router);
    bool signingOut() const { return signingOut_; }
    Q_INVOKABLE void signOut();
    // Never throws.
    QCoro::Task<> signOutAsync();

signals:
    void sessionChanged();
    void routerChanged();
    void signingOutChanged();

private:
    QPointer<AuthController> session_;
    QPointer<AppRouter> router_;
    bool signingOut_ = false;
};

} // namespace orvane
