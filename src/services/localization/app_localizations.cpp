/*
 * Maps a language code to its compiled translation resource, with lookup() as the gate that turns
 * unknown codes away.
 */
#include "services/localization/app_localizations.h"

namespace orvane {

const QStringList &AppLocalizations::supportedLanguages() {
    static const QStringList languages{QStringLiteral("en"), QStringLiteral("ru")};
    return languages;
}

// The match is exact and case-sensitive: "ru" is found, "RU" and "ru_RU" are not.
bool AppLocalizations::isSupported(const QString &languageCode) {
    return supportedLanguages().contains(languageCode);
}

// The constructor is private, so objects made here carry a supported code and translationFile()
// needs no check of its own.
AppLocalizations AppLocalizations::lookup(const QString &languageCode) {
    if (!isSupported(languageCode)) {
        const QString message =
            QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". "
                           "This is likely a problem with the string generation tool: please "
                           "report it together with the i18n/*.ts files that were used.")
                .arg(languageCode);
        throw UnsupportedLocaleError(message.toStdString());
    }
    return AppLocalizations(languageCode);
}

QString AppLocalizations::translationFile() const {
    return QStringLiteral(":/i18n/orvane_%1.qm").arg(languageCode_);
}

} // namespace orvane
