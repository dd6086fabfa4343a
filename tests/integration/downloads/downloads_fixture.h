#pragma once

// A platform for the downloads' tests on 127.0.0.1: playlists whose tracks and covers lie in
// its media storage, and a billing account whose plan includes downloads or not. The manager
// it makes keeps its files in a temporary folder.
#include "../audio/audio_fixture.h"

#include "data/billing/billing_remote_data_source.h"
#include "data/billing/billing_repository_impl.h"
#include "data/datasources/catalog_remote_data_source.h"
#include "data/datasources/library_remote_data_source.h"
#include "data/repositories/catalog_repository_impl.h"
#include "data/repositories/library_repository_impl.h"
#include "data/utils/storage_path_resolver.h"
#include "services/api/api_client.h"
#include "services/downloads/download_manager.h"
#include "services/network/connectivity.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace orvane::test {

class DownloadsPlatform {
public:
    TestHttpServer server;
    QTemporaryDir dir;
    std::shared_ptr<ApiClient> client;
    std::shared_ptr<CatalogRepository> catalog;
    std::shared_ptr<LibraryRepository> library; // where plays are reported
    std::shared_ptr<BillingRepository> billing;
    // What GET /api/v1/billing/me says of downloads: "true", "false" or "" (not said).
    QByteArray canDownload = "true";

    DownloadsPlatform() {
        StoragePathResolver::setBaseUrl(server.url("/music-files"));
        client = std::make_shared<ApiClient>(server.baseUrl(),
                                             [] { return std::optional<QString>("token-1"); });
        catalog = std::make_shared<CatalogRepositoryImpl>(std::make_shared<CatalogRemoteDataSource>(
            client, [] { return std::optional<QString>("u1"); }));
        library = std::make_shared<LibraryRepositoryImpl>(std::make_shared<LibraryRemoteDataSource>(
            client, [] { return std::optional<QString>("u1"); }));
        billing = std::make_shared<BillingRepositoryImpl>(
            std::make_shared<BillingRemoteDataSource>(client));
        server.on("GET", "/api/v1/billing/me", [this](const RecordedRequest &) {
            QByteArray body = R"({"plan_code":"pro","credits_balance":0)";
            if (!canDownload.isEmpty())
                body += R"(,"can_download":)" + canDownload;
            return ScriptedResponse::json(body + '}');
        });
    }

    static QString audioPath(const QString &trackId) {
        return QStringLiteral("/music-files/songs/") + trackId + QStringLiteral(".wav");
    }
    static QString coverPath(const QString &trackId) {
        return QStringLiteral("/music-files/songs/") + trackId + QStringLiteral("_md.webp");
    }

    // A track record as the platform sends it, its audio and cover in the storage.
    static QByteArray trackJson(const QString &id, double seconds = 1.0) {
        return QStringLiteral(R"({"id":"%1","title":"Song %1","duration":%2,)"
                              R"("audio_url":"songs/%1.wav","image_url":"songs/%1.png",)"
                              R"("artist_name":"Nova","artist_id":"a1"})")
            .arg(id)
            .arg(int(seconds))
            .toUtf8();
    }

    // Serves the track's audio (a WAV of `seconds`, with byte ranges) and cover; answers the
    // audio's bytes. Already served tracks keep their scripts.
    QByteArray serveTrack(const QString &id, double seconds = 1.0) {
        const QByteArray wav = makeWav(seconds, 220.0 + 20 * qHash(id) % 400);
        server.on("GET", audioPath(id), ScriptedResponse::bytes(wav, "audio/wav"));
        server.on("GET", coverPath(id),
                  ScriptedResponse::bytes(QByteArray("RIFF-cover-") + id.toUtf8(), "image/webp"));
        return wav;
    }

    // GET /api/v1/playlists/<id> with these tracks (served too unless `serve` is false);
    // answers the served audio by track id.
    QHash<QString, QByteArray> servePlaylist(const QString &id, const QStringList &trackIds,
                                             double seconds = 1.0, bool serve = true) {
        QHash<QString, QByteArray> served;
        QByteArray tracks;
        for (const QString &t : trackIds) {
            if (serve)
                served.insert(t, serveTrack(t, seconds));
            tracks += (tracks.isEmpty() ? "" : ",") + trackJson(t, seconds);
        }
        server.replace("GET", QStringLiteral("/api/v1/playlists/") + id,
                       ScriptedResponse::json(QStringLiteral(R"({"id":"%1","title":"List %1",)"
                                                             R"("image_url":"playlists/%1.png",)"
                                                             R"("tracks":[)")
                                                  .arg(id)
                                                  .toUtf8() +
                                              tracks + "]}"));
        server.on("GET", QStringLiteral("/music-files/playlists/") + id + "_md.webp",
                  ScriptedResponse::bytes("cover of " + id.toUtf8(), "image/webp"));
        return served;
    }

    DownloadManager::Options options(QPointer<Connectivity> connectivity = nullptr) {
        return DownloadManager::Options{.root = dir.filePath("downloads"),
                                        .settingsFile = dir.filePath("settings.ini"),
                                        .catalog = [this] { return catalog; },
                                        .billing = [this] { return billing; },
                                        .connectivity = connectivity,
                                        .firstRetry = std::chrono::milliseconds(50),
                                        .lastRetry = std::chrono::milliseconds(400)};
    }
    std::unique_ptr<DownloadManager> manager(const QString &user = QStringLiteral("u1"),
                                             QPointer<Connectivity> connectivity = nullptr) {
        auto m = std::make_unique<DownloadManager>(options(connectivity));
        m->setUser(user);
        return m;
    }

    // Requests for media files, in order.
    QList<RecordedRequest> mediaRequests() const {
        QList<RecordedRequest> out;
        for (const RecordedRequest &r : server.requests())
            if (r.path.startsWith(QLatin1String("/music-files/")))
                out.append(r);
        return out;
    }

    // Every file below the downloads folder (relative paths).
    QStringList filesOnDisk() const {
        QStringList out;
        const QDir root(dir.filePath("downloads"));
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            out.append(root.relativeFilePath(it.next()));
        out.sort();
        return out;
    }
};

inline QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace orvane::test
