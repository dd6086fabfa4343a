#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane::platform {

// The key pair that signs the demo installer (Ed25519, libsodium), kept as the base64 text of
// the 64-byte secret key in a file only its owner can read.
namespace UpdateSigning {
// Creates the key file when it does not exist; answers the public key as base64, or nothing
// with a text in `error`.
std::optional<QString> ensureKey(const QString &file, QString *error);
// The secret key in the file; nothing when the file is missing or not a key.
std::optional<QByteArray> loadKey(const QString &file);
// The detached signature of `message`, base64.
QString sign(const QByteArray &secretKey, const QByteArray &message);
} // namespace UpdateSigning

// What the stand-in web site offers as its installer: a script that says it ran.
QByteArray demoInstaller();

} // namespace orvane::platform
