/*
 * Reads album releases and converts the release feed to its entity. An album release takes its
 * performer from an artist object or, failing that, from a band object recast as a group artist,
 * so later code handles a single type. The feed record is only converted here, list by list and in
 * order.
 */
#include "data/dtos/release_feed_dto.h"

#include "data/dtos/json_read.h"
#include "data/utils/storage_path_resolver.h"

namespace orvane {

using namespace jsonread;

namespace {

// Reads the five keys an album release keeps of its artist (or band) object: "id", "name",
// "imageUrl", "isAI" and "isGroup". Snake-case spellings are not consulted here.
ArtistSummaryDto ensureArtistMetadata(const JsonValue &source, bool forceGroup) {
    ArtistSummaryDto d;
    d.id = any(source["id"]).value_or(QString());
    d.name = text(source["name"], "name").value_or(QStringLiteral("Unknown artist"));
    d.imageUrl = StoragePathResolver::artistImage(text(source["imageUrl"], "imageUrl"));
    d.isAi = boolean(source["isAI"], "isAI").value_or(false);
    // When forced, the source's own "isGroup" is not read at all, so even a wrongly typed one
    // cannot throw.
    d.isGroup = forceGroup ? true : boolean(source["isGroup"], "isGroup").value_or(false);
    d.moderationStatus = ModerationStatusX::fromString(std::nullopt);
    return d;
}

} // namespace

AlbumReleaseDto AlbumReleaseDto::fromMap(const JsonValue &map) {
    const auto artistObject = object(map["artist"], "artist");
    // Both objects are read up front, so a wrongly typed "band" fails the release even if a usable
    // artist is present.
    const auto bandObject = object(map["band"], "band");
    AlbumReleaseDto d;
    d.album = AlbumSummaryDto::fromMap(map);
    // Accepts text only: a numeric release date leaves the field empty.
    d.releaseDate = parseDate(pick(map, {"releaseDate", "release_date"}));
    if (artistObject)
        d.artist = ensureArtistMetadata(*artistObject, false);
    else if (bandObject)
        d.artist = ensureArtistMetadata(*bandObject, true);
    return d;
}

AlbumRelease AlbumReleaseDto::toEntity() const {
    AlbumRelease e;
    e.album = album.toEntity();
    // With neither artist nor band, the entity's artist keeps its default value.
    if (artist)
        e.artist = artist->toEntity();
    e.releaseDate = releaseDate;
    return e;
}

ReleaseFeed ReleaseFeedDto::toEntity() const {
    ReleaseFeed e;
    for (const auto &a : albums)
        e.albums.append(a.toEntity());
    for (const auto &t : newTracks)
        e.newTracks.append(t.toEntity());
    return e;
}

} // namespace orvane
