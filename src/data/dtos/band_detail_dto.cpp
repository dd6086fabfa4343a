/*
 * Reads the band page's main object and converts the finished record to the domain entity. fromMap
 * leaves popularTracks, albums and members empty; they have to be filled in separately before
 * toEntity runs, since it converts whatever the lists hold at that moment.
 */
#include "data/dtos/band_detail_dto.h"

#include "data/dtos/json_read.h"
#include "data/utils/storage_path_resolver.h"

namespace orvane {

using namespace jsonread;

BandDetailDto BandDetailDto::fromMap(const JsonValue &map, const QString &requestedId) {
    BandDetailDto d;
    // Falls back to the id the page was asked for, so the record still has an identity when the
    // answer omits its own.
    d.band.id = any(map["id"]).value_or(requestedId);
    d.band.name = text(map["name"], "name").value_or(QStringLiteral("Band"));
    d.band.imageUrl =
        StoragePathResolver::bandImage(text(pick(map, {"imageUrl", "image_url"}), "imageUrl"));
    const JsonValue genre = map["genre"];
    if (genre.isObject()) {
        d.band.genreName = text(genre["name"], "genre.name");
        d.band.genreId = any(genre["id"]);
    } else {
        d.band.genreName = text(pick(map, {"genreName", "genre_name"}), "genreName");
        d.band.genreId = any(pick(map, {"genreId", "genre_id"}));
    }
    // Fixed, not read: a moderation status in the map has no effect here.
    d.band.moderationStatus = ModerationStatus::Approved;
    d.bio = text(map["bio"], "bio");
    // The origin fields are read in snake case only, unlike the summary record, which also takes
    // "originCity" and "originCountry".
    d.originCity = text(map["origin_city"], "origin_city");
    d.originState = text(map["origin_state"], "origin_state");
    d.originCountry = text(map["origin_country"], "origin_country");
    // Here the snake-case key is tried first, which matters only when both are present. The read
    // is strict: a text such as "1999" throws instead of being parsed.
    d.activeFrom = integer(pick(map, {"active_from", "activeFrom"}), "active_from");
    d.activeTo = integer(pick(map, {"active_to", "activeTo"}), "active_to");
    d.label = text(map["label"], "label");
    d.fanbaseName = text(map["fanbase_name"], "fanbase_name");
    d.website = text(map["website"], "website");
    d.socials = object(map["socials"], "socials");
    d.coverUrl =
        StoragePathResolver::bandImage(text(pick(map, {"coverUrl", "cover_url"}), "coverUrl"));
    // Counts are read leniently and never throw: "1200" gives 1200, "1.2k" gives nothing and a
    // boolean gives 0.
    d.followersCount = toIntCount(pick(map, {"followers_count", "followersCount"}));
    d.monthlyListeners = toIntCount(pick(map, {"monthly_listeners", "monthlyListeners"}));
    return d;
}

// The lists are converted element by element in their existing order. The genre id, moderation
// status, socials, fanbase name and follower count stay in the record.
BandDetail BandDetailDto::toEntity() const {
    BandDetail e;
    e.id = band.id;
    e.name = band.name;
    for (const auto &t : popularTracks)
        e.popularTracks.append(t.toEntity());
    for (const auto &a : albums)
        e.albums.append(a.toEntity());
    for (const auto &m : members)
        e.members.append(m.toEntity());
    e.bio = bio;
    e.imageUrl = band.imageUrl;
    e.coverUrl = coverUrl;
    e.genreName = band.genreName;
    e.originCity = originCity;
    e.originState = originState;
    e.originCountry = originCountry;
    e.activeFrom = activeFrom;
    e.activeTo = activeTo;
    e.label = label;
    e.website = website;
    e.monthlyListeners = monthlyListeners;
    return e;
}

} // namespace orvane
