/*
 * Derives the band page's texts, figures and rows from a BandDetail, with no state between calls.
 * streams sums the play counts of popularTracks and also replaces a missing listener count, so one
 * list can feed two hero figures. Hero figures go straight through pair, while the about and
 * sidebar rows go through addRow, which leaves blank values out.
 */
#include "presentation/band/band_rules.h"

#include "presentation/artist/page_format.h"
#include "presentation/widgets/catalog_format.h"

#include <QVariantMap>

namespace orvane {

namespace {

// Maps an absent value to an empty string, so absent and blank texts are handled alike by the
// callers.
QString trimmed(const std::optional<QString> &v) {
    return v ? v->trimmed() : QString();
}

// The caller names the keys, so the argument order is free: addRow passes the label first,
// heroStats the figure first.
QVariantMap pair(const QString &a, const QString &b, const char *first, const char *second) {
    return QVariantMap{{QString::fromLatin1(first), a}, {QString::fromLatin1(second), b}};
}

void addRow(QVariantList &rows, const QString &label, const QString &value) {
    const QString v = value.trimmed();
    if (!v.isEmpty())
        rows.append(pair(label, v, "label", "value"));
}

} // namespace

QString BandRules::origin(const BandDetail &band) {
    QStringList parts;
    // A blank city with "Ohio" and "USA" gives "Ohio, USA"; with no usable part the result is
    // empty and its chip and rows disappear.
    for (const auto &part : {band.originCity, band.originState, band.originCountry}) {
        const QString t = trimmed(part);
        if (!t.isEmpty())
            parts.append(t);
    }
    return parts.join(QStringLiteral(", "));
}

QString BandRules::activeYears(const BandDetail &band) {
    if (!band.activeFrom && !band.activeTo)
        return {};
    const QString from = band.activeFrom ? QString::number(*band.activeFrom) : QStringLiteral("?");
    const QString to = band.activeTo ? QString::number(*band.activeTo) : QStringLiteral("present");
    return from + QLatin1Char('-') + to;
}

qint64 BandRules::streams(const BandDetail &band) {
    qint64 sum = 0;
    for (const Track &t : band.popularTracks)
        sum += t.playCount;
    return sum;
}

qint64 BandRules::monthlyListeners(const BandDetail &band) {
    // A given 0 stays 0; only an absent count falls back to the sum.
    return band.monthlyListeners ? *band.monthlyListeners : streams(band);
}

QString BandRules::streamsText(const BandDetail &band) {
    return CatalogFormat::compactCount(streams(band));
}

QString BandRules::monthlyListenersText(const BandDetail &band) {
    return CatalogFormat::compactCount(monthlyListeners(band));
}

QStringList BandRules::heroChips(const BandDetail &band) {
    QStringList chips;
    const QString genre = trimmed(band.genreName);
    if (!genre.isEmpty())
        chips.append(genre);
    const QString from = origin(band);
    if (!from.isEmpty())
        chips.append(from);
    // An end year alone adds no chip.
    if (band.activeFrom)
        chips.append(QStringLiteral("Since ") + QString::number(*band.activeFrom));
    return chips;
}

QVariantList BandRules::heroStats(const BandDetail &band) {
    // These five entries are always present, zeros included. When the listener count is absent,
    // the first two show the same number.
    return {
        pair(monthlyListenersText(band), QStringLiteral("Monthly listeners"), "value", "label"),
        pair(streamsText(band), QStringLiteral("Streams"), "value", "label"),
        pair(QString::number(band.popularTracks.size()), QStringLiteral("Songs"), "value", "label"),
        pair(QString::number(band.albums.size()), QStringLiteral("Albums"), "value", "label"),
        pair(QString::number(band.members.size()), QStringLiteral("Members"), "value", "label"),
    };
}

QVariantList BandRules::overviewTracks(const BandDetail &band) {
    return qmlview::list(band.popularTracks.mid(0, 5));
}

bool BandRules::songsViewAll(const BandDetail &band) {
    // overviewTracks shows five, so the sixth track is the first that the overview hides. Keep the
    // two numbers in step.
    return band.popularTracks.size() >= 6;
}

bool BandRules::albumsViewAll(const BandDetail &band) {
    return !band.albums.isEmpty();
}

int BandRules::albumColumns(double width) {
    // The limits belong to the wider layout: 559 gives 2 columns, 560 gives 3 and 940 gives 4.
    if (width < 560)
        return 2;
    if (width < 940)
        return 3;
    return 4;
}

QString BandRules::trackArtistLine(const Track &track, const QString &bandName) {
    // Names are trimmed only for the blank test and returned as stored. A track without an artist,
    // or with a blank name, falls through to the band.
    if (track.artist && !track.artist->name.trimmed().isEmpty())
        return track.artist->name;
    if (!bandName.trimmed().isEmpty())
        return bandName;
    return QStringLiteral("Unknown band");
}

QVariantList BandRules::aboutRows(const BandDetail &band) {
    QVariantList rows;
    addRow(rows, QStringLiteral("Genre"), trimmed(band.genreName));
    addRow(rows, QStringLiteral("Origin"), origin(band));
    addRow(rows, QStringLiteral("Active"), activeYears(band));
    addRow(rows, QStringLiteral("Label"), trimmed(band.label));
    addRow(rows, QStringLiteral("Website"), trimmed(band.website));
    return rows;
}

QVariantList BandRules::sidebarRows(const BandDetail &band) {
    QVariantList rows;
    addRow(rows, QStringLiteral("Genre"), trimmed(band.genreName));
    addRow(rows, QStringLiteral("Origin"), origin(band));
    // A known start year is shown as it is. With only an end year, say 2024, the row stays with
    // "-" as its value; with neither year there is no row.
    if (band.activeFrom)
        addRow(rows, QStringLiteral("Formed"), QString::number(*band.activeFrom));
    else if (band.activeTo)
        addRow(rows, QStringLiteral("Formed"), QStringLiteral("-"));
    addRow(rows, QStringLiteral("Label"), trimmed(band.label));
    addRow(rows, QStringLiteral("Website"), trimmed(band.website));
    return rows;
}

QString BandRules::memberRole(const ArtistMember &member) {
    // A role of spaces only counts as missing, and a real one is returned trimmed.
    const QString role = trimmed(member.role);
    return role.isEmpty() ? QStringLiteral("Member") : role;
}

} // namespace orvane
