/*
 * Defines the playlist summary and the detailed playlist that contains one. The detail record adds
 * owner and tracks, plus a duration worked out from those tracks.
 */
#pragma once

#include "data/dtos/track_dto.h"
#include "domain/entities/playlist.h"

namespace orvane {

struct PlaylistSummaryDto {
    QString id;
    QString title;
    std::optional<QString> imageUrl;
    bool isPublic = true;
    std::optional<QString> description;
    // Stays 0 when the object gives neither a count nor a track list.
    qint64 trackCount = 0;

    static PlaylistSummaryDto fromMap(const JsonValue &map);
    PlaylistSummary toEntity() const { return PlaylistSummary{id, title, imageUrl}; }
};

struct PlaylistDetailDto {
    PlaylistSummaryDto playlist;
    std::optional<QString> description;
    std::optional<QString> ownerName;
    std::optional<QString> userId;
    QList<TrackDto> tracks;
    // Set by fromMap and not updated when tracks changes later; computeDuration has to be called
    // again after such a change.
    std::chrono::seconds totalDuration{0};

    // `tracks` replaces the object's own "tracks" (the data source narrows them first).
    static PlaylistDetailDto fromMap(const JsonValue &map,
                                     const std::optional<QList<JsonValue>> &tracks = std::nullopt);
    static std::chrono::seconds computeDuration(const QList<TrackDto> &tracks);
    PlaylistDetail toEntity() const;
};

} // namespace orvane
