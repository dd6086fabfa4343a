/*
 * Turns a service's artist object into a flat record, and that record into the domain entity.
 * Reading is lenient about absent fields, which get defaults or stay empty, but a field of the
 * wrong JSON type throws JsonReadError out of fromMap. Image paths pass through
 * StoragePathResolver while reading, so the record and the entity hold its result. Conversion
 * leaves isGenerated and scheduledRelease behind.
 */
#include "data/dtos/artist_summary_dto.h"

#include "data/dtos/json_read.h"
#include "data/utils/storage_path_resolver.h"

namespace orvane {

using namespace jsonread;

ArtistSummaryDto ArtistSummaryDto::fromMap(const JsonValue &map) {
    ArtistSummaryDto d;
    // Goes through any, so a numeric 42 is kept as "42"; a missing id becomes an empty string, not
    // an error.
    d.id = any(map["id"]).value_or(QString());
    d.name = nameOf(map);
    d.isAi = boolean(pick(map, {"isAI", "is_ai"}), "isAI").value_or(false);
    d.isGroup = boolean(pick(map, {"isGroup", "is_group"}), "isGroup").value_or(false);
    d.imageUrl =
        StoragePathResolver::artistImage(text(pick(map, {"imageUrl", "image_url"}), "imageUrl"));
    d.isGenerated =
        boolean(pick(map, {"isGenerated", "is_generated"}), "isGenerated").value_or(false);
    d.moderationStatus = ModerationStatusX::fromString(
        text(pick(map, {"moderationStatus", "moderation_status"}), "moderationStatus"));
    d.scheduledRelease = parseTextForm(pick(map, {"scheduledRelease", "scheduled_release"}));
    // A nested object decides alone: if it lacks a name, the flat genreName keys are still not
    // consulted. A genre of another type, such as a plain string, falls to the flat keys.
    const JsonValue genre = map["genre"];
    if (genre.isObject()) {
        d.genreName = text(genre["name"], "genre.name");
        d.genreId = any(genre["id"]);
    } else {
        d.genreName = text(pick(map, {"genreName", "genre_name"}), "genreName");
        d.genreId = any(pick(map, {"genreId", "genre_id"}));
    }
    d.bio = text(map["bio"], "bio");
    d.originCity = text(pick(map, {"originCity", "origin_city"}), "originCity");
    d.originCountry = text(pick(map, {"originCountry", "origin_country"}), "originCountry");
    return d;
}

QString ArtistSummaryDto::nameOf(const JsonValue &map) {
    return text(map["name"], "name").value_or(QStringLiteral("Unknown artist"));
}

ArtistSummaryDto ArtistSummaryDto::shortArtist(QString id, QString name, bool isAi, bool isGroup) {
    ArtistSummaryDto d;
    d.id = std::move(id);
    d.name = std::move(name);
    d.isAi = isAi;
    d.isGroup = isGroup;
    // Must be set here, because the member's default is Pending.
    d.moderationStatus = ModerationStatus::Approved;
    return d;
}

ArtistSummary ArtistSummaryDto::toEntity() const {
    ArtistSummary e;
    e.id = id;
    e.name = name;
    e.imageUrl = imageUrl;
    e.isAi = isAi;
    e.isGroup = isGroup;
    e.genreName = genreName;
    e.genreId = genreId;
    e.bio = bio;
    e.originCity = originCity;
    e.originCountry = originCountry;
    e.moderationStatus = moderationStatus;
    return e;
}

} // namespace orvane
