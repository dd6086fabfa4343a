#include "domain/entities/moderation_status.h"

namespace orvane {

ModerationStatus ModerationStatusX::fromString(const std::optional<QString> &value) {
    if (!value)
        return ModerationStatus::pending;
    const QString v = value->toLower();
    if (v == QLatin1String("draft"))
        return ModerationStatus::draft;
    if (v == QLatin1String("approved") || v == QLatin1String("published"))
        return ModerationStatus::approved;
    if (v == QLatin1String("rejected"))
        return ModerationStatus::rejected;
    return ModerationStatus::pending;
}

QString ModerationStatusX::name(ModerationStatus status) {
    switch (status) {
    case ModerationStatus::draft:
        return QStringLiteral("draft");
    case ModerationStatus::pending:
        return QStringLiteral("pending");
    case ModerationStatus::approved:
        return QStringLiteral("approved");
    case ModerationStatus::rejected:
        return QStringLiteral("rejected");
    }
    return QStringLiteral("pending");
}

} // namespace orvane
