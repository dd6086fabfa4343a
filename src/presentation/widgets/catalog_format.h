#pragma once

#include "domain/entities/track.h"

#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace orvane {

// Texts the catalogue views derive from records: artist lines, release lines, dates in the
// locale-aware patterns and compact counts. The language is the interface language ("en" or
// "ru"), which the language controller makes the default locale; QML calls use the current
// one.
//
// A binding that calls C++ does not run again by itself when the language changes (only qsTr
// texts are retranslated). So the language-dependent entries reach QML as function-valued
// properties that notify on a switch: `CatalogFormat.date(d, "yMMMd")` reads the property
// `date` and calls it, and the binding runs again at once in the new language. A binding that
// formats through another C++ helper wraps that call: `CatalogFormat.localized(() => ...)`.
// Each engine makes its own instance, which hears of a switch through the engine's UI
// language (the language controller sets it on the engines it serves).
class CatalogFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    // (track) -> "Releases " and the day, or "".
    Q_PROPERTY(QJSValue releaseLine READ releaseLineFunction NOTIFY languageChanged)
    // (date, pattern) -> text.
    Q_PROPERTY(QJSValue date READ dateFunction NOTIFY languageChanged)
    // (count) -> text.
    Q_PROPERTY(QJSValue compactCount READ compactCountFunction NOTIFY languageChanged)
    // (function) -> what it returns, evaluated again on a language switch.
    Q_PROPERTY(QJSValue localized READ localizedFunction NOTIFY languageChanged)

public:
    // Follows the engine's UI language.
    explicit CatalogFormat(QJSEngine *engine, QObject *parent = nullptr);
    // QML's singleton factory: one instance per engine.
    static CatalogFormat *create(QQmlEngine *, QJSEngine *engine);

    QString language() const { return currentLanguage(); }

    // The artist's name, else the band's, else `unknown`. A view that shows the text in the
    // interface language passes its own translation, so a language switch re-evaluates it.
    Q_INVOKABLE static QString
    artistLine(const orvane::Track &track,
               const QString &unknown = QStringLiteral("Unknown artist"));
    // "Releases " and the release day (yMMMd) for an unreleased track, else "".
    static QString releaseLine(const Track &track);
    static QString releaseLineAt(const Track &track, const QDateTime &now, const QString &language);

    // A date in local time in one of the patterns "yMMMd", "yMMMMd", "yMMMMEEEEd", "Hm" or
    // "yMMMd Hm". An invalid date gives "".
    static QString date(const QDateTime &value, const QString &pattern);
    static QString dateIn(const QDateTime &value, const QString &pattern, const QString &language);

    // The locale's compact form of a count: 999, 1.2K, 12K, 3.4M (Russian 1,2 тыс.).
    static QString compactCount(qint64 count);
    static QString compactCountIn(qint64 count, const QString &language);

    // The first letter of a text in upper case, "?" for a blank one.
    Q_INVOKABLE static QString initial(const QString &text);

    // A media URL's size variant ("sm", "md", "lg"; anything else: the URL itself).
    Q_INVOKABLE static QString imageVariant(const QString &url, const QString &size);

    // The current interface language: "ru" when the default locale is Russian, else "en".
    static QString currentLanguage();

    // What the function-valued properties call.
    Q_INVOKABLE QString formatReleaseLine(const orvane::Track &track) const {
        return releaseLine(track);
    }
    Q_INVOKABLE QString formatDate(const QDateTime &value, const QString &pattern) const {
        return date(value, pattern);
    }
    Q_INVOKABLE QString formatCompactCount(qint64 count) const { return compactCount(count); }
    // Runs inside the calling binding, so what the function reads stays its dependency.
    Q_INVOKABLE QJSValue localize(const QJSValue &function) const;

signals:
    void languageChanged();

private:
    QJSValue releaseLineFunction() const { return method("formatReleaseLine"); }
    QJSValue dateFunction() const { return method("formatDate"); }
    QJSValue compactCountFunction() const { return method("formatCompactCount"); }
    QJSValue localizedFunction() const { return method("localize"); }
    // One of this object's methods as a function bound to it.
    QJSValue method(const char *name) const;
};

} // namespace orvane
