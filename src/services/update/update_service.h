#pragma once

#include <QCoroTask>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)

namespace orvane {

class InstallerLauncher;
class InstallerVerifier;

// What the web site's manifest offers.
struct UpdateInfo {
    QString version;
    QString url;
    std::optional<QString> notes;
    // Hex SHA-256 of the installer, when the manifest gives one (a transfer check only: it
    // comes from the same manifest, so it proves nothing about who made the file).
    std::optional<QString> sha256;
    // The Ed25519 signature of the installer's bytes (raw), when the manifest gives one.
    std::optional<QByteArray> signature;
};

// What an installer must prove before it runs.
struct UpdateTrust {
    // The build's Ed25519 public key (raw 32 bytes). Empty in development builds, which then
    // run unsigned installers, but only from the web site's own origin like every build.
    QByteArray publicKey;
    // The operating system's own checks (code signing on Windows); may be null.
    std::shared_ptr<InstallerVerifier> platformVerifier;
};

// The once-per-run update check and the installer download. A plain HTTP client of its own,
// without the API client and without authorisation.
class UpdateService {
public:
    static constexpr const char *kManifestPath = "/download/version.json";
    static constexpr const char *kInstallerFileName = "orvane_updater.exe";

    // Each download goes into a fresh private folder inside `tempDirectory` (the system's
    // temporary directory when empty).
    UpdateService(QUrl webBaseUrl, QString runningVersion,
                  std::shared_ptr<InstallerLauncher> launcher, UpdateTrust trust = {},
                  QString tempDirectory = {});
    ~UpdateService();
    UpdateService(const UpdateService &) = delete;
    UpdateService &operator=(const UpdateService &) = delete;

    // The offered update when it is newer than the running version; nothing on any failure.
    QCoro::Task<std::optional<UpdateInfo>> checkForUpdate();
    // Downloads the installer, checks it, starts it from its private folder and ends the
    // application. Answers false (and runs nothing) on any failure: an address or a redirect
    // outside the web site's origin, a missing or wrong signature, a checksum that does not
    // match, or a refusal of the platform's verifier.
    QCoro::Task<bool> downloadAndInstall(UpdateInfo info);

    // Negative, zero or positive as a is older than, equal to or newer than b.
    static int _compareVersions(const QString &a, const QString &b);
    // Installers come only from the configured web site's own origin.
    bool isAllowedDownload(const QUrl &url) const;
    // The installer's address as the manifest gives it, resolved against the web site.
    QUrl installerUrl(const QString &given) const;
    bool requiresSignature() const { return !trust_.publicKey.isEmpty(); }

private:
    // Why the installer's bytes must not run; nothing when they may.
    std::optional<QString> refusalOf(const UpdateInfo &info, const QByteArray &body) const;

    QUrl webBaseUrl_;
    QString runningVersion_;
    std::shared_ptr<InstallerLauncher> launcher_;
    UpdateTrust trust_;
    QString tempDirectory_;
    std::unique_ptr<QNetworkAccessManager> httpClient_;
};

} // namespace orvane
