#pragma once

#include "services/update/installer_verifier.h"

namespace orvane {

// WinVerifyTrust over the installer (whole chain, revocation checked), then the signer's name
// against the publisher the build names. Compiled on Windows only.
class AuthenticodeVerifier : public InstallerVerifier {
public:
    explicit AuthenticodeVerifier(QString publisher);
    void markDownloaded(const QString &path, const QUrl &source) override;
    std::optional<QString> refusal(const QString &path) override;

private:
    QString publisher_;
};

} // namespace orvane
