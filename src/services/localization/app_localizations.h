#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace orvane {

// A language code the interface has no strings for.
class UnsupportedLocaleError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The interface's string set of one language: its compiled Linguist file, embedded under /i18n.
class AppLocalizations {
public:
    // "en" and "ru", in this order. A language is its code alone (no country).
    static const QStringList &supportedLanguages();
    static bool isSupported(const QString &languageCode);
    // The set of a supported language; any other code throws UnsupportedLocaleError.
    static AppLocalizations lookup(const QString &languageCode);

    const QString &languageCode() const { return languageCode_; }
    // The resource holding the compiled translations, e.g. ":/i18n/orvane_ru.qm".
    QString translationFile() const;

private:
    explicit AppLocalizations(QString languageCode)
        : languageCode_(std::move(languageCode)) {}

    QString languageCode_;
};

} // namespace orvane
