#pragma once

#include "domain/entities/band.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The band page's derived values: origin, years, streams and listeners, which "View all"
// actions show, the album grid's columns, and the about and sidebar rows.
class BandRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // City, state and country, trimmed, blanks left out, joined with ", ".
    Q_INVOKABLE static QString origin(const orvane::BandDetail &band);
    // "2020-present", "?-2024"; "" when neither year is known.
    Q_INVOKABLE static QString activeYears(const orvane::BandDetail &band);
    // The sum of the band's track play counts.
    static qint64 streams(const BandDetail &band);
    // Monthly listeners when given, else the streams sum.
    static qint64 monthlyListeners(const BandDetail &band);
    Q_INVOKABLE static QString streamsText(const orvane::BandDetail &band);
    Q_INVOKABLE static QString monthlyListenersText(const orvane::BandDetail &band);
    // The hero's chips: genre, origin, "Since <year>", those that apply.
    Q_INVOKABLE static QStringList heroChips(const orvane::BandDetail &band);
    // The hero's five figures ({value, label}).
    Q_INVOKABLE static QVariantList heroStats(const orvane::BandDetail &band);
    // The overview's song list: the first five tracks.
    Q_INVOKABLE static QVariantList overviewTracks(const orvane::BandDetail &band);
    // Whether the overview's sections offer "View all".
    Q_INVOKABLE static bool songsViewAll(const orvane::BandDetail &band);
    Q_INVOKABLE static bool albumsViewAll(const orvane::BandDetail &band);
    // Album grid columns for the width available: 2 below 560, 3 below 940, else 4.
    Q_INVOKABLE static int albumColumns(double width);
    // A track row's second line: the artist, else the band, else "Unknown band".
    Q_INVOKABLE static QString trackArtistLine(const orvane::Track &track, const QString &bandName);
    // The about card's rows ({label, value}): Genre, Origin, Active, Label, Website.
    Q_INVOKABLE static QVariantList aboutRows(const orvane::BandDetail &band);
    // The sidebar's rows: Genre, Origin, Formed, Label, Website.
    Q_INVOKABLE static QVariantList sidebarRows(const orvane::BandDetail &band);
    // A member's role, or "Member".
    Q_INVOKABLE static QString memberRole(const orvane::ArtistMember &member);
};

} // namespace orvane
