/*
 * Splits a release feed into what is out today and what is still to come, by local calendar day.
 * layout() runs the steps in order: it picks today's tracks, removes them from the rest, filters
 * out the past, and groups what remains by day. Splitting a day's tracks by artist and naming the
 * day are left to the caller, one group at a time. Nothing is kept between calls.
 */
#include "presentation/releases/release_grouping.h"

#include "presentation/widgets/catalog_format.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace orvane::release_grouping {

namespace {

QDateTime localMidnight(const QDate &day) {
    return QDateTime(day, QTime(0, 0));
}

// Kept when undated, on `today`, or after today's local midnight (so: today or later).
bool upcoming(const std::optional<QDateTime> &date, const QDate &today) {
    if (!date)
        return true;
    if (_isSameDay(calendarDay(*date), today))
        return true;
    // The same-day test has already passed today, so this lets through later days only. With today
    // the 10th, 00:00 on the 10th was kept above, 23:59 on the 9th fails here, and any time on the
    // 11th passes.
    return date->toLocalTime() > localMidnight(today);
}

} // namespace

QDate calendarDay(const QDateTime &when) {
    // Converted before the date is taken: 23:30 UTC on the 9th is 01:30 on the 10th at UTC+2, and
    // counts as the 10th.
    return when.toLocalTime().date();
}

bool _isSameDay(const QDate &a, const QDate &b) {
    return a.year() == b.year() && a.month() == b.month() && a.day() == b.day();
}

QList<Track> _releasedTodayTracks(const QList<Track> &tracks, const QDate &today) {
    QList<Track> out;
    for (const Track &t : tracks) {
        if (t.releaseDate && _isSameDay(calendarDay(*t.releaseDate), today))
            out.append(t);
    }
    // Only dated tracks were collected, so the dereferences always find a value. The sort is
    // stable, so tracks with the same moment keep their feed order.
    std::stable_sort(out.begin(), out.end(), [](const Track &a, const Track &b) {
        return *a.releaseDate > *b.releaseDate; // latest first
    });
    return out;
}

// Albums out today are kept, unlike tracks in _filterUpcomingTracks(), so they form a group for
// today in the day list.
QList<AlbumRelease> _filterUpcomingAlbums(const QList<AlbumRelease> &albums, const QDate &today) {
    QList<AlbumRelease> out;
    for (const AlbumRelease &a : albums) {
        if (upcoming(a.releaseDate, today))
            out.append(a);
    }
    return out;
}

// Matches by id alone, so each copy of a listed track goes, including one with another date or
// none, which the date filter would let through.
QList<Track> _removeTracksById(const QList<Track> &tracks, const QList<Track> &remove) {
    if (remove.isEmpty())
        return tracks;
    QSet<QString> ids;
    for (const Track &t : remove)
        ids.insert(t.id);
    QList<Track> out;
    for (const Track &t : tracks) {
        if (!ids.contains(t.id))
            out.append(t);
    }
    return out;
}

QList<Track> _filterUpcomingTracks(const QList<Track> &tracks, const QDate &today) {
    QList<Track> out;
    for (const Track &t : tracks) {
        if (!t.releaseDate) {
            out.append(t);
            continue;
        }
        // Today's tracks belong to the "Out today" strip only.
        if (_isSameDay(calendarDay(*t.releaseDate), today))
            continue;
        // Today was skipped above, so this keeps tomorrow onwards and drops the past.
        if (t.releaseDate->toLocalTime() > localMidnight(today))
            out.append(t);
    }
    return out;
}

