/*
 * Carries an edit request as the service describes it, with its proposed changes left as raw JSON.
 */
#pragma once

#include "core/json/json_value.h"
#include "domain/entities/pending_edit.h"

#include <QDateTime>
#include <optional>

namespace orvane {

struct PendingEditDto {
    QString id;
    QString entityType;
    QString entityId;
    QString status;
    JsonValue changes;
    bool hasNewImage = false;
    bool hasNewCover = false;
    bool hasNewAudio = false;
    std::optional<QString> adminNotes;
    std::optional<QDateTime> createdAt;

    static PendingEditDto fromMap(const JsonValue &map);
    // Only these three fields reach the domain; their order must match PendingEdit, because all
    // three are strings and a swap would still compile.
    PendingEdit toEntity() const { return PendingEdit{entityType, entityId, status}; }
};

} // namespace orvane
