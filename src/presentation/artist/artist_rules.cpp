/*
 * Derives the artist page's display values from an ArtistDetail, without any stored state.
 * Listener figures build on each other: listenerValue feeds both monthlyListenersText and the
 * estimate in followersValue, so a change there moves both. The row builders pass possibly blank
 * values to addRow, which drops them, and origin serves the chips as well as both panels.
 */
#include "presentation/artist/artist_rules.h"

#include "presentation/artist/page_format.h"
#include "presentation/widgets/catalog_format.h"

#include <QLocale>
#include <QVariantMap>
#include <algorithm>

namespace orvane {

namespace {

// An absent value and one made of spaces both come back empty, so callers need a single isEmpty()
// test.
QString trimmed(const std::optional<QString> &v) {
    return v ? v->trimmed() : QString();
}

// Blank values are dropped here, which lets the row builders add each row without a check of their
// own.
void addRow(QVariantList &rows, const QString &label, const QString &value) {
    const QString v = value.trimmed();
    if (!v.isEmpty())
        rows.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), v}});
}

} // namespace

qint64 ArtistRules::listenerValue(const ArtistDetail &artist) {
    // A given count of 0 is returned as it is; the sum below is used only when the count is
    // absent.
    if (artist.monthlyListeners)
        return *artist.monthlyListeners;
    qint64 sum = 0;
    for (const Track &t : artist.popularTracks)
        sum += t.playCount;
    return sum;
}

QString ArtistRules::monthlyListenersText(const ArtistDetail &artist) {
    const qint64 value = listenerValue(artist);
    return CatalogFormat::compactCount(value == 0 ? 200000 : value);
}

qint64 ArtistRules::followersValue(const ArtistDetail &artist) {
    if (artist.followersCount)
        return *artist.followersCount;
    // 1000000 listeners give 1400000 + 120000 = 1520000 followers, and 0 listeners give 120000.
    // The upper limit takes effect above roughly 37.06 million listeners.
    const double derived = double(listenerValue(artist)) * 1.4 + 120000.0;
    // Clamping happens while the value is still a double, so the conversion to qint64 is always in
    // range.
    return qint64(std::clamp(derived, 80000.0, 52000000.0));
}

QString ArtistRules::followersText(const ArtistDetail &artist) {
    return CatalogFormat::compactCount(followersValue(artist));
}

QString ArtistRules::origin(const ArtistDetail &artist) {
    QStringList parts;
    // The order here is the order shown. "Oslo", no state and "Norway" give "Oslo, Norway", with
    // no empty place between the commas.
    for (const auto &part : {artist.originCity, artist.originState, artist.originCountry}) {
        const QString t = trimmed(part);
        if (!t.isEmpty())
            parts.append(t);
    }
    return parts.join(QStringLiteral(", "));
}

int ArtistRules::rank(const ArtistDetail &artist) {
    // Ten tracks give 320 - 60 = 260 and none give 320. From 47 tracks on (320 - 282 = 38) the
    // lower limit of 42 applies.
    const qint64 r = 320 - 6 * qint64(artist.popularTracks.size());
    return int(std::clamp<qint64>(r, 42, 320));
}

QString ArtistRules::activeYears(const ArtistDetail &artist) {
    // With both years absent the text must be empty, or it would read "Active ?–present" and
    // aboutRows would keep the row.
    if (!artist.activeFrom && !artist.activeTo)
        return {};
    const QString from =
        artist.activeFrom ? QString::number(*artist.activeFrom) : QStringLiteral("?");
    const QString to =
        artist.activeTo ? QString::number(*artist.activeTo) : QStringLiteral("present");
    return QStringLiteral("Active ") + from + QChar(0x2013) + to;
}

QStringList ArtistRules::heroChips(const ArtistDetail &artist) {
    QStringList chips;
    const QString genre = trimmed(artist.genreName);
    if (!genre.isEmpty())
        chips.append(genre);
    const QString from = origin(artist);
    if (!from.isEmpty())
        chips.append(from);
    if (artist.isAi)
        chips.append(QStringLiteral("AI Artist"));
    return chips;
}

QString ArtistRules::aboutText(const ArtistDetail &artist) {
    const QString bio = trimmed(artist.bio);
    if (!bio.isEmpty())
        return bio;
    const QString genre = trimmed(artist.genreName);
    return artist.name + QStringLiteral(" keeps pushing genre boundaries with ") +
           (genre.isEmpty() ? QStringLiteral("eclectic inspirations") : genre) +
           QStringLiteral(". Stay tuned for more drops soon.");
}

QVariantList ArtistRules::aboutRows(const ArtistDetail &artist) {
    QVariantList rows;
    addRow(rows, QStringLiteral("Origin"), origin(artist));
    addRow(rows, QStringLiteral("Active years"), activeYears(artist));
    addRow(rows, QStringLiteral("Label"), trimmed(artist.label));
    addRow(rows, QStringLiteral("Genre"), trimmed(artist.genreName));
    addRow(rows, QStringLiteral("Fanbase"), trimmed(artist.fanbaseName));
    addRow(rows, QStringLiteral("Website"), trimmed(artist.website));
    return rows;
}

QVariantList ArtistRules::statsRows(const ArtistDetail &artist) {
    QVariantList rows;
    addRow(rows, QStringLiteral("Followers"), followersText(artist));
    addRow(rows, QStringLiteral("Monthly listeners"), monthlyListenersText(artist));
    addRow(rows, QStringLiteral("Fanbase"), trimmed(artist.fanbaseName));
    addRow(rows, QStringLiteral("Top city"), origin(artist));
    return rows;
}

QVariantList ArtistRules::popularFive(const ArtistDetail &artist) {
    // mid() returns what there is when the list has fewer than five tracks.
    return qmlview::list(artist.popularTracks.mid(0, 5));
}

QString ArtistRules::upcomingDate(const QDateTime &date) {
    return PageFormat::dateAsReadIn(date, QStringLiteral("yMMMd"), QStringLiteral("en"));
}

// Copies the listed fields one by one; a field added to ArtistSummary keeps its default here until
// it is assigned too.
ArtistSummary ArtistRules::followSummary(const ArtistDetail &artist) {
    ArtistSummary s;
    s.id = artist.id;
    s.name = artist.name;
    s.imageUrl = artist.imageUrl;
    s.isAi = artist.isAi;
    s.isGroup = artist.isGroup;
    s.moderationStatus = artist.moderationStatus;
    return s;
}

} // namespace orvane
