#pragma once

#include "domain/entities/playlist.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Texts and layout figures of the library, playlist and history pages.
class LibraryFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A playlist's total length: "0m", "45m", "1h 15m" (whole minutes, rounded down).
    Q_INVOKABLE static QString durationText(int seconds);
    // The locale's abbreviated date (year, short month, day) of a moment in local time.
    Q_INVOKABLE static QString abbreviatedDate(const QDateTime &moment);
    static QString abbreviatedDate(const QDateTime &moment, const QLocale &locale);
    // "Liked " / "Played " followed by the abbreviated date.
    Q_INVOKABLE static QString likedLine(const QDateTime &likedAt);
    Q_INVOKABLE static QString playedLine(const QDateTime &playedAt);
    // The header line of a playlist: "<count> tracks • <duration>".
    Q_INVOKABLE static QString playlistSummaryLine(int trackCount, int totalSeconds);

    // The summary a playlist page saves: id, title and image.
    Q_INVOKABLE static orvane::PlaylistSummary playlistSummary(const orvane::PlaylistDetail &p);

    // Grid columns by window width.
    Q_INVOKABLE static int playlistColumns(double windowWidth);
    Q_INVOKABLE static int artistColumns(double windowWidth);
    // Page padding: 16 in the mobile size class, 24 otherwise.
    Q_INVOKABLE static int pagePadding(double windowWidth);
};

} // namespace orvane
