#pragma once

#include "core/json/json_value.h"
#include "data/dtos/album_summary_dto.h"
#include "data/dtos/artist_summary_dto.h"
#include "data/dtos/band_summary_dto.h"
#include "domain/entities/track.h"

#include <QDateTime>
#include <chrono>

namespace orvane {

// What the track cache looks a record up by: the values fromMap gives for them.
struct TrackKeys {
    QString id;
    QString title;
    std::optional<QString> artistName;
    std::optional<QString> albumId;
};

struct TrackDto {
    QString id;
    QString title;
    std::chrono::seconds duration{0};
    qint64 playCount = 0;
    std::optional<QString> audioUrl;
    std::optional<QString> imageUrl;
    std::optional<QDateTime> releaseDate;
    std::optional<ArtistSummaryDto> artist;
    std::optional<AlbumSummaryDto> album;
    std::optional<BandSummaryDto> band;
    bool isLeadSingle = false;
    std::optional<QString> videoUrl;
    std::optional<qint64> bpm;
    std::optional<QString> tuning;
    ModerationStatus moderationStatus = ModerationStatus::Pending;
    std::optional<QString> moderationNotes;
    std::optional<QString> artistId;
    std::optional<QString> genreId;
    std::optional<QString> lyrics;
    bool isExplicit = false;

    // Whether this throws depends on the keys and value types alone (the track cache reads the
    // whole record once per shape and the keys of the others with readKeys).
    static TrackDto fromMap(const JsonValue &map);
    // The lookup values of a record fromMap accepts, without reading the rest of it.
    static TrackKeys readKeys(const JsonValue &map);
    // The stand-in for a library entry whose track the catalogue does not list.
    static TrackDto placeholder(const std::optional<QString> &id);
    // The same released rule as Track::isReleased.
    bool isReleased() const;
    Track toEntity() const;
};

struct TrackDetailDto {
    TrackDto track;
    std::optional<QString> lyrics;
    QList<JsonValue> lyricsTimestamps;

    static TrackDetailDto fromMap(const JsonValue &map);
    TrackDetail toEntity() const;
};

// Sum of the durations, zero for none.
std::chrono::seconds totalDuration(const QList<TrackDto> &tracks);

} // namespace orvane
