/*
 * Turns a track or its detail into what the track page shows, through static functions that keep
 * no state between calls. The performer list is gathered in a set where the first entry wins, so
 * the order of the adds decides which of two duplicates stays. The remaining functions build the
 * meta line, pick the lyrics view, sort the timed lines and make the play queue. A function taking
 * a track detail works on copies or only reads it, so the caller's record stays as it was.
 */
#include "presentation/track/track_rules.h"

#include "presentation/artist/page_format.h"
#include "presentation/player/duration_format.h"
#include "presentation/widgets/catalog_format.h"

#include <QSet>
#include <QVariantMap>
#include <algorithm>

namespace orvane {

namespace {

// Role of the band, the group and the solo artist, and of a lead member whose own role is blank.
const QString kMainArtist = QStringLiteral("Main artist");

// Keeps performers unique by trimmed id and by trimmed, lower-cased name.
class PerformerSet {
public:
    // A match on either key drops the newcomer: after "Nova Lights" with id 1, an entry " nova
    // lights" with id 2 is ignored. Only the keys are normalized; the stored record keeps id and
    // name as given.
    void add(const QString &id, const QString &name, const QString &role,
             const std::optional<QString> &imageUrl, const QString &route) {
        const QString idKey = id.trimmed();
        const QString nameKey = name.trimmed().toLower();
        if (ids_.contains(idKey) || names_.contains(nameKey))
            return;
        ids_.insert(idKey);
        names_.insert(nameKey);
        list_.append(TrackPerformer{.id = id,
                                    .name = name,
                                    .role = role,
                                    .imageUrl = imageUrl.value_or(QString()),
                                    .route = route + id});
    }
    QList<TrackPerformer> list() const { return list_; }

private:
    QSet<QString> ids_, names_;
    QList<TrackPerformer> list_;
};

// Items that open no page leave the route empty.
QVariantMap item(const QString &icon, const QString &text, const QString &route = {}) {
    return {{QStringLiteral("icon"), icon},
            {QStringLiteral("text"), text},
            {QStringLiteral("route"), route}};
}

// Compared as substrings of a lower-cased role, so these must stay lower case; "vocal" also finds
// "Vocalist" and "Backing vocals".
const QStringList kLeadWords{QStringLiteral("vocal"),  QStringLiteral("singer"),
                             QStringLiteral("lead"),   QStringLiteral("main artist"),
                             QStringLiteral("artist"), QStringLiteral("performer")};

// The first member in list order whose role holds one of the words wins, whatever the word's place
// in the list; without a match it is the first member, and null only for a band without members.
// The pointer leads into `band.members`, so it must not outlive `band`.
const ArtistMember *leadMember(const BandDetail &band) {
    if (band.members.isEmpty())
        return nullptr;
    for (const ArtistMember &m : band.members) {
        const QString role = m.role.value_or(QString()).trimmed().toLower();
        for (const QString &word : kLeadWords) {
            if (role.contains(word))
                return &m;
        }
    }
    return &band.members.first();
}

} // namespace

bool TrackRules::needsBandMembers(const Track &track) {
    // A track without an artist is not solo, so a band alone is enough to ask for its members.
    const bool soloArtist = track.artist && !track.artist->isGroup;
    return !soloArtist && track.band.has_value();
}

QList<TrackPerformer> TrackRules::performers(const Track &track,
                                             const std::optional<BandDetail> &band) {
    PerformerSet set;
    const QString artistRoute = QStringLiteral("/artist/");
    if (track.band) {
        set.add(track.band->id, track.band->name, kMainArtist, track.band->imageUrl,
                QStringLiteral("/band/"));
    } else if (track.artist && track.artist->isGroup) {
        set.add(track.artist->id, track.artist->name, kMainArtist, track.artist->imageUrl,
                artistRoute);
    }
    // Set even if the set dropped the artist as a duplicate of the band, so a solo artist always
    // keeps the lead member out.
    bool soloAdded = false;
    if (track.artist && !track.artist->isGroup) {
        set.add(track.artist->id, track.artist->name, kMainArtist, track.artist->imageUrl,
                artistRoute);
        soloAdded = true;
    }
    // Matches needsBandMembers, plus the detail being there; change the two together. Until the
    // detail arrives the list holds just the band, and the lead member then joins after it.
    if (!soloAdded && track.band && band) {
        if (const ArtistMember *lead = leadMember(*band)) {
            const QString role = lead->role.value_or(QString()).trimmed();
            set.add(lead->artist.id, lead->artist.name, role.isEmpty() ? kMainArtist : role,
                    lead->artist.imageUrl, artistRoute);
        }
    }
    return set.list();
}

QVariantList TrackRules::performers(const Track &track, const QVariant &band) {
    std::optional<BandDetail> detail;
    // Insists on the exact type, as canConvert alone would also accept values of other convertible
    // types. Anything else leaves the detail unset.
    if (band.canConvert<BandDetail>() && band.metaType() == QMetaType::fromType<BandDetail>())
        detail = band.value<BandDetail>();
    return qmlview::list(performers(track, detail));
}

QVariantList TrackRules::metaItems(const Track &track) {
    QVariantList items;
    if (track.artist)
        items.append(item(QStringLiteral("person"), track.artist->name,
                          QStringLiteral("/artist/") + track.artist->id));
    if (track.album)
        items.append(item(QStringLiteral("album"), track.album->title,
                          QStringLiteral("/album/") + track.album->id));
    items.append(item(QStringLiteral("schedule"), DurationFormat::label(track.duration.count())));
    items.append(item(QStringLiteral("play"), CatalogFormat::compactCount(track.playCount)));
    // The inner date text dereferences the release date, so it has to stay inside this check.
    if (track.releaseDate && track.releaseDate->isValid()) {
        items.append(
            item(QStringLiteral("calendar"), QString::number(track.releaseDate->date().year())));
        if (!track.isReleased())
            items.append(
                item(QStringLiteral("event"),
                     CatalogFormat::date(*track.releaseDate, QStringLiteral("yMMMMd Hm"))));
    }
    return items;
}

QString TrackRules::upcomingDateTime(const Track &track) {
    if (!track.releaseDate || !track.releaseDate->isValid())
        return {};
    return CatalogFormat::date(*track.releaseDate, QStringLiteral("yMMMMEEEEd Hm"));
}

QString TrackRules::lyricsMode(const TrackDetail &track) {
    // Timed lines take precedence over plain text when a track has both.
    if (!track.lyricLines.isEmpty())
        return QStringLiteral("lines");
    if (track.lyrics && !track.lyrics->isEmpty())
        return QStringLiteral("text");
    return QStringLiteral("none");
}

QStringList TrackRules::lyricLines(const TrackDetail &track) {
    QList<LyricLine> lines = track.lyricLines;
    // Stability keeps lines of equal time in their given order: 1000 "a", 500 "b", 1000 "c"
    // becomes b, a, c.
    std::stable_sort(lines.begin(), lines.end(), [](const LyricLine &a, const LyricLine &b) {
        return a.timestampMs < b.timestampMs;
    });
    QStringList out;
    for (const LyricLine &l : lines)
        out.append(l.text);
    return out;
}

Track TrackRules::asTrack(const TrackDetail &track) {
    return static_cast<const Track &>(track);
}

QVariantList TrackRules::playQueue(const TrackDetail &track) {
    // The cast stores a plain Track in the variant. A variant holding a TrackDetail has another
    // metatype, and a model that compares types exactly, as SourcedListModel does, would skip it.
    QVariantList queue{QVariant::fromValue(static_cast<const Track &>(track))};
    queue.append(qmlview::list(track.relatedTracks));
    return queue;
}

} // namespace orvane
