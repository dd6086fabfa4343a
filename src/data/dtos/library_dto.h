#pragma once

#include "data/dtos/artist_summary_dto.h"
#include "data/dtos/playlist_dto.h"
#include "data/dtos/track_dto.h"
#include "domain/entities/library.h"

namespace orvane {

struct LibraryPlaylistDto {
    PlaylistSummaryDto playlist;
    bool isOwned = false;
    std::optional<QDateTime> createdAt;

    static LibraryPlaylistDto fromOwnedMap(const JsonValue &map);
    // An element of the saved-playlists list; the user's own saved playlist counts as owned.
    static LibraryPlaylistDto fromLikedMap(const JsonValue &map,
                                           const std::optional<QString> &currentUserId);
    LibraryPlaylistEntry toEntity() const {
        return LibraryPlaylistEntry{playlist.toEntity(), isOwned};
    }
};

struct LikedTrackDto {
    TrackDto track;
    QDateTime likedAt;

    // `track` is the catalogue's track (or the placeholder); the time comes from the element.
    static LikedTrackDto fromMap(const JsonValue &element, TrackDto track);
    LikedTrackEntry toEntity() const { return LikedTrackEntry{track.toEntity(), likedAt}; }
};

struct RecentlyPlayedDto {
    TrackDto track;
    QDateTime playedAt;

    static RecentlyPlayedDto fromMap(const JsonValue &element, TrackDto track);
    RecentlyPlayedEntry toEntity() const { return RecentlyPlayedEntry{track.toEntity(), playedAt}; }
};

struct FollowedArtistDto {
    ArtistSummaryDto artist;
    QDateTime followedAt;

    // Fails (JsonReadError) when the element has no parsable follow time.
    static FollowedArtistDto fromMap(const JsonValue &element);
    FollowedArtistEntry toEntity() const { return FollowedArtistEntry{artist.toEntity()}; }
};

} // namespace orvane
