/*
 * Reads the middle part of a token as JSON and answers questions about the user and the expiry
 * from it. Both userId and isExpired go through claims, which gives nothing as soon as one
 * decoding step fails. The signature is not checked, so the results tell what the token says, not
 * that it is genuine.
 */
#include "services/auth/token_claims.h"

#include <QStringDecoder>
#include <limits>

namespace orvane::TokenClaims {

namespace {

constexpr qint64 kGraceMs = 60 * 1000;

std::optional<QDateTime> parseDateTime(QString text) {
    // Accept the space separator as well as "T".
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

} // namespace

std::optional<JsonValue> claims(const QString &token) {
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return std::nullopt;
    QByteArray payload = parts.at(1).toLatin1();
    // Base64 turns three bytes into four characters, so a remainder of one cannot occur in valid
    // input. Other lengths are padded below: 6 characters get two '=' and become 8.
    if (parts.at(1).size() != payload.size() || payload.size() % 4 == 1)
        return std::nullopt;
    while (payload.size() % 4 != 0)
        payload.append('=');
    // Without the abort flag Qt skips invalid characters, and a damaged payload could decode to
    // different bytes.
    const auto decoded = QByteArray::fromBase64Encoding(
        payload, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(decoded.decoded);
    if (utf8.hasError())
        return std::nullopt;
    auto json = JsonValue::tryParse(text.toUtf8());
    if (!json || !json->isObject())
        return std::nullopt;
    return json;
}

std::optional<QString> userId(const QString &token) {
    const auto json = claims(token);
    if (!json)
        return std::nullopt;
    JsonValue id = (*json)["sub"];
    if (id.isAbsent())
        id = (*json)["user_id"];
    if (id.isAbsent())
        return std::nullopt;
    return id.textForm();
}

bool isExpired(const QString &token, const QDateTime &now) {
    const auto json = claims(token);
    if (!json)
        return true;
    const JsonValue exp = (*json)["exp"];
    // With now at 1,000,000 ms the limit is 940,000: an exp of 939 seconds is expired, one of 940
    // is not.
    const qint64 limitMs = now.toMSecsSinceEpoch() - kGraceMs;
    if (const auto seconds = exp.integer()) {
        // Keeps the multiplication below from overflowing; values outside the range are simply far
        // future or far past.
        constexpr qint64 maxSeconds = std::numeric_limits<qint64>::max() / 1000;
        constexpr qint64 minSeconds = std::numeric_limits<qint64>::min() / 1000;
        if (*seconds > maxSeconds)
            return false;
        if (*seconds < minSeconds)
            return true;
        return *seconds * 1000 < limitMs;
    }
    if (const auto text = exp.string()) {
        const auto at = parseDateTime(*text);
        return at && at->toMSecsSinceEpoch() < limitMs;
    }
    return false;
}

} // namespace orvane::TokenClaims
