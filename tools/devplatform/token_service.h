#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvane::platform {

// Access tokens: three base64url parts (header, claims with "sub" and "exp", HMAC-SHA256).
class TokenService {
public:
    TokenService(QByteArray key, qint64 lifetimeSeconds);

    QByteArray issue(qint64 userId, const QString &email, qint64 nowSecs) const;
    // The user id when the signature, algorithm and expiry all hold.
    std::optional<qint64> verify(const QByteArray &token, qint64 nowSecs) const;
    qint64 lifetime() const { return lifetime_; }

    static QByteArray hashPassword(const QString &password);
    static bool checkPassword(const QString &password, const QByteArray &stored);
    static QByteArray randomToken(); // opaque refresh tokens
    static QByteArray sha256Hex(const QByteArray &data);

private:
    QByteArray sign(const QByteArray &data) const;
    QByteArray key_;
    qint64 lifetime_;
};

} // namespace orvane::platform
