/*
 * Turns an auth answer into a token pair, sending each field through one helper that tells a
 * missing key from a value of the wrong type, so a partial answer gives empty tokens while a
 * malformed one throws.
 */
#include "services/auth/token_pair.h"

#include "core/errors/app_exception.h"

namespace orvane {

namespace {

AppException unexpectedAnswer() {
    return AppException(QStringLiteral("Unexpected auth response"));
}

QString optionalText(const JsonValue &json, std::string_view key) {
    const JsonValue value = json[key];
    if (value.isAbsent())
        return QString();
    if (!value.isString())
        throw unexpectedAnswer();
    return *value.string();
}

} // namespace

TokenPair TokenPair::fromMap(const JsonValue &json) {
    if (!json.isObject())
        throw unexpectedAnswer();
    TokenPair pair;
    pair.accessToken = optionalText(json, "access_token");
    pair.refreshToken = optionalText(json, "refresh_token");
    optionalText(json, "expires_at"); // checked, not kept
    return pair;
}

} // namespace orvane
