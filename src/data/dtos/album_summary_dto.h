#pragma once

#include "core/json/json_value.h"
#include "domain/entities/album_summary.h"

namespace orvane {

struct AlbumSummaryDto {
    QString id;
    QString title;
    std::optional<QString> imageUrl;

    // Nested album objects and album releases: "Untitled album", "imageUrl" only.
    static AlbumSummaryDto fromMap(const JsonValue &map);
    // The data source's album lists: "Album", "imageUrl" then "image_url".
    static AlbumSummaryDto fromListMap(const JsonValue &map);
    AlbumSummary toEntity() const { return AlbumSummary{id, title, imageUrl}; }
};

} // namespace orvane
