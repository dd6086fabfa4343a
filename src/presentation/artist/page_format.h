#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Texts of the artist, band, album and track pages that the shared CatalogFormat does not
// cover: dates shown as read (without conversion to local time) and m:ss durations.
class PageFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The date's own calendar day in a date pattern of CatalogFormat ("yMMMd", "yMMMMd",
    // "yMMMMEEEEd"), in the current language; "" for an invalid date.
    Q_INVOKABLE static QString dateAsRead(const QDateTime &date, const QString &pattern);
    static QString dateAsReadIn(const QDateTime &date, const QString &pattern,
                                const QString &language);
    // Whole minutes, ":" and two-digit seconds: 3:05, 65:00. Negative counts as zero.
    Q_INVOKABLE static QString minutesSeconds(qint64 seconds);
};

} // namespace orvane
