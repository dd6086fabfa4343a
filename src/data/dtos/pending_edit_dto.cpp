/*
 * Reads a submitted edit that may still await a decision into a record, using snake-case keys
 * only. Absent texts and flags get defaults, while a field of the wrong type throws.
 */
#include "data/dtos/pending_edit_dto.h"

#include "data/dtos/json_read.h"

namespace orvane {

using namespace jsonread;

PendingEditDto PendingEditDto::fromMap(const JsonValue &map) {
    PendingEditDto d;
    d.id = any(map["id"]).value_or(QString());
    // Unlike "id", which takes any non-null value, the entity type and id must be texts; a numeric
    // entity_id throws.
    d.entityType = text(map["entity_type"], "entity_type").value_or(QString());
    d.entityId = text(map["entity_id"], "entity_id").value_or(QString());
    d.status = text(map["status"], "status").value_or(QStringLiteral("PENDING"));
    // Kept as raw JSON; a missing object leaves a default JsonValue.
    d.changes = object(map["changes"], "changes").value_or(JsonValue());
    d.hasNewImage = boolean(map["has_new_image"], "has_new_image").value_or(false);
    d.hasNewCover = boolean(map["has_new_cover"], "has_new_cover").value_or(false);
    d.hasNewAudio = boolean(map["has_new_audio"], "has_new_audio").value_or(false);
    d.adminNotes = text(map["admin_notes"], "admin_notes");
    d.createdAt = parseTextForm(map["created_at"]);
    return d;
}

} // namespace orvane
