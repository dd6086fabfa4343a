#pragma once

#include "domain/entities/release.h"
#include "domain/entities/track.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// A day of the release feed (no day: the undated releases).
struct ReleaseGroupData {
    std::optional<QDate> day;
    QList<AlbumRelease> albums;
    QList<Track> tracks;

    bool hasContent() const { return !albums.isEmpty() || !tracks.isEmpty(); }
};

// A day's tracks by one artist (or band, or no one).
struct ArtistTrackGroup {
    QString key;
    QString name;
    std::optional<QString> imageUrl;
    QList<Track> tracks;
};

// What the release feed shows, computed from one answer: the tracks out today, then one group
// per upcoming day (earliest first) and the undated group last. Days are local calendar days.
struct ReleaseFeedLayout {
    QList<Track> today;
    QList<ReleaseGroupData> groups;

    bool isEmpty() const { return today.isEmpty() && groups.isEmpty(); }
};

// The release feed's grouping rules. Pure: `now` is the present moment, taken once per build.
namespace release_grouping {

QDate calendarDay(const QDateTime &when); // the local day
bool _isSameDay(const QDate &a, const QDate &b);
QList<Track> _releasedTodayTracks(const QList<Track> &tracks, const QDate &today);
QList<AlbumRelease> _filterUpcomingAlbums(const QList<AlbumRelease> &albums, const QDate &today);
QList<Track> _removeTracksById(const QList<Track> &tracks, const QList<Track> &remove);
QList<Track> _filterUpcomingTracks(const QList<Track> &tracks, const QDate &today);
QList<ReleaseGroupData> _groupReleaseFeed(const QList<AlbumRelease> &albums,
                                          const QList<Track> &tracks);
QList<ArtistTrackGroup> _groupTracksByArtist(const QList<Track> &tracks);

ReleaseFeedLayout layout(const ReleaseFeed &feed, const QDateTime &now);
// "Undated releases", "Today", or the day in the pattern "yMMMMd".
QString groupLabel(const ReleaseGroupData &group, const QDate &today, const QString &language);

} // namespace release_grouping

} // namespace orvane
