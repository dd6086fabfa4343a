/*
 * Reads album summaries from JSON through two readers that differ in fallback title and accepted
 * image keys; both pass the image through StoragePathResolver.
 */
#include "data/dtos/album_summary_dto.h"

#include "data/dtos/json_read.h"
#include "data/utils/storage_path_resolver.h"

namespace orvane {

using namespace jsonread;

AlbumSummaryDto AlbumSummaryDto::fromMap(const JsonValue &map) {
    AlbumSummaryDto d;
    // A missing id becomes an empty string instead of an error, so callers must expect one.
    d.id = any(map["id"]).value_or(QString());
    d.title = text(map["title"], "title").value_or(QStringLiteral("Untitled album"));
    d.imageUrl = StoragePathResolver::albumImage(text(map["imageUrl"], "imageUrl"));
    return d;
}

AlbumSummaryDto AlbumSummaryDto::fromListMap(const JsonValue &map) {
    AlbumSummaryDto d;
    d.id = any(map["id"]).value_or(QString());
    d.title = text(map["title"], "title").value_or(QStringLiteral("Album"));
    d.imageUrl =
        StoragePathResolver::albumImage(text(pick(map, {"imageUrl", "image_url"}), "imageUrl"));
    return d;
}

} // namespace orvane
