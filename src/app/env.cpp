#include "app/env.h"

#include "app/build_config.h"

#include <QStringList>

namespace orvane {

QString Env::apiBaseUrl() {
    return QString::fromUtf8(build::apiBaseUrl);
}
QString Env::storageBaseUrl() {
    return QString::fromUtf8(build::storageBaseUrl);
}
QString Env::webBaseUrl() {
    return QString::fromUtf8(build::webBaseUrl);
}
QString Env::supportEmail() {
    return QString::fromUtf8(build::supportEmail);
}
QString Env::appVersion() {
    return QString::fromUtf8(build::appVersion);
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
