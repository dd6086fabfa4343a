#pragma once

#include "core/json/json_value.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvane {

// Readings of an access token's claims (the second dot-separated part, base64url JSON).
// None of them throws: an unreadable token simply has no claims.
namespace TokenClaims {

// The claims object, or nothing when the token has fewer than two parts or any decoding step
// fails.
std::optional<JsonValue> claims(const QString &token);

// "sub", else "user_id", as text.
std::optional<QString> userId(const QString &token);

// True for a token without readable claims, or whose "exp" (integer seconds since the epoch or
// date-time text) lies more than 60 seconds before `now`. No or unreadable "exp": not expired.
bool isExpired(const QString &token, const QDateTime &now = QDateTime::currentDateTimeUtc());

} // namespace TokenClaims

} // namespace orvane
