#include "app/env.h"

#include "app/build_config.h"

#include <QStringList>

namespace orvane {

namespace {

// An address fixed at build time. Development and test builds (ORVANE_DEV_OVERRIDES) let the
// environment replace it, so a benchmark can point the client at a stand-in platform on any
// port; a release build has no such path and reads no environment here.
QString address(const char *buildValue, [[maybe_unused]] const char *overrideVariable) {
#if ORVANE_DEV_OVERRIDES
    QString replaced = qEnvironmentVariable(overrideVariable);
    if (!replaced.isEmpty())
        return replaced;
#endif
    return QString::fromUtf8(buildValue);
}

} // namespace

QString Env::apiBaseUrl() {
    return address(build::apiBaseUrl, "ORVANE_DEV_API_BASE_URL");
}
QString Env::storageBaseUrl() {
    return address(build::storageBaseUrl, "ORVANE_DEV_STORAGE_BASE_URL");
}
QString Env::webBaseUrl() {
    return address(build::webBaseUrl, "ORVANE_DEV_WEB_BASE_URL");
}
QString Env::supportEmail() {
    return QString::fromUtf8(build::supportEmail);
}
QString Env::appVersion() {
    return QString::fromUtf8(build::appVersion);
}
QString Env::mpvLibrary() {
    return address("", "ORVANE_DEV_MPV_LIBRARY");
}

QByteArray Env::updatePublicKey() {
    // CMake checks the text's form, so a key that does not decode is impossible here.
    return QByteArray::fromBase64(QByteArray(build::updatePublicKey));
}
QString Env::updatePublisher() {
    return QString::fromUtf8(build::updatePublisher);
}
QStringList Env::trustedWebHosts() {
    QStringList hosts;
    for (const QString &host : QString::fromUtf8(build::trustedWebHosts).split(QLatin1Char(';')))
        if (!host.trimmed().isEmpty())
            hosts << host.trimmed().toLower();
    return hosts;
}

QList<std::pair<QString, QString>> Env::requiredSettings() {
    return {
        {QStringLiteral("ORVANE_API_BASE_URL"), apiBaseUrl()},
        {QStringLiteral("ORVANE_STORAGE_BASE_URL"), storageBaseUrl()},
        {QStringLiteral("ORVANE_WEB_BASE_URL"), webBaseUrl()},
        {QStringLiteral("ORVANE_SUPPORT_EMAIL"), supportEmail()},
        {QStringLiteral("ORVANE_APP_VERSION"), appVersion()},
    };
}

void Env::validate() {
    validate(requiredSettings());
}

void Env::validate(const QList<std::pair<QString, QString>> &settings) {
    QStringList missing;
    for (const auto &[name, value] : settings) {
        if (value.isEmpty())
            missing << name;
    }
    if (missing.isEmpty())
        return;
    const QString message = QStringLiteral("Missing environment variables: ") +
                            missing.join(QStringLiteral(", ")) +
                            QStringLiteral(". Provide them as build-time definitions (cmake "
                                           "-D<NAME>=<value>) when building the application.");
    throw StateError(message.toStdString());
}

} // namespace orvane
