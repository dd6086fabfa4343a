/*
 * Reads a genre object into a record and assembles the genre page entity from a genre and four
 * lists. GenreDetailDto has no JSON reader here, so its parts must be filled in before toEntity,
 * which converts each list in order.
 */
#include "data/dtos/genre_dto.h"

#include "data/dtos/json_read.h"
#include "data/utils/storage_path_resolver.h"

namespace orvane {

using namespace jsonread;

GenreDto GenreDto::fromMap(const JsonValue &map) {
    GenreDto d;
    d.id = any(map["id"]).value_or(QString());
    d.name = text(map["name"], "name").value_or(QStringLiteral("Unknown genre"));
    d.description = text(map["description"], "description");
    // Image and cover go through the same genre resolver; each stays independent, so one may be
    // absent without the other.
    d.imageUrl =
        StoragePathResolver::genreImage(text(pick(map, {"imageUrl", "image_url"}), "imageUrl"));
    d.coverUrl =
        StoragePathResolver::genreImage(text(pick(map, {"coverUrl", "cover_url"}), "coverUrl"));
    return d;
}

GenreDetail GenreDetailDto::toEntity() const {
    GenreDetail e;
    e.genre = genre.toEntity();
    for (const auto &t : topTracks)
        e.topTracks.append(t.toEntity());
    for (const auto &a : artists)
        e.artists.append(a.toEntity());
    for (const auto &a : albums)
        e.albums.append(a.toEntity());
    for (const auto &b : bands)
        e.bands.append(b.toEntity());
    return e;
}

} // namespace orvane
