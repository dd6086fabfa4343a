/*
 * Holds a genre's own fields and, in a second record, a genre page made of that genre with its
 * tracks, artists, albums and bands.
 */
#pragma once

#include "data/dtos/album_summary_dto.h"
#include "data/dtos/artist_summary_dto.h"
#include "data/dtos/band_summary_dto.h"
#include "data/dtos/track_dto.h"
#include "domain/entities/genre.h"

namespace orvane {

struct GenreDto {
    QString id;
    QString name;
    std::optional<QString> description;
    std::optional<QString> imageUrl;
    std::optional<QString> coverUrl;

    static GenreDto fromMap(const JsonValue &map);
    // Positional initialisation: the arguments must follow the field order of Genre, so reordering
    // fields there can silently swap description, image and cover.
    Genre toEntity() const { return Genre{id, name, description, imageUrl, coverUrl}; }
};

struct GenreDetailDto {
    GenreDto genre;
    QList<TrackDto> topTracks;
    QList<ArtistSummaryDto> artists;
    QList<AlbumSummaryDto> albums;
    QList<BandSummaryDto> bands;

    GenreDetail toEntity() const;
};

} // namespace orvane
