/*
 * Holds the interface language and carries a change of it to the translator, the default QLocale
 * and the QML engines. The constructor starts from the system language, and readStoredChoice()
 * replaces it from the event loop if a supported choice was saved. A choice by the user goes
 * through setLocaleAsync(), which applies it first and then stores it. Both paths meet in apply(),
 * which expects a code that has been checked.
 */
#include "services/localization/locale_controller.h"

#include "services/localization/app_localizations.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcLocale, "orvane.locale")

namespace orvane {

namespace {

// An empty name means the application's default settings; otherwise the named INI file is used.
std::unique_ptr<QSettings> openSettings(const QString &file) {
    if (file.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace

LocaleController::LocaleController()
    : LocaleController(Options{}) {}

LocaleController::LocaleController(Options options, QObject *parent)
    : QObject(parent)
    , options_(std::move(options)) {
    // Russian gives "ru" and every other system language "en", so a German system starts in
    // English.
    locale_ = options_.systemLocale.language() == QLocale::Russian ? QStringLiteral("ru")
                                                                   : QStringLiteral("en");
    installTranslations();
    QLocale::setDefault(QLocale(locale_));
    // The stored choice arrives a moment later, as the first frames may already be drawn.
    QTimer::singleShot(0, this, &LocaleController::readStoredChoice);
}

LocaleController::~LocaleController() {
    // The application object may already be gone at this point, and then there is nothing to
    // remove the translator from.
    if (translator_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator_.get());
}

void LocaleController::readStoredChoice() {
    // A choice the user made meanwhile wins over the stored one.
    if (chosen_)
        return;
    const QString stored =
        openSettings(options_.settingsFile)->value(kPreferredLocaleKey).toString();
    if (stored.isEmpty())
        return;
    if (!AppLocalizations::isSupported(stored)) {
        qCWarning(lcLocale) << "Locale: stored language" << stored << "is not offered; ignored";
        return;
    }
    apply(stored);
}

void LocaleController::setLocale(const QString &languageCode) {
    setLocaleAsync(languageCode);
}

QCoro::Task<> LocaleController::setLocaleAsync(QString languageCode) {
    if (languageCode == locale_)
        co_return;
    if (!AppLocalizations::isSupported(languageCode)) {
        qCWarning(lcLocale) << "Locale:" << languageCode << "is not offered";
        co_return;
    }
    // Set before anything else, so a stored choice still waiting to be read cannot replace this
    // one.
    chosen_ = true;
    apply(languageCode);
    auto settings = openSettings(options_.settingsFile);
    settings->setValue(kPreferredLocaleKey, languageCode);
    // Writes at once, so that status() below can report a failed write. The language has already
    // changed by then and stays changed for this run.
    settings->sync();
    if (settings->status() != QSettings::NoError)
        qCWarning(lcLocale) << "Locale: could not store the language choice";
}

void LocaleController::attachEngine(QQmlEngine *engine) {
    if (!engine)
        return;
    // An engine attached twice is kept once, so a switch does not retranslate it twice.
    for (const auto &known : std::as_const(engines_))
        if (known == engine)
            return;
    engines_.append(engine);
    // An engine attached after a switch takes the current language right away instead of waiting
    // for the next one.
    engine->setUiLanguage(locale_);
    engine->retranslate();
}

// Switches everything to a supported language. The translator is replaced before the engines are
// retranslated, because they fetch their texts anew at that moment; localeChanged() comes last,
// when all of it is in place.
void LocaleController::apply(const QString &languageCode) {
    if (languageCode == locale_)
        return;
    locale_ = languageCode;
    // Dates and numbers follow the interface language; they are read again when the engines
    // hear of the switch below.
    QLocale::setDefault(QLocale(locale_));
    installTranslations();
    // A list for this switch alone: it leaves out engines that are gone, and the reader can join
    // it without being attached.
    QList<QQmlEngine *> engines;
    for (const auto &engine : std::as_const(engines_))
        if (engine)
            engines.append(engine);
    // The engine that reads this controller (the one showing the selector) is retranslated
    // even when nobody attached it.
    if (auto *reader = qobject_cast<QQmlEngine *>(qjsEngine(this));
        reader && !engines.contains(reader))
        engines.append(reader);
    for (QQmlEngine *engine : std::as_const(engines)) {
        engine->setUiLanguage(locale_);
        engine->retranslate();
    }
    emit localeChanged();
}

void LocaleController::installTranslations() {
    if (!QCoreApplication::instance())
        return;
    // The old translator leaves the application before the assignment below destroys it.
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::make_unique<QTranslator>();
    // Does not throw here: locale_ is "en" or "ru" from the constructor, or a code checked before
    // apply().
    const AppLocalizations strings = AppLocalizations::lookup(locale_);
    // The earlier translator is already out, so after a failed load the interface shows its source
    // texts.
    if (!translator_->load(strings.translationFile())) {
        qCWarning(lcLocale) << "Locale: no translations at" << strings.translationFile();
        translator_.reset();
        return;
    }
    QCoreApplication::installTranslator(translator_.get());
}

} // namespace orvane
