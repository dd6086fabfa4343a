#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace orvane {

namespace moderation {
Q_NAMESPACE
QML_NAMED_ELEMENT(ModerationStatus)

// Review state of a profile, release or track. Views compare it as ModerationStatus.Approved
// (QML reads only capitalised enum values).
enum class Status { Draft, Pending, Approved, Rejected };
Q_ENUM_NS(Status)

} // namespace moderation

using ModerationStatus = moderation::Status;

struct ModerationStatusX {
    // Never fails: anything unknown (or nothing) is pending. No trimming on purpose.
    static ModerationStatus fromString(const std::optional<QString> &value);
    // "draft", "pending", "approved" or "rejected".
    static QString name(ModerationStatus status);
};

} // namespace orvane
