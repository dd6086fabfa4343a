/*
 * Reads the entries of a user's library: owned and saved playlists, liked tracks, play history and
 * followed artists. Each reader pairs an item with data from the element that wraps it; for
 * tracks, the caller passes the finished TrackDto and only the time is read here. Times are
 * treated unequally: playlists may lack one, tracks fall back to the current time, and a followed
 * artist without one is refused.
 */
#include "data/dtos/library_dto.h"

#include "data/dtos/json_read.h"

namespace orvane {

using namespace jsonread;

LibraryPlaylistDto LibraryPlaylistDto::fromOwnedMap(const JsonValue &map) {
    LibraryPlaylistDto d;
    d.playlist = PlaylistSummaryDto::fromMap(map);
    d.isOwned = true;
    d.createdAt = parseTextForm(pick(map, {"createdAt", "created_at"}));
    return d;
}

LibraryPlaylistDto LibraryPlaylistDto::fromLikedMap(const JsonValue &map,
                                                    const std::optional<QString> &currentUserId) {
    // A missing inner object reads as an empty one.
    const JsonValue inner = object(map["playlist"], "playlist").value_or(JsonValue());
    LibraryPlaylistDto d;
    d.playlist = PlaylistSummaryDto::fromMap(inner);
    d.createdAt = parseTextForm(pick(map, {"createdAt", "created_at"}));
    // The owner is compared in text form, so a numeric 42 matches the user id "42". If either side
    // is absent, the playlist counts as not owned, even when both are.
    const auto owner = any(pick(inner, {"userId", "user_id"}));
    d.isOwned = owner && currentUserId && *owner == *currentUserId;
    return d;
}

LikedTrackDto LikedTrackDto::fromMap(const JsonValue &element, TrackDto track) {
    // Without a parsable time the entry gets the moment of reading, so repeated reads of the same
    // element can give different times.
    return LikedTrackDto{std::move(track), parseTextForm(pick(element, {"created_at", "createdAt"}))
                                               .value_or(QDateTime::currentDateTime())};
}

RecentlyPlayedDto RecentlyPlayedDto::fromMap(const JsonValue &element, TrackDto track) {
    return RecentlyPlayedDto{std::move(track),
                             parseTextForm(pick(element, {"played_at", "playedAt"}))
                                 .value_or(QDateTime::currentDateTime())};
}

FollowedArtistDto FollowedArtistDto::fromMap(const JsonValue &element) {
    const auto artistObject = object(element["artist"], "artist");
    FollowedArtistDto d;
    // An empty artist object is treated like a missing one; otherwise it would produce an artist
    // without an id even when the element carries "artistId".
    if (artistObject && artistObject->size() > 0) {
        d.artist = ArtistSummaryDto::fromMap(*artistObject);
    } else {
        // The substitute object's keys, read the way fromMap would read them.
        ArtistSummaryDto a;
        a.id = any(pick(element, {"artistId", "artist_id"})).value_or(QString());
        a.name =
            text(element["artist_name"], "artist_name").value_or(QStringLiteral("Unknown artist"));
        a.isAi = true;
        a.isGroup = false;
        // Passes no status, as fromMap does when the key is absent, so both paths give the same
        // moderation value.
        a.moderationStatus = ModerationStatusX::fromString(std::nullopt);
        d.artist = a;
    }
    const JsonValue when = pick(element, {"createdAt", "created_at"});
    const auto followedAt = when.isAbsent() ? std::nullopt : parseIso(when.textForm());
    // Covers both an absent and an unparsable time. The exception leaves the reader, so a list
    // read that does not catch it fails as a whole.
    if (!followedAt)
        throw JsonReadError("Format error: followed artist without a valid \"createdAt\"");
    d.followedAt = *followedAt;
    return d;
}

} // namespace orvane
