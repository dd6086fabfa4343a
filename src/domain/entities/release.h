/*
 * New releases for QML: an album with its artist and date, and a feed that holds such albums
 * beside a list of tracks. Optional members pass through the qmlview helpers, because QML has no
 * std::optional.
 */
#pragma once

#include "domain/entities/album_summary.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/track.h"

namespace orvane {

struct AlbumRelease {
    Q_GADGET
    QML_VALUE_TYPE(albumRelease)
    Q_PROPERTY(orvane::AlbumSummary album MEMBER album CONSTANT)
    Q_PROPERTY(QVariant artist READ qmlArtist CONSTANT)
    Q_PROPERTY(QDateTime releaseDate READ qmlReleaseDate CONSTANT)

public:
    AlbumSummary album;
    std::optional<ArtistSummary> artist; // its artist, or its band as a group artist
    std::optional<QDateTime> releaseDate;

    // A QVariant rather than an ArtistSummary, since the property must also be able to stand for
    // no artist.
    QVariant qmlArtist() const { return qmlview::record(artist); }
    QDateTime qmlReleaseDate() const { return qmlview::date(releaseDate); }

    bool operator==(const AlbumRelease &) const = default;
};

struct ReleaseFeed {
    Q_GADGET
    QML_VALUE_TYPE(releaseFeed)
    Q_PROPERTY(QVariantList albums READ qmlAlbums CONSTANT)
    Q_PROPERTY(QVariantList newTracks READ qmlNewTracks CONSTANT)

public:
    QList<AlbumRelease> albums;
    // Independent of albums: nothing here drops a track that also belongs to one of them.
    QList<Track> newTracks;

    QVariantList qmlAlbums() const { return qmlview::list(albums); }
    QVariantList qmlNewTracks() const { return qmlview::list(newTracks); }

    bool operator==(const ReleaseFeed &) const = default;
};

} // namespace orvane
