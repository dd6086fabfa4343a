#pragma once

#include <QCoroTask>
#include <QList>
#include <QLocale>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QTranslator;

Q_DECLARE_LOGGING_CATEGORY(lcLocale)

namespace orvane {

// The interface language: taken from the system at creation, then from the user's stored
// choice ("preferred_locale") once it has been read; a new choice is applied at once and stored.
// Applying makes it the default locale, installs the language's translations, and sets the UI
// language of the attached QML engines and retranslates them in place, so the page on screen
// stays.
class LocaleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The language belongs to AppScope")
    // The current language code, "en" or "ru".
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(bool isRussian READ isRussian NOTIFY localeChanged)

public:
    static inline const QString kPreferredLocaleKey = QStringLiteral("preferred_locale");

    struct Options {
        QLocale systemLocale = QLocale::system();
        QString settingsFile; // empty: the application's own settings
    };

    LocaleController();
    explicit LocaleController(Options options, QObject *parent = nullptr);
    ~LocaleController() override;

    QString locale() const { return locale_; }
    bool isRussian() const { return locale_ == QLatin1String("ru"); }

    // Switches and stores; the current language again does nothing, writes included.
    // A language without strings is refused with a log line.
    Q_INVOKABLE void setLocale(const QString &languageCode);
    QCoro::Task<> setLocaleAsync(QString languageCode);

    // Engines whose bindings are re-evaluated on a switch.
    void attachEngine(QQmlEngine *engine);

signals:
    void localeChanged();

private:
    void readStoredChoice();
    void apply(const QString &languageCode);
    void installTranslations();

    Options options_;
    QString locale_;
    bool chosen_ = false;
    std::unique_ptr<QTranslator> translator_;
    QList<QPointer<QQmlEngine>> engines_;
};

} // namespace orvane
