#pragma once

#include <QString>

namespace orvane {

// Whether an identifier can name one resource in a request path: "", "." and ".." cannot, as
// URL resolution removes dot segments (a track id ".." would address its playlist).
bool isUsableId(const QString &id);

// An identifier as one percent-encoded path segment, so a stray "/" or "?" stays inside it.
// Throws InvalidIdFailure for an id that is not usable.
QString pathSegment(const QString &id);

} // namespace orvane
