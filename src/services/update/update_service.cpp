#include "services/update/update_service.h"

#include "core/json/json_value.h"
#include "services/network/reply_limit.h"
#include "services/update/installer_launcher.h"

#include <QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStringList>

Q_LOGGING_CATEGORY(lcUpdate, "orvane.update")

namespace orvane {

namespace {

constexpr int kCheckTimeoutMs = 15000;
constexpr int kDownloadTimeoutMs = 10 * 60 * 1000;

bool sameOrigin(const QUrl &a, const QUrl &b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// A manifest value as text, whatever its scalar type; absent for a missing or null key.
std::optional<QString> textOf(const JsonValue &value) {
    if (value.isAbsent())
        return std::nullopt;
    return value.textForm();
}

// A list or an object where a version, an address or notes belong is not a manifest to act on.
bool isScalarOrAbsent(const JsonValue &value) {
    return !value.isArray() && !value.isObject();
}

} // namespace

UpdateService::UpdateService(QUrl webBaseUrl, QString runningVersion,
                             std::shared_ptr<InstallerLauncher> launcher, QString tempDirectory)
    : webBaseUrl_(std::move(webBaseUrl))
    , runningVersion_(std::move(runningVersion))
    , launcher_(std::move(launcher))
    , tempDirectory_(tempDirectory.isEmpty() ? QDir::tempPath() : std::move(tempDirectory))
    , httpClient_(std::make_unique<QNetworkAccessManager>()) {}

UpdateService::~UpdateService() = default;

QString UpdateService::installerPath() const {
    return QDir(tempDirectory_).filePath(QString::fromLatin1(kInstallerFileName));
}

int UpdateService::_compareVersions(const QString &a, const QString &b) {
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    const qsizetype length = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < length; ++i) {
        // A part that is not a whole number counts as 0.
        const qlonglong l = i < left.size() ? left.at(i).toLongLong() : 0;
        const qlonglong r = i < right.size() ? right.at(i).toLongLong() : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

bool UpdateService::isAllowedDownload(const QUrl &url) const {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return true;
    return sameOrigin(url, webBaseUrl_);
}

QCoro::Task<std::optional<UpdateInfo>> UpdateService::checkForUpdate() {
    try {
        QUrl manifestUrl = webBaseUrl_;
        manifestUrl.setPath(manifestUrl.path() + QString::fromLatin1(kManifestPath));
        QNetworkRequest request(manifestUrl);
        request.setTransferTimeout(kCheckTimeoutMs);
        std::unique_ptr<QNetworkReply> reply(httpClient_->get(request));
        const auto *limit = new ReplyLimit(reply.get(), answer_caps::kManifest);
        co_await qCoro(reply.get()).waitForFinished();
        if (limit->exceeded()) {
            qCInfo(lcUpdate) << "Update check: the manifest is too large";
            co_return std::nullopt;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        if (status != 200 || body.isEmpty()) {
            qCInfo(lcUpdate) << "Update check: no manifest (status" << status << ")";
            co_return std::nullopt;
        }
        const std::optional<JsonValue> manifest = JsonValue::tryParse(body);
        if (!manifest || !manifest->isObject()) {
            qCInfo(lcUpdate) << "Update check: the manifest is not a JSON object";
            co_return std::nullopt;
        }
        for (const char *key : {"version", "url", "notes", "sha256"}) {
            if (!isScalarOrAbsent((*manifest)[key])) {
                qCInfo(lcUpdate) << "Update check: the manifest's" << key << "is not a text";
                co_return std::nullopt;
            }
        }
        const std::optional<QString> version = textOf((*manifest)["version"]);
        const std::optional<QString> url = textOf((*manifest)["url"]);
        if (!version || !url)
            co_return std::nullopt;
        if (_compareVersions(*version, runningVersion_) <= 0)
            co_return std::nullopt;
        UpdateInfo info{*version, *url, textOf((*manifest)["notes"]),
                        textOf((*manifest)["sha256"])};
        co_return info;
    } catch (const std::exception &e) {
        qCWarning(lcUpdate) << "Update check failed:" << e.what();
    } catch (...) {
        qCWarning(lcUpdate) << "Update check failed";
    }
    co_return std::nullopt;
}

QCoro::Task<bool> UpdateService::downloadAndInstall(UpdateInfo info) {
    try {
        const QUrl given(info.url);
        const QUrl url = given.isRelative() ? webBaseUrl_.resolved(given) : given;
        if (!isAllowedDownload(url)) {
            qCWarning(lcUpdate) << "Update refused: the installer address is neither HTTPS nor"
                                   " the web site's own";
            co_return false;
        }
        QNetworkRequest request(url);
        request.setTransferTimeout(kDownloadTimeoutMs);
        std::unique_ptr<QNetworkReply> reply(httpClient_->get(request));
        const auto *limit = new ReplyLimit(reply.get(), answer_caps::kInstaller);
        co_await qCoro(reply.get()).waitForFinished();
        if (limit->exceeded()) {
            qCWarning(lcUpdate) << "Update refused: the installer is too large";
            co_return false;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) {
            qCWarning(lcUpdate).noquote() << QStringLiteral("Download failed (%1)").arg(status);
            co_return false;
        }
        // A redirect must not lead outside the allowed origins either.
        if (!isAllowedDownload(reply->url())) {
            qCWarning(lcUpdate) << "Update refused: redirected outside the allowed origins";
            co_return false;
        }
        const QByteArray body = reply->readAll();
        if (info.sha256) {
            const QByteArray actual =
                QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
            if (QString::fromLatin1(actual).compare(info.sha256->trimmed(), Qt::CaseInsensitive)) {
                qCWarning(lcUpdate) << "Update refused: the installer does not match its checksum";
                co_return false;
            }
        }
        QSaveFile file(installerPath());
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
            qCWarning(lcUpdate) << "Update failed: cannot write" << installerPath();
            co_return false;
        }
        QFile::setPermissions(installerPath(), QFile::permissions(installerPath()) |
                                                   QFile::ExeOwner | QFile::ExeUser);
        if (!launcher_ || !launcher_->start(installerPath())) {
            qCWarning(lcUpdate) << "Update failed: the installer did not start";
            co_return false;
        }
        launcher_->exitApplication(0);
        co_return true;
    } catch (const std::exception &e) {
        qCWarning(lcUpdate) << "Update failed:" << e.what();
    } catch (...) {
        qCWarning(lcUpdate) << "Update failed";
    }
    co_return false;
}

} // namespace orvane
