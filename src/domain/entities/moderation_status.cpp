/*
 * Turns status text into the enum and back. The two directions are not exact inverses: "published"
 * reads as Approved, which is written as "approved".
 */
#include "domain/entities/moderation_status.h"

namespace orvane {

ModerationStatus ModerationStatusX::fromString(const std::optional<QString> &value) {
    if (!value)
        return ModerationStatus::Pending;
    // Case is folded once here, so "Draft" and "DRAFT" both match below.
    const QString v = value->toLower();
    if (v == QLatin1String("draft"))
        return ModerationStatus::Draft;
    if (v == QLatin1String("approved") || v == QLatin1String("published"))
        return ModerationStatus::Approved;
    if (v == QLatin1String("rejected"))
        return ModerationStatus::Rejected;
    return ModerationStatus::Pending;
}

QString ModerationStatusX::name(ModerationStatus status) {
    switch (status) {
    case ModerationStatus::Draft:
        return QStringLiteral("draft");
    case ModerationStatus::Pending:
        return QStringLiteral("pending");
    case ModerationStatus::Approved:
        return QStringLiteral("approved");
    case ModerationStatus::Rejected:
        return QStringLiteral("rejected");
    }
    // Reached only by a value outside the four, such as one cast from an integer.
    return QStringLiteral("pending");
}

} // namespace orvane
