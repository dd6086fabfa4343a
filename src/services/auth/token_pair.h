#pragma once

#include "core/json/json_value.h"

#include <QString>

namespace orvane {

// The two tokens of a sign-in or refresh answer.
struct TokenPair {
    QString accessToken;
    QString refreshToken;

    // Reads "access_token" and "refresh_token" (missing ones become empty text) and checks that
    // "expires_at", when present, is text. Throws AppException "Unexpected auth response" for an
    // answer that is not an object or holds a key of the wrong type.
    static TokenPair fromMap(const JsonValue &json);
};

} // namespace orvane
