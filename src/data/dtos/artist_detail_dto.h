#pragma once

#include "data/dtos/album_summary_dto.h"
#include "data/dtos/artist_summary_dto.h"
#include "data/dtos/track_dto.h"
#include "domain/entities/artist.h"

namespace orvane {

struct ArtistMemberDto {
    ArtistSummaryDto artist;
    std::optional<QString> role;
    std::optional<QString> nickname;
    std::optional<qint64> startYear;
    std::optional<qint64> endYear;

    static ArtistMemberDto fromMap(const JsonValue &map);
    ArtistMember toEntity() const;
};

// An artist page: the artist object plus the popular and upcoming lists and matched albums.
struct ArtistDetailDto {
    ArtistSummaryDto artist;
    std::optional<QString> bio;
    std::optional<QString> genreName;
    std::optional<QString> originCity;
    std::optional<QString> originState;
    std::optional<QString> originCountry;
    std::optional<qint64> activeFrom;
    std::optional<qint64> activeTo;
    std::optional<QString> label;
    std::optional<QString> fanbaseName;
    std::optional<QString> website;
    JsonValue socials;
    JsonValue aliases;
    QList<TrackDto> popularTracks;
    QList<TrackDto> upcomingTracks;
    QList<AlbumSummaryDto> albums;
    std::optional<QString> coverUrl;
    std::optional<qint64> followersCount;
    std::optional<qint64> monthlyListeners;

    // Reads the artist object's own fields; the lists are filled by the data source.
    static ArtistDetailDto fromMap(const JsonValue &map);
    ArtistDetail toEntity() const;
};

} // namespace orvane
