/*
 * Fetches the web site's manifest, decides whether it offers a newer version that could be
 * installed, and later downloads, checks and starts that installer. Both coroutines allow only the
 * web site's origin, cap redirects and reply size, and turn failures into an empty or false answer
 * with exceptions caught inside. The installer's bytes are checked in memory before they touch the
 * disk, and the platform's verifier then looks at the written file. The launcher comes last, and
 * the application exits only once the installer has started.
 */
#include "services/update/update_service.h"

#include "core/json/json_value.h"
#include "services/network/reply_limit.h"
#include "services/update/installer_launcher.h"
#include "services/update/installer_verifier.h"
#include "services/update/update_signature.h"

#include <QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

Q_LOGGING_CATEGORY(lcUpdate, "orvane.update")

namespace orvane {

namespace {

constexpr int kCheckTimeoutMs = 15000;
// Qt's transfer timeout counts time without any bytes moving, so a slow download that keeps
// progressing may take longer than this.
constexpr int kDownloadTimeoutMs = 10 * 60 * 1000;

bool sameOrigin(const QUrl &a, const QUrl &b) {
    // Missing ports are filled in from the scheme, so an https address without a port equals the
    // same one with :443. Scheme and host ignore case.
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
                             std::shared_ptr<InstallerLauncher> launcher, UpdateTrust trust,
                             QString tempDirectory)
    : webBaseUrl_(std::move(webBaseUrl))
    , runningVersion_(std::move(runningVersion))
    , launcher_(std::move(launcher))
    , trust_(std::move(trust))
    , tempDirectory_(tempDirectory.isEmpty() ? QDir::tempPath() : std::move(tempDirectory))
    , httpClient_(std::make_unique<QNetworkAccessManager>()) {}

UpdateService::~UpdateService() = default;

int UpdateService::_compareVersions(const QString &a, const QString &b) {
    // Parts compare as numbers and missing ones count as 0: "1.10" against "1.9" gives 1 because
    // 10 > 9, and "1.2" equals "1.2.0". In "1.2.0-beta" the last part is "0-beta", not a number,
    // so it also equals "1.2.0".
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
    return url.isValid() && !url.host().isEmpty() && sameOrigin(url, webBaseUrl_);
}

QUrl UpdateService::installerUrl(const QString &given) const {
    const QUrl url(given);
    // An address without a scheme counts as relative. "/download/a.exe" takes the site's scheme,
    // host and port, but "//other/a.exe" resolves to another host, so the result must still pass
    // isAllowedDownload.
    return url.isRelative() ? webBaseUrl_.resolved(url) : url;
}

std::optional<QString> UpdateService::refusalOf(const UpdateInfo &info,
                                                const QByteArray &body) const {
    // With a public key in the build, a missing signature is refused just like a wrong one;
    // without a key this step is skipped.
    if (requiresSignature() &&
        !(info.signature && UpdateSignature::verify(trust_.publicKey, body, *info.signature)))
        return QStringLiteral("the installer's signature does not verify");
    if (info.sha256) {
        const QByteArray actual =
            QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
        // compare returns non-zero for a difference. toHex gives lower case, while the manifest
        // may use upper case or surrounding spaces.
        if (QString::fromLatin1(actual).compare(info.sha256->trimmed(), Qt::CaseInsensitive))
            return QStringLiteral("the installer does not match its checksum");
    }
    return std::nullopt;
}

QCoro::Task<std::optional<UpdateInfo>> UpdateService::checkForUpdate() {
    try {
        QUrl manifestUrl = webBaseUrl_;
        // The manifest path is appended, so a site configured under "/app" is asked for
        // "/app/download/version.json".
        manifestUrl.setPath(manifestUrl.path() + QString::fromLatin1(kManifestPath));
        QNetworkRequest request(manifestUrl);
        request.setTransferTimeout(kCheckTimeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
        request.setMaximumRedirectsAllowed(answer_caps::kRedirects);
        std::unique_ptr<QNetworkReply> reply(httpClient_->get(request));
        const auto *limit = new ReplyLimit(reply.get(), answer_caps::kManifest);
        co_await qCoro(reply.get()).waitForFinished();
        if (limit->exceeded()) {
            qCInfo(lcUpdate) << "Update check: the manifest is too large";
            co_return std::nullopt;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        // Without any HTTP answer, for example when offline, the attribute is unset and status
        // reads 0, so that case ends here too.
        if (status != 200 || body.isEmpty()) {
            qCInfo(lcUpdate) << "Update check: no manifest (status" << status << ")";
            co_return std::nullopt;
        }
        const std::optional<JsonValue> manifest = JsonValue::tryParse(body);
        if (!manifest || !manifest->isObject()) {
            qCInfo(lcUpdate) << "Update check: the manifest is not a JSON object";
            co_return std::nullopt;
        }
        // Runs before any value is turned into text, so one list or object in these keys rejects
        // the whole manifest, even in an optional one such as notes.
        for (const char *key : {"version", "url", "notes", "sha256", "signature"}) {
            if (!isScalarOrAbsent((*manifest)[key])) {
                qCInfo(lcUpdate) << "Update check: the manifest's" << key << "is not a text";
                co_return std::nullopt;
            }
        }
        const std::optional<QString> version = textOf((*manifest)["version"]);
        const std::optional<QString> url = textOf((*manifest)["url"]);
        if (!version || !url)
            co_return std::nullopt;
        // Equal versions stop here as well as older ones, so the running version is not offered
        // again.
        if (_compareVersions(*version, runningVersion_) <= 0)
            co_return std::nullopt;
        // An update that could not be installed is not offered.
        if (!isAllowedDownload(installerUrl(*url))) {
            qCInfo(lcUpdate) << "Update check: the installer is not on the web site's origin";
            co_return std::nullopt;
        }
        UpdateInfo info{*version, *url, textOf((*manifest)["notes"]), textOf((*manifest)["sha256"]),
                        std::nullopt};
        // Bad base64 or a length other than 64 bytes leaves the signature empty. That withdraws
        // the offer only in a build with a public key.
        if (const std::optional<QString> signature = textOf((*manifest)["signature"]))
            info.signature = UpdateSignature::decode(*signature, UpdateSignature::kSignatureBytes);
        if (requiresSignature() && !info.signature) {
            qCInfo(lcUpdate) << "Update check: the manifest carries no usable signature";
            co_return std::nullopt;
        }
        co_return info;
    } catch (const std::exception &e) {
        qCWarning(lcUpdate) << "Update check failed:" << e.what();
    } catch (...) {
        qCWarning(lcUpdate) << "Update check failed";
    }
    co_return std::nullopt;
}

// info is taken by value so that the coroutine frame owns it; a reference could dangle once the
// caller's object goes away during the download.
QCoro::Task<bool> UpdateService::downloadAndInstall(UpdateInfo info) {
    try {
        const QUrl url = installerUrl(info.url);
        // Checked again here because info comes from the caller and need not be what
        // checkForUpdate returned.
        if (!isAllowedDownload(url)) {
            qCWarning(lcUpdate) << "Update refused: the installer is not on the web site's origin";
            co_return false;
        }
        QNetworkRequest request(url);
        request.setTransferTimeout(kDownloadTimeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
        request.setMaximumRedirectsAllowed(answer_caps::kRedirects);
        std::unique_ptr<QNetworkReply> reply(httpClient_->get(request));
        const auto *limit = new ReplyLimit(reply.get(), answer_caps::kInstaller);
        co_await qCoro(reply.get()).waitForFinished();
        if (limit->exceeded()) {
            qCWarning(lcUpdate) << "Update refused: the installer is too large";
            co_return false;
        }
        // A redirect to another origin ends with InsecureRedirectError under the policy set above,
        // and url() is the address finally reached. Testing this before the status lets the log
        // name the redirect as the cause.
        if (reply->error() == QNetworkReply::InsecureRedirectError ||
            !isAllowedDownload(reply->url())) {
            qCWarning(lcUpdate) << "Update refused: redirected outside the web site's origin";
            co_return false;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Both tests are needed: a transfer that breaks off midway can carry status 200 and still
        // hold only part of the file.
        if (status != 200 || reply->error() != QNetworkReply::NoError) {
            qCWarning(lcUpdate).noquote() << QStringLiteral("Download failed (%1)").arg(status);
            co_return false;
        }
        const QByteArray body = reply->readAll();
        reply.reset();
        if (const std::optional<QString> refusal = refusalOf(info, body)) {
            qCWarning(lcUpdate).noquote() << "Update refused:" << *refusal;
            co_return false;
        }

        // A folder only this user can enter, new for this download: nothing else can have put
        // or swapped a file there. It stays after the application ends, for the installer.
        QTemporaryDir folder(QDir(tempDirectory_).filePath(QStringLiteral("orvane-update-XXXXXX")));
        // The folder removes itself when it goes out of scope, so each early return below also
        // deletes whatever was written.
        if (!folder.isValid()) {
            qCWarning(lcUpdate) << "Update failed: no private folder for the installer";
            co_return false;
        }
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString path = folder.filePath(QString::fromLatin1(kInstallerFileName));
        QSaveFile file(path);
        // QSaveFile writes to a temporary name and renames on commit, so a short write leaves
        // nothing under the installer's name. Commit also closes the file before it is verified
        // and started.
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
            qCWarning(lcUpdate) << "Update failed: the installer could not be written";
            co_return false;
        }
        // Unix systems need the owner's execute permission to start the file.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (trust_.platformVerifier) {
            // Marked before the check and the start, with the address first requested rather than
            // one reached by redirect.
            trust_.platformVerifier->markDownloaded(path, url);
            if (const std::optional<QString> refusal = trust_.platformVerifier->refusal(path)) {
                qCWarning(lcUpdate).noquote() << "Update refused:" << *refusal;
                co_return false;
            }
        }
        if (!launcher_ || !launcher_->start(path)) {
            qCWarning(lcUpdate) << "Update failed: the installer did not start";
            co_return false;
        }
        // Without this the folder's destructor would delete the installer at co_return, just as it
        // starts. It comes after a successful start so that a failed one still cleans up.
        folder.setAutoRemove(false);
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