QList<ReleaseGroupData> _groupReleaseFeed(const QList<AlbumRelease> &albums,
                                          const QList<Track> &tracks) {
    QList<ReleaseGroupData> days; // in the order first seen
    QHash<QDate, qsizetype> index;
    ReleaseGroupData undated;
    // Finds or creates the day's group. The index stores positions, not pointers, because
    // appending to days can move the groups; for the same reason the returned reference must be
    // used before the next call.
    auto groupFor = [&](const QDate &day) -> ReleaseGroupData & {
        auto it = index.constFind(day);
        if (it != index.constEnd())
            return days[*it];
        index.insert(day, days.size());
        days.append(ReleaseGroupData{day, {}, {}});
        return days.last();
    };
    // addAlbum
    for (const AlbumRelease &a : albums) {
        if (!a.releaseDate)
            undated.albums.append(a);
        else
            groupFor(calendarDay(*a.releaseDate)).albums.append(a);
    }
    // addTrack
    for (const Track &t : tracks) {
        if (!t.releaseDate)
            undated.tracks.append(t);
        else
            groupFor(calendarDay(*t.releaseDate)).tracks.append(t);
    }
    QList<ReleaseGroupData> out;
    for (const ReleaseGroupData &g : days) {
        if (g.hasContent())
            out.append(g);
    }
    // Albums on the 12th, 10th and 12th and a track on the 11th give days in the order 12, 10, 11,
    // sorted here to 10, 11, 12. Each day has one group, so there are no ties. The undated group
    // is added afterwards because the comparison dereferences the day.
    std::sort(out.begin(), out.end(),
              [](const ReleaseGroupData &a, const ReleaseGroupData &b) { return *a.day < *b.day; });
    if (undated.hasContent())
        out.append(undated);
    return out;
}

// Groups come out in the order their first track appears, and tracks keep their order within each.
QList<ArtistTrackGroup> _groupTracksByArtist(const QList<Track> &tracks) {
    QList<ArtistTrackGroup> groups;
    QHash<QString, qsizetype> index;
    for (const Track &t : tracks) {
        QString key;
        QString name;
        std::optional<QString> image;
        if (t.artist) {
            // The prefix keeps an artist and a band with the same id apart. Tracks with neither
            // share the single key "unknown".
            key = QStringLiteral("artist:") + t.artist->id;
        } else if (t.band) {
            key = QStringLiteral("band:") + t.band->id;
        } else {
            key = QStringLiteral("unknown");
        }
        auto it = index.constFind(key);
        // Name and image come from the first track of the group; later ones only add themselves.
        // An artist with an empty name borrows the band's name if there is one, but the group
        // keeps the artist's key.
        if (it == index.constEnd()) {
            if (t.artist && !t.artist->name.isEmpty())
                name = t.artist->name;
            else if (t.band && !t.band->name.isEmpty())
                name = t.band->name;
            else
                name = QStringLiteral("Unknown artist");
            if (t.artist && t.artist->imageUrl && !t.artist->imageUrl->isEmpty())
                image = t.artist->imageUrl;
            else if (t.band && t.band->imageUrl && !t.band->imageUrl->isEmpty())
                image = t.band->imageUrl;
            // The size before the append is the position the new group will get.
            index.insert(key, groups.size());
            groups.append(ArtistTrackGroup{key, name, image, {t}});
        } else {
            groups[*it].tracks.append(t);
        }
    }
    return groups;
}

ReleaseFeedLayout layout(const ReleaseFeed &feed, const QDateTime &now) {
    // Taken once, so that every step below agrees on which day is today, even around midnight.
    const QDate today = calendarDay(now);
    ReleaseFeedLayout out;
    out.today = _releasedTodayTracks(feed.newTracks, today);
    const QList<AlbumRelease> albums = _filterUpcomingAlbums(feed.albums, today);
    const QList<Track> rest = _removeTracksById(feed.newTracks, out.today);
    const QList<Track> tracks = _filterUpcomingTracks(rest, today);
    out.groups = _groupReleaseFeed(albums, tracks);
    return out;
}

QString groupLabel(const ReleaseGroupData &group, const QDate &today, const QString &language) {
    if (!group.day)
        return QStringLiteral("Undated releases");
    if (_isSameDay(*group.day, today))
        return QStringLiteral("Today");
    // Noon lies well away from midnight, an hour that some time zones skip when the clocks change,
    // so the label stays on the intended day.
    return CatalogFormat::dateIn(QDateTime(*group.day, QTime(12, 0)), QStringLiteral("yMMMMd"),
                                 language);
}

} // namespace orvane::release_grouping
