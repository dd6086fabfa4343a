#pragma once

#include "data/dtos/album_summary_dto.h"
#include "data/dtos/artist_detail_dto.h"
#include "data/dtos/band_summary_dto.h"
#include "data/dtos/track_dto.h"
#include "domain/entities/band.h"

namespace orvane {

// A band page: the band object plus popular tracks, members and the band's albums.
struct BandDetailDto {
    BandSummaryDto band;
    std::optional<QString> bio;
    std::optional<QString> originCity;
    std::optional<QString> originState;
    std::optional<QString> originCountry;
    std::optional<qint64> activeFrom;
    std::optional<qint64> activeTo;
    std::optional<QString> label;
    std::optional<QString> fanbaseName;
    std::optional<QString> website;
    std::optional<JsonValue> socials;
    QList<TrackDto> popularTracks;
    QList<AlbumSummaryDto> albums;
    QList<ArtistMemberDto> members;
    std::optional<QString> coverUrl;
    std::optional<qint64> followersCount;
    std::optional<qint64> monthlyListeners;

    // Reads the band object's own fields; `requestedId` stands in for a missing "id".
    static BandDetailDto fromMap(const JsonValue &map, const QString &requestedId);
    BandDetail toEntity() const;
};

} // namespace orvane
