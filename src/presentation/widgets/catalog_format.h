#pragma once

#include "domain/entities/track.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Texts the catalogue views derive from records: artist lines, release lines, dates in the
// locale-aware patterns and compact counts. The language is the interface language ("en" or
// "ru"); QML calls use the current one.
class CatalogFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The artist's name, else the band's, else `unknown`. A view that shows the text in the
    // interface language passes its own translation, so a language switch re-evaluates it.
    Q_INVOKABLE static QString
    artistLine(const orvane::Track &track,
               const QString &unknown = QStringLiteral("Unknown artist"));
    // "Releases " and the release day (yMMMd) for an unreleased track, else "".
    Q_INVOKABLE static QString releaseLine(const orvane::Track &track);
    static QString releaseLineAt(const Track &track, const QDateTime &now, const QString &language);

    // A date in local time in one of the patterns "yMMMd", "yMMMMd", "yMMMMEEEEd", "Hm" or
    // "yMMMd Hm". An invalid date gives "".
    Q_INVOKABLE static QString date(const QDateTime &value, const QString &pattern);
    static QString dateIn(const QDateTime &value, const QString &pattern, const QString &language);

    // The locale's compact form of a count: 999, 1.2K, 12K, 3.4M (Russian 1,2 тыс.).
    Q_INVOKABLE static QString compactCount(qint64 count);
    static QString compactCountIn(qint64 count, const QString &language);

    // The first letter of a text in upper case, "?" for a blank one.
    Q_INVOKABLE static QString initial(const QString &text);

    // A media URL's size variant ("sm", "md", "lg"; anything else: the URL itself).
    Q_INVOKABLE static QString imageVariant(const QString &url, const QString &size);

    // The current interface language ("en" without a scope).
    static QString currentLanguage();
};

} // namespace orvane
