/*
 * Reads band objects into one record type in two ways, a full read and a short one for band lists,
 * and converts the result to the domain entity. The two reads differ in their fallback name, image
 * folder and handling of moderation status, so they are not interchangeable.
 */
#include "data/dtos/band_summary_dto.h"

#include "data/dtos/json_read.h"
#include "data/utils/storage_path_resolver.h"

namespace orvane {

using namespace jsonread;

BandSummaryDto BandSummaryDto::fromMap(const JsonValue &map) {
    BandSummaryDto d;
    d.id = any(map["id"]).value_or(QString());
    d.name = text(map["name"], "name").value_or(QStringLiteral("Unknown band"));
    d.imageUrl =
        StoragePathResolver::bandImage(text(pick(map, {"imageUrl", "image_url"}), "imageUrl"));
    // An object here takes over completely; the flat genre keys are read only when "genre" is
    // anything else, including missing.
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
    // An absent status reaches fromString as an empty optional, so that function picks the value,
    // not the member's default.
    d.moderationStatus = ModerationStatusX::fromString(
        text(pick(map, {"moderationStatus", "moderation_status"}), "moderationStatus"));
    // An unparsable date leaves the field empty and does not fail the band.
    d.scheduledRelease = parseTextForm(pick(map, {"scheduledRelease", "scheduled_release"}));
    return d;
}

BandSummaryDto BandSummaryDto::fromListMap(const JsonValue &map) {
    BandSummaryDto d;
    d.id = any(map["id"]).value_or(QString());
    d.name = text(map["name"], "name").value_or(QStringLiteral("Band"));
    d.imageUrl =
        StoragePathResolver::artistImage(text(pick(map, {"imageUrl", "image_url"}), "imageUrl"));
    // The short read ignores any status in the map; without this line the record would stay
    // Pending.
    d.moderationStatus = ModerationStatus::Approved;
    return d;
}

BandSummary BandSummaryDto::toEntity() const {
    BandSummary e;
    e.id = id;
    e.name = name;
    e.imageUrl = imageUrl;
    e.genreId = genreId;
    e.bio = bio;
    e.originCity = originCity;
    e.originCountry = originCountry;
    e.moderationStatus = moderationStatus;
    return e;
}

} // namespace orvane
