/*
 * Rows of the user's library lists, as values that QML can read. Each wraps a shared entity, and
 * three of them add what belongs to the row rather than to the entity: a time or an ownership
 * flag.
 */
#pragma once

#include "domain/entities/artist_summary.h"
#include "domain/entities/playlist.h"
#include "domain/entities/track.h"

namespace orvane {

struct LikedTrackEntry {
    Q_GADGET
    QML_VALUE_TYPE(likedTrackEntry)
    Q_PROPERTY(orvane::Track track MEMBER track CONSTANT)
    Q_PROPERTY(QDateTime likedAt MEMBER likedAt CONSTANT)

public:
    Track track;
    QDateTime likedAt;

    // Compares the whole track as well, so a new play count alone makes two entries differ.
    bool operator==(const LikedTrackEntry &) const = default;
};

struct FollowedArtistEntry {
    Q_GADGET
    QML_VALUE_TYPE(followedArtistEntry)
    Q_PROPERTY(orvane::ArtistSummary artist MEMBER artist CONSTANT)

public:
    ArtistSummary artist;

    bool operator==(const FollowedArtistEntry &) const = default;
};

struct LibraryPlaylistEntry {
    Q_GADGET
    QML_VALUE_TYPE(libraryPlaylistEntry)
    Q_PROPERTY(orvane::PlaylistSummary playlist MEMBER playlist CONSTANT)
    Q_PROPERTY(bool isOwned MEMBER isOwned CONSTANT)

public:
    PlaylistSummary playlist;
    // False until the code that builds the entry sets it.
    bool isOwned = false;

    bool operator==(const LibraryPlaylistEntry &) const = default;
};

struct RecentlyPlayedEntry {
    Q_GADGET
    QML_VALUE_TYPE(recentlyPlayedEntry)
    Q_PROPERTY(orvane::Track track MEMBER track CONSTANT)
    Q_PROPERTY(QDateTime playedAt MEMBER playedAt CONSTANT)

public:
    Track track;
    QDateTime playedAt;

    bool operator==(const RecentlyPlayedEntry &) const = default;
};

} // namespace orvane
