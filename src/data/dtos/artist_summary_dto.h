#pragma once

#include "core/json/json_value.h"
#include "domain/entities/artist_summary.h"

#include <QDateTime>
#include <optional>

namespace orvane {

struct ArtistSummaryDto {
    QString id;
    QString name;
    bool isAi = false;
    bool isGroup = false;
    std::optional<QString> imageUrl;
    bool isGenerated = false;
    ModerationStatus moderationStatus = ModerationStatus::Pending;
    std::optional<QDateTime> scheduledRelease;
    std::optional<QString> genreName;
    std::optional<QString> genreId;
    std::optional<QString> bio;
    std::optional<QString> originCity;
    std::optional<QString> originCountry;

    static ArtistSummaryDto fromMap(const JsonValue &map);
    // The name fromMap reads.
    static QString nameOf(const JsonValue &map);
    // A short artist made without a service object (always approved, nothing else known).
    static ArtistSummaryDto shortArtist(QString id, QString name, bool isAi, bool isGroup);
    ArtistSummary toEntity() const;
};

} // namespace orvane
