#pragma once

#include "data/dtos/album_summary_dto.h"
#include "data/dtos/artist_summary_dto.h"
#include "data/dtos/track_dto.h"
#include "domain/entities/release.h"

namespace orvane {

struct AlbumReleaseDto {
    AlbumSummaryDto album;
    std::optional<ArtistSummaryDto> artist;
    std::optional<QDateTime> releaseDate;

    // An album object of the album list; a band stands in as a group artist.
    static AlbumReleaseDto fromMap(const JsonValue &map);
    AlbumRelease toEntity() const;
};

struct ReleaseFeedDto {
    QList<AlbumReleaseDto> albums;
    QList<TrackDto> newTracks;

    ReleaseFeed toEntity() const;
};

} // namespace orvane
