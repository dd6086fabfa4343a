/*
 * Issues and checks HMAC-SHA256 signed tokens, and hashes passwords with salted PBKDF2. Both issue
 * and verify go through sign, so a token verifies only under the key it was issued with. The
 * caller supplies the clock as seconds, and nothing is stored here: a token carries its own
 * expiry, and a password hash carries its own salt and iteration count.
 */
#include "token_service.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace orvane::platform {

namespace {

constexpr int kIterations = 60000;
constexpr auto kB64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// The buffer starts uninitialized and is filled in whole 32-bit words, so n must be a multiple of
// 4; 16 gives four words and 32 gives eight.
QByteArray randomBytes(int n) {
    QByteArray out(n, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(out.data()), n / 4);
    return out;
}

bool constantTimeEqual(const QByteArray &a, const QByteArray &b) {
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the full length instead of returning at the first mismatch, so
    // the time taken does not show how many leading bytes matched.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

TokenService::TokenService(QByteArray key, qint64 lifetimeSeconds)
    : key_(std::move(key))
    , lifetime_(lifetimeSeconds) {}

QByteArray TokenService::sign(const QByteArray &data) const {
    return QMessageAuthenticationCode::hash(data, key_, QCryptographicHash::Sha256).toBase64(kB64);
}

QByteArray TokenService::issue(qint64 userId, const QString &email, qint64 nowSecs) const {
    const QByteArray header = QByteArray(R"({"alg":"HS256","typ":"JWT"})").toBase64(kB64);
    QJsonObject claims{{QStringLiteral("sub"), QString::number(userId)},
                       {QStringLiteral("email"), email},
                       {QStringLiteral("iat"), nowSecs},
                       {QStringLiteral("exp"), nowSecs + lifetime_}};
    const QByteArray payload = QJsonDocument(claims).toJson(QJsonDocument::Compact).toBase64(kB64);
    // The signature covers the encoded text, dot included, so verify can recompute it from the
    // received parts without rebuilding the JSON.
    const QByteArray signingInput = header + '.' + payload;
    return signingInput + '.' + sign(signingInput);
}

std::optional<qint64> TokenService::verify(const QByteArray &token, qint64 nowSecs) const {
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3)
        return std::nullopt;
    // The signature is compared before any JSON is parsed, so the claims read below come from a
    // holder of the key.
    if (!constantTimeEqual(sign(parts[0] + '.' + parts[1]), parts[2]))
        return std::nullopt;
    const QJsonDocument header =
        QJsonDocument::fromJson(QByteArray::fromBase64(parts[0], QByteArray::Base64UrlEncoding));
    if (header.object().value(QStringLiteral("alg")).toString() != QStringLiteral("HS256"))
        return std::nullopt;
    const QJsonObject claims =
        QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding))
            .object();
    const QJsonValue exp = claims.value(QStringLiteral("exp"));
    // A token is already expired at the exact second in exp: issued at 1000 with a lifetime of
    // 900, it passes at 1899 and fails at 1900.
    if (!exp.isDouble() || exp.toDouble() <= static_cast<double>(nowSecs))
        return std::nullopt;
    bool ok = false;
    // issue writes sub as a string; a numeric sub would read as empty text here and be refused.
    const qint64 id = claims.value(QStringLiteral("sub")).toString().toLongLong(&ok);
    if (!ok || id <= 0)
        return std::nullopt;
    return id;
}

QByteArray TokenService::hashPassword(const QString &password) {
    const QByteArray salt = randomBytes(16);
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, kIterations, 32);
    // The base64 alphabet has no '$', so checkPassword can split this into exactly four fields.
    return "pbkdf2-sha256$" + QByteArray::number(kIterations) + '$' + salt.toBase64() + '$' +
           hash.toBase64();
}

bool TokenService::checkPassword(const QString &password, const QByteArray &stored) {
    const QList<QByteArray> parts = stored.split('$');
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256")
        return false;
    bool ok = false;
    // The count comes from the stored text, so hashes made under another kIterations value still
    // check.
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations <= 0)
        return false;
    const QByteArray expected = QByteArray::fromBase64(parts[3]);
    const QByteArray actual = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), QByteArray::fromBase64(parts[2]), iterations,
        static_cast<quint64>(expected.size()));
    return constantTimeEqual(actual, expected);
}

QByteArray TokenService::randomToken() {
    return randomBytes(32).toBase64(kB64);
}

QByteArray TokenService::sha256Hex(const QByteArray &data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

} // namespace orvane::platform
