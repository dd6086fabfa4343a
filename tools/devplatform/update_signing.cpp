/*
 * Keeps an Ed25519 key pair on disk and makes detached signatures with it. ensureKey starts
 * libsodium, loads or creates the secret key and returns the matching public key; loadKey then
 * supplies the secret key that sign takes. Keys and signatures pass through files and strings as
 * base64, but libsodium gets the raw bytes.
 */
#include "update_signing.h"

#include <QFile>
#include <QFileDevice>
#include <sodium.h>

namespace orvane::platform {

namespace {

const unsigned char *bytes(const QByteArray &b) {
    return reinterpret_cast<const unsigned char *>(b.constData());
}

} // namespace

std::optional<QByteArray> UpdateSigning::loadKey(const QString &file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray key = QByteArray::fromBase64(f.readAll().trimmed());
    // Decoding skips characters outside base64 rather than failing, so the length is what rejects
    // text that is not a key.
    if (key.size() != crypto_sign_SECRETKEYBYTES)
        return std::nullopt;
    return key;
}

std::optional<QString> UpdateSigning::ensureKey(const QString &file, QString *error) {
    // A repeated sodium_init returns 1, so only a negative result counts as failure.
    if (sodium_init() < 0) {
        *error = QStringLiteral("libsodium cannot start");
        return std::nullopt;
    }
    std::optional<QByteArray> key = loadKey(file);
    // loadKey returns nothing for both a missing and a malformed file; the existence test
    // separates them, so an unusable file is reported and never replaced.
    if (!key && QFile::exists(file)) {
        *error = QStringLiteral("%1 is not an update signing key").arg(file);
        return std::nullopt;
    }
    if (!key) {
        QByteArray pk(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
        QByteArray sk(crypto_sign_SECRETKEYBYTES, Qt::Uninitialized);
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(pk.data()),
                            reinterpret_cast<unsigned char *>(sk.data()));
        QFile f(file);
        // NewOnly makes the open fail if the file has appeared since the check above, which keeps
        // another process's key from being overwritten.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            *error = QStringLiteral("cannot create %1").arg(file);
            return std::nullopt;
        }
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(sk.toBase64());
        key = sk;
    }
    QByteArray pk(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
    // Loaded and new keys both get their public half from the secret key, so only the secret needs
    // storing.
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char *>(pk.data()), bytes(*key));
    return QString::fromLatin1(pk.toBase64());
}

// secretKey must be the decoded key of crypto_sign_SECRETKEYBYTES bytes, as loadKey returns it,
// not its base64 text.
QString UpdateSigning::sign(const QByteArray &secretKey, const QByteArray &message) {
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         bytes(message), static_cast<unsigned long long>(message.size()),
                         bytes(secretKey));
    return QString::fromLatin1(signature.toBase64());
}

QByteArray demoInstaller() {
    return QByteArrayLiteral("#!/bin/sh\n"
                             "echo 'orvane demo installer: a real one would install the update "
                             "now' >&2\n");
}

} // namespace orvane::platform
