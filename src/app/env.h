#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <utility>

namespace orvane {

// A start-up check failure: the build was configured without a required setting.
class StateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The build-time settings. Values are fixed at compile time.
class Env {
public:
    static QString apiBaseUrl();
    static QString storageBaseUrl();
    static QString webBaseUrl();
    static QString supportEmail();
    static QString appVersion();
    // The update installers' Ed25519 public key (raw bytes); empty in development builds.
    static QByteArray updatePublicKey();
    // The Authenticode publisher of update installers (Windows); empty: not checked.
    static QString updatePublisher();
    // Hosts besides the web site's whose https pages may be opened (the payment provider).
    static QStringList trustedWebHosts();
    // The libmpv file the audio engine opens; empty: the platform's usual names. Development
    // and test builds take ORVANE_DEV_MPV_LIBRARY from the environment.
    static QString mpvLibrary();

    // Throws StateError naming every empty required setting.
    static void validate();
    // The same check over explicit (name, value) pairs, in checking order.
    static void validate(const QList<std::pair<QString, QString>> &settings);
    static QList<std::pair<QString, QString>> requiredSettings();
};

} // namespace orvane
