#pragma once

#include "data/dtos/album_summary_dto.h"
#include "data/dtos/artist_summary_dto.h"
#include "data/dtos/track_dto.h"
#include "domain/entities/album.h"

namespace orvane {

// An album page, composed by the data source from the album, track and artist lists.
struct AlbumDetailDto {
    AlbumSummaryDto album;
    int trackCount = 0;
    std::chrono::seconds totalDuration{0};
    std::optional<QDateTime> releaseDate;
    ArtistSummaryDto artist;
    QList<TrackDto> tracks;
    std::optional<QString> description;

    AlbumDetail toEntity() const;
};

} // namespace orvane
