#pragma once

#include "core/json/json_value.h"
#include "domain/entities/band_summary.h"

#include <QDateTime>

namespace orvane {

struct BandSummaryDto {
    QString id;
    QString name;
    std::optional<QString> imageUrl;
    std::optional<QString> genreName;
    std::optional<QString> genreId;
    std::optional<QString> bio;
    std::optional<QString> originCity;
    std::optional<QString> originCountry;
    ModerationStatus moderationStatus = ModerationStatus::Pending;
    std::optional<QDateTime> scheduledRelease;

    static BandSummaryDto fromMap(const JsonValue &map);
    // The data source's band lists: id, name ("Band") and image (artists' folder) only.
    static BandSummaryDto fromListMap(const JsonValue &map);
    BandSummary toEntity() const;
};

} // namespace orvane
