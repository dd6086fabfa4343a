#pragma once

#include "domain/entities/artist.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace orvane {

// The artist page's derived display values. Where the service gives no audience figures the
// page shows figures derived from the popular tracks.
class ArtistRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Monthly listeners when given, else the sum of the popular tracks' play counts.
    static qint64 listenerValue(const ArtistDetail &artist);
    // Compact listener value; a value of 0 shows as 200K.
    Q_INVOKABLE static QString monthlyListenersText(const orvane::ArtistDetail &artist);
    // The given followers count, else listeners × 1.4 + 120000 within 80000 .. 52000000.
    static qint64 followersValue(const ArtistDetail &artist);
    Q_INVOKABLE static QString followersText(const orvane::ArtistDetail &artist);
    // City, state and country, trimmed, blanks left out, joined with ", "; "" when none.
    Q_INVOKABLE static QString origin(const orvane::ArtistDetail &artist);
    // 320 − 6 × popular tracks, within 42 .. 320.
    Q_INVOKABLE static int rank(const orvane::ArtistDetail &artist);
    // "Active 2021–present", "Active ?–2024"; "" when neither year is known.
    Q_INVOKABLE static QString activeYears(const orvane::ArtistDetail &artist);
    // The hero's chips: genre, origin and "AI Artist", those that apply.
    Q_INVOKABLE static QStringList heroChips(const orvane::ArtistDetail &artist);
    // The about tab's lead text: the trimmed biography, or a generated line.
    Q_INVOKABLE static QString aboutText(const orvane::ArtistDetail &artist);
    // The about panel's rows ({label, value}); blank values are left out.
    Q_INVOKABLE static QVariantList aboutRows(const orvane::ArtistDetail &artist);
    // The statistics panel's rows ({label, value}).
    Q_INVOKABLE static QVariantList statsRows(const orvane::ArtistDetail &artist);
    // The first five popular tracks: the home tab's list and its play queue.
    Q_INVOKABLE static QVariantList popularFive(const orvane::ArtistDetail &artist);
    // An upcoming track's date, in English, as read (no time-zone conversion): Jan 5, 2026.
    Q_INVOKABLE static QString upcomingDate(const QDateTime &date);
    // The summary the follow toggle records.
    Q_INVOKABLE static orvane::ArtistSummary followSummary(const orvane::ArtistDetail &artist);
};

} // namespace orvane
