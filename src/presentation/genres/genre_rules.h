#pragma once

#include "domain/entities/genre.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The genre pages' layout rules and texts.
class GenreRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A genre's colour when it has no banner image: a stable hash of the id picks one of the
    // 18 primary palette colours (their 400 shade), the same on every visit.
    Q_INVOKABLE static QColor genreColor(const QString &genreId);
    // Artist cards per line on the genre page: 2 on mobile; else 6 from 1600, 5 from 1280,
    // 4 from 1024, else 3.
    Q_INVOKABLE static int artistsPerLine(double width, bool mobile);
    // The width of one card when `perLine` cards with `spacing` between them fill `width`.
    Q_INVOKABLE static double cardWidth(double width, int perLine, double spacing);
    // The header's count line: "3 curated tracks", or "No tracks yet".
    Q_INVOKABLE static QString curatedTracksText(int count);
    // Whether the genre has nothing to show in any of its four sections.
    Q_INVOKABLE static bool isEmpty(const orvane::GenreDetail &detail);
    // How many items a genre page section shows: top tracks 8/12, artists 6/12, albums 6/12,
    // bands 6/10 (mobile/otherwise). `section` is "tracks", "artists", "albums" or "bands".
    Q_INVOKABLE static int sectionLimit(const QString &section, bool mobile);
};

} // namespace orvane
