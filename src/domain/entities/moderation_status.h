#pragma once

#include <QString>
#include <optional>

namespace orvane {

// Review state of a profile, release or track.
enum class ModerationStatus { draft, pending, approved, rejected };

struct ModerationStatusX {
    // Never fails: anything unknown (or nothing) is pending. No trimming on purpose.
    static ModerationStatus fromString(const std::optional<QString> &value);
    // "draft", "pending", "approved" or "rejected".
    static QString name(ModerationStatus status);
};

} // namespace orvane
