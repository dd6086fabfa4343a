#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The layout of the full-list pages (trending songs, top artists, top playlists).
class BrowseListRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Grid columns from the window width: 2 on mobile; else 6 above 1400, 5 above 1100,
    // 4 above 900, else 3.
    Q_INVOKABLE static int columns(double windowWidth);
    Q_INVOKABLE static int spacing(double windowWidth);
    Q_INVOKABLE static int padding(double windowWidth);
    // Cell width to height: artists 0.72 / 0.82, playlists 0.75 / 0.82 (mobile / otherwise).
    Q_INVOKABLE static double aspect(const QString &kind, double windowWidth);
};

} // namespace orvane
