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

// What the web site's manifest offers.
struct UpdateInfo {
    QString version;
    QString url;
    std::optional<QString> notes;
    // Hex SHA-256 of the installer, when the manifest gives one.
    std::optional<QString> sha256;
};

// The once-per-run update check and the installer download. A plain HTTP client of its own,
// without the API client and without authorisation.
class UpdateService {
public:
    static constexpr const char *kManifestPath = "/download/version.json";
    static constexpr const char *kInstallerFileName = "orvane_updater.exe";

    UpdateService(QUrl webBaseUrl, QString runningVersion,
                  std::shared_ptr<InstallerLauncher> launcher, QString tempDirectory = {});
    ~UpdateService();
    UpdateService(const UpdateService &) = delete;
    UpdateService &operator=(const UpdateService &) = delete;

    // The offered update when it is newer than the running version; nothing on any failure.
    QCoro::Task<std::optional<UpdateInfo>> checkForUpdate();
    // Downloads the installer, starts it and ends the application. Answers false (and runs
    // nothing) on any failure, including an address outside the allowed origins and a file
    // that does not match the manifest's checksum.
    QCoro::Task<bool> downloadAndInstall(UpdateInfo info);

    // Negative, zero or positive as a is older than, equal to or newer than b.
    static int _compareVersions(const QString &a, const QString &b);
    // Installers come over HTTPS or from the configured web site's own origin.
    bool isAllowedDownload(const QUrl &url) const;
    QString installerPath() const;

private:
    QUrl webBaseUrl_;
    QString runningVersion_;
    std::shared_ptr<InstallerLauncher> launcher_;
    QString tempDirectory_;
    std::unique_ptr<QNetworkAccessManager> httpClient_;
};

} // namespace orvane
