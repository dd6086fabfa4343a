#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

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
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)

public:
    using QObject::QObject;

    bool signingOut() const { return signingOut_; }
    Q_INVOKABLE void signOut();
    // Never throws.
    QCoro::Task<> signOutAsync();

signals:
    void signingOutChanged();

private:
    bool signingOut_ = false;
};

} // namespace orvane
