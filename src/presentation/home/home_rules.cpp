/*
 * Picks the entries the home page shows, keeping their order and returning new lists. The caller
 * passes `now`, so a whole list is judged against one moment.
 */
#include "presentation/home/home_rules.h"

#include <QSet>

namespace orvane {

QList<Track> HomeRules::continueListening(const QList<RecentlyPlayedEntry> &history,
                                          const QDateTime &now) {
    QList<Track> result;
    QSet<QString> taken;
    for (const RecentlyPlayedEntry &entry : history) {
        if (result.size() >= kContinueListeningSize)
            break;
        // Skipped entries do not count towards the size: a history of tracks 1, 2, 1, 3 with 2
        // unreleased gives 1, 3.
        if (!entry.track.isReleasedAt(now))
            continue;
        if (taken.contains(entry.track.id))
            continue;
        taken.insert(entry.track.id);
        result.append(entry.track);
    }
    return result;
}

QList<Track> HomeRules::releasedOnly(const QList<Track> &tracks, const QDateTime &now) {
    QList<Track> out;
    out.reserve(tracks.size());
    for (const Track &t : tracks) {
        if (t.isReleasedAt(now))
            out.append(t);
    }
    return out;
}

QList<ArtistSummary> HomeRules::soloArtists(const QList<ArtistSummary> &artists, int limit) {
    QList<ArtistSummary> out;
    for (const ArtistSummary &a : artists) {
        if (out.size() >= limit)
            break;
        if (!a.isGroup)
            out.append(a);
    }
    return out;
}

QVariantList HomeRules::take(const QVariantList &items, int count) {
    // QList::mid() reads a negative length as "up to the end", so without qMax() a count of -1
    // would return the whole list.
    return items.mid(0, qMax(0, count));
}

QVariantList HomeRules::soloArtists(const QVariantList &artists, int limit) {
    QList<ArtistSummary> list;
    for (const QVariant &v : artists) {
        // Entries of another type are dropped before the limit is applied, so they use up no
        // places.
        if (v.canConvert<ArtistSummary>())
            list.append(v.value<ArtistSummary>());
    }
    return qmlview::list(soloArtists(list, limit));
}

} // namespace orvane
