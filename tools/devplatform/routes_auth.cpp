/*
 * Registers the account routes: sign-up, sign-in, token refresh and the signed-in user's own
 * record. The three POST handlers read a JSON body, reject bad input by throwing HttpError and do
 * their writes inside a Transaction. Sign-in and refresh both end in tokenPair, which stores a
 * hashed refresh token and answers with a new pair, while sign-up only creates the user. The
 * handlers hold the Platform by reference, which works because the router that keeps them is its
 * member.
 */
#include "json_writer.h"
#include "platform.h"

#include <QRegularExpression>

namespace orvane::platform {

namespace {

// Runs inside the caller's open transaction, so the new row is committed together with whatever
// the caller changed. The plain refresh token exists only in this answer and cannot be read back
// from the store later.
Response tokenPair(Platform &p, qint64 userId, const QString &email) {
    const qint64 now = nowSecs();
    const QByteArray refresh = TokenService::randomToken();
    // Only a hash of the refresh token is kept, so a copy of the store cannot sign anyone in.
    p.db().exec(QStringLiteral("INSERT INTO refresh_tokens (token_hash, user_id, expires_at) "
                               "VALUES (?, ?, ?)"),
                {QString::fromLatin1(TokenService::sha256Hex(refresh)), userId,
                 now + p.settings().refreshLifetimeSeconds});
    JsonWriter w;
    w.beginObject();
    w.field("access_token", QString::fromLatin1(p.tokens().issue(userId, email, now)));
    w.field("refresh_token", QString::fromLatin1(refresh));
    w.field("token_type", "bearer");
    // This is the end of the access token; the refresh token's own end is stored as plain seconds
    // but not sent. Both count from the same now.
    w.field("expires_at", isoFromSecs(now + p.tokens().lifetime()));
    w.endObject();
    return Response::json(w.take());
}

QString validEmail(const QJsonObject &body) {
    const QString email = requireText(body, QStringLiteral("email")).trimmed();
    static const QRegularExpression re(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    if (email.size() > 254 || !re.match(email).hasMatch())
        throw HttpError(422, QStringLiteral("Enter a valid e-mail address"));
    return email;
}

} // namespace

void registerAuthRoutes(Platform &p) {
    Router &r = p.router();

    r.add("POST", QStringLiteral("/api/v1/auth/signup"), Access::Public, [&p](Request &req) {
        const QJsonObject body = jsonBody(req);
        const QString email = validEmail(body);
        const QString password = requireText(body, QStringLiteral("password"));
        // QString counts UTF-16 units, so a character outside the basic plane, such as an emoji,
        // counts as two.
        if (password.size() < 6 || password.size() > 256)
            throw HttpError(422, QStringLiteral("The password must have 6 to 256 characters"));
        const auto name = optText(body, QStringLiteral("name"));
        if (name && name->size() > 100)
            throw HttpError(422, QStringLiteral("The name is too long"));
        // The look-up and the insert share one transaction; a taken address throws before commit
        // is reached.
        Transaction tx(p.db());
        if (p.db().exists(QStringLiteral("SELECT 1 FROM users WHERE email = ?"), {email}))
            throw HttpError(409, QStringLiteral("An account with this e-mail already exists"));
        const qint64 id = p.db().insert(
            QStringLiteral("INSERT INTO users (email, name, password_hash, created_at) "
                           "VALUES (?, ?, ?, ?)"),
            {email, name ? QVariant(name->trimmed()) : QVariant(),
             QString::fromLatin1(TokenService::hashPassword(password)), isoNow()});
        tx.commit();
        JsonWriter w;
        w.beginObject().field("id", QString::number(id)).field("email", email);
        // The key is left out when no name was sent, matching the null stored above.
        if (name)
            w.field("name", name->trimmed());
        w.endObject();
        return Response::json(w.take(), 201);
    });

    r.add("POST", QStringLiteral("/api/v1/auth/signin"), Access::Public, [&p](Request &req) {
        const QJsonObject body = jsonBody(req);
        const QString email = requireText(body, QStringLiteral("email")).trimmed();
        const QString password = requireText(body, QStringLiteral("password"));
        QSqlQuery q = p.db().exec(
            QStringLiteral("SELECT id, email, password_hash FROM users WHERE email = ?"), {email});
        // The same answer for an unknown e-mail and a wrong password.
        if (!q.next() || !TokenService::checkPassword(password, q.value(2).toByteArray()))
            throw HttpError(401, QStringLiteral("Invalid e-mail or password"));
        const qint64 id = q.value(0).toLongLong();
        const QString stored = q.value(1).toString();
        Transaction tx(p.db());
        // The token carries the address as stored, not as typed.
        Response res = tokenPair(p, id, stored);
        tx.commit();
        return res;
    });

    r.add("POST", QStringLiteral("/api/v1/auth/refresh"), Access::Public, [&p](Request &req) {
        const QJsonObject body = jsonBody(req);
        const QString token = requireText(body, QStringLiteral("refresh_token"));
        const QString hash = QString::fromLatin1(TokenService::sha256Hex(token.toUtf8()));
        Transaction tx(p.db());
        QSqlQuery q = p.db().exec(
            QStringLiteral("SELECT rt.user_id, rt.expires_at, u.email FROM refresh_tokens rt "
                           "JOIN users u ON u.id = rt.user_id WHERE rt.token_hash = ?"),
            {hash});
        // A token is refused in the very second it expires. The join also refuses one whose user
        // no longer exists, since no row is found.
        if (!q.next() || q.value(1).toLongLong() <= nowSecs())
            throw HttpError(401, QStringLiteral("Invalid or expired refresh token"));
        const qint64 userId = q.value(0).toLongLong();
        const QString email = q.value(2).toString();
        // The values are copied out first, because the query gives none after finish; the read is
        // then closed before the same table is changed.
        q.finish();
        // Refresh tokens are used once: the pair is replaced.
        p.db().exec(QStringLiteral("DELETE FROM refresh_tokens WHERE token_hash = ?"), {hash});
        Response res = tokenPair(p, userId, email);
        // The delete of the old token and the insert of the new one are covered by this one
        // commit.
        tx.commit();
        return res;
    });

    r.add("GET", QStringLiteral("/api/v1/auth/me"), Access::User, [&p](Request &req) {
        QSqlQuery q = p.db().exec(
            QStringLiteral("SELECT id, email, name, created_at FROM users WHERE id = ?"),
            {*req.userId});
        // The id comes from the request, so its user row may be gone by now; that gives 404, not
        // 401.
        if (!q.next())
            throw HttpError(404, QStringLiteral("Not found"));
        JsonWriter w;
        w.beginObject().field("id", q.value(0).toString()).field("email", q.value(1).toString());
        w.optional("name", q.value(2)).field("created_at", q.value(3).toString()).endObject();
        return Response::json(w.take());
    });
}

} // namespace orvane::platform
