/*
 * Reads an artist page and its group members from JSON and maps them to domain entities. Fields
 * with two spellings go through pick, and absent optional ones stay unset.
 * ArtistDetailDto::fromMap leaves the track and album lists empty, so they have to be filled
 * before toEntity, which copies what they hold at that moment.
 */
#include "data/dtos/artist_detail_dto.h"

#include "data/dtos/json_read.h"
#include "data/utils/storage_path_resolver.h"

namespace orvane {

using namespace jsonread;

ArtistMemberDto ArtistMemberDto::fromMap(const JsonValue &map) {
    ArtistMemberDto d;
    // The member's artist is put together from flat fields of the member object; a missing id
    // becomes an empty string and a missing name "Artist".
    d.artist = ArtistSummaryDto::shortArtist(
        any(pick(map, {"artist_id", "artistId"})).value_or(QString()),
        text(map["artist_name"], "artist_name").value_or(QStringLiteral("Artist")), false, false);
    d.role = text(map["role"], "role");
    d.nickname = text(map["nickname"], "nickname");
    d.startYear = integer(pick(map, {"start_year", "startYear"}), "start_year");
    d.endYear = integer(pick(map, {"end_year", "endYear"}), "end_year");
    return d;
}

ArtistMember ArtistMemberDto::toEntity() const {
    // The values are matched by position, so their order must follow ArtistMember.
    return ArtistMember{artist.toEntity(), role, nickname, startYear, endYear};
}

ArtistDetailDto ArtistDetailDto::fromMap(const JsonValue &map) {
    ArtistDetailDto d;
    // The summary's fields lie in the same object as the page's own, so the whole map is passed
    // on.
    d.artist = ArtistSummaryDto::fromMap(map);
    d.bio = text(map["bio"], "bio");
    // Only a genre object names the genre here; a text under "genre" fails the page.
    if (auto genre = object(map["genre"], "genre"))
        d.genreName = text((*genre)["name"], "genre.name");
    d.originCity = text(pick(map, {"origin_city", "originCity"}), "origin_city");
    d.originState = text(pick(map, {"origin_state", "originState"}), "origin_state");
    d.originCountry = text(pick(map, {"origin_country", "originCountry"}), "origin_country");
    d.activeFrom = integer(pick(map, {"active_from", "activeFrom"}), "active_from");
    d.activeTo = integer(pick(map, {"active_to", "activeTo"}), "active_to");
    d.label = text(map["label"], "label");
    d.fanbaseName = text(map["fanbase_name"], "fanbase_name");
    d.website = text(map["website"], "website");
    // These two are not optionals: a missing object leaves a default JsonValue.
    d.socials = object(map["socials"], "socials").value_or(JsonValue());
    d.aliases = object(map["aliases"], "aliases").value_or(JsonValue());
    // The camelCase key comes first here, unlike the other pairs in this reader, so coverUrl wins
    // when both are present.
    d.coverUrl =
        StoragePathResolver::artistImage(text(pick(map, {"coverUrl", "cover_url"}), "coverUrl"));
    d.followersCount = toIntCount(pick(map, {"followers_count", "followersCount"}));
    d.monthlyListeners = toIntCount(pick(map, {"monthly_listeners", "monthlyListeners"}));
    return d;
}

// Identity, image and moderation fields come from the nested artist, the rest from the page
// itself. Lists keep their order.
ArtistDetail ArtistDetailDto::toEntity() const {
    ArtistDetail e;
    e.id = artist.id;
    e.name = artist.name;
    e.isAi = artist.isAi;
    e.isGroup = artist.isGroup;
    for (const auto &t : popularTracks)
        e.popularTracks.append(t.toEntity());
    for (const auto &t : upcomingTracks)
        e.upcomingTracks.append(t.toEntity());
    for (const auto &a : albums)
        e.albums.append(a.toEntity());
    e.bio = bio;
    e.imageUrl = artist.imageUrl;
    e.coverUrl = coverUrl;
    e.genreName = genreName;
    e.originCity = originCity;
    e.originState = originState;
    e.originCountry = originCountry;
    e.activeFrom = activeFrom;
    e.activeTo = activeTo;
    e.label = label;
    e.fanbaseName = fanbaseName;
    e.website = website;
    e.isGenerated = artist.isGenerated;
    e.moderationStatus = artist.moderationStatus;
    e.scheduledRelease = artist.scheduledRelease;
    e.followersCount = followersCount;
    e.monthlyListeners = monthlyListeners;
    return e;
}

} // namespace orvane
