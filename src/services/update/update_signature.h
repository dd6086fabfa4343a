#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvane {

// Ed25519 signatures of installers (libsodium): the build names the public key, the web site's
// manifest carries the signature of the installer's bytes.
namespace UpdateSignature {
inline constexpr int kPublicKeyBytes = 32;
inline constexpr int kSignatureBytes = 64;

// The raw bytes of a base64 text of exactly `size` bytes; nothing for anything else.
std::optional<QByteArray> decode(const QString &base64, int size);
// Whether `signature` is the key's signature of `message`.
bool verify(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature);
} // namespace UpdateSignature

} // namespace orvane
