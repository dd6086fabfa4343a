#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

Q_MOC_INCLUDE("app/routes/app_router.h")
Q_MOC_INCLUDE("services/audio/player_controller.h")
Q_MOC_INCLUDE("services/downloads/download_manager.h")
Q_MOC_INCLUDE("services/files/file_chooser.h")
Q_MOC_INCLUDE("services/url/external_links.h")
Q_MOC_INCLUDE("services/update/update_check.h")
Q_MOC_INCLUDE("presentation/ai_studio/ai_studio_controllers.h") // creator studio
// library
Q_MOC_INCLUDE("presentation/library/liked_tracks_controller.h")
Q_MOC_INCLUDE("presentation/library/followed_artists_controller.h")
Q_MOC_INCLUDE("presentation/library/library_playlists_controller.h")
Q_MOC_INCLUDE("presentation/recent/recently_played_controller.h")

#include "core/async/query_scope.h"
#include "services/auth/auth_controller.h"
#include "services/auth/token_store.h"
#include "services/localization/locale_controller.h"
#include "services/network/connectivity.h"
#include "services/url/link_policy.h"

class QQmlEngine;
class QJSEngine;
class QTemporaryDir;

namespace orvane {

class ApiClient;
class AppRouter;
class BillingRepository;
class CatalogRemoteDataSource;
class CatalogRepository;
class DownloadManager;
class LibraryRepository;
class StudioRepository;
class PlayerController;
class UpdateCheck;
class UpdateService;
class WindowManager;
class TrayController;
// creator studio
class FileChooser;
class FilePicker;
class StudioController;
class AiArtistCreateController;
class BandCreateController;
class TrackReleaseController;
class AlbumReleaseController;
class TrackResubmitController;
class PendingEditController;
// library
class LikedTracksController;
class FollowedArtistsController;
class LibraryPlaylistsController;
class RecentlyPlayedController;
// billing
class BillingRemoteDataSource;
class UrlOpener;
class ExternalLinks;
class ReportOutbox;

// The provider scope: owns every long-lived object of the application, creates each on first
// use and tears them down in reverse order. One instance per run (tests make their own). QML
// reaches it as the singleton "AppScope"; the screens hand it (as the QueryScope) and the
// objects it owns to the objects they create, which read no global themselves.
class AppScope : public QueryScope {
    Q_OBJECT
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString webBaseUrl READ webBaseUrl CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)

public:
    explicit AppScope(WindowManager *windowManager = nullptr,
                      TrayController *trayController = nullptr, QObject *parent = nullptr);
    ~AppScope() override;

    // QML's singleton factory: answers the application's instance (the first one made). No
    // other code reads it: what QML creates gets its dependencies as properties.
    static AppScope *create(QQmlEngine *, QJSEngine *);

    QString appVersion() const;
    QString webBaseUrl() const;
    QString supportEmail() const;

    WindowManager *windowManager() const { return windowManager_; }
    TrayController *trayController() const { return trayController_; }

    // The shared transport, built once; each request takes the session's current token.
    std::shared_ptr<ApiClient> apiClient();

    // --- session and language ---
    Q_PROPERTY(orvane::AuthController *authController READ authController CONSTANT)
    Q_PROPERTY(orvane::LocaleController *localeController READ localeController CONSTANT)
    // The signed-in flag views watch (a non-empty access token).
    Q_PROPERTY(bool authStatus READ authStatus NOTIFY authStatusChanged)

    // Set before the session is first used: tests inject a token store, the API base URL,
    // a settings file and the system locale. Unset fields keep the application's defaults.
    struct SessionOptions {
        std::shared_ptr<TokenStore> tokenStore; // default: credential store + settings
        QUrl apiBaseUrl;                        // default: Env::apiBaseUrl()
        QString settingsFile;                   // default: the application's settings
        std::optional<QLocale> systemLocale;    // default: QLocale::system()
        // Where the player keeps its queue between runs; default: none (the application
        // passes PlayerSession::defaultFile()).
        QString playerSessionFile;
        // Where listening reports wait for the platform; default: memory only (the
        // application passes ReportOutbox::defaultFile()).
        QString reportOutboxFile;
        // Where downloads are kept; default: a temporary folder removed with the scope (the
        // application passes DownloadManager::defaultRoot()).
        QString downloadsRoot;
    };
    void setSessionOptions(SessionOptions options);

    // Created on first use, kept for the scope's life.
    AuthController *authController();
    LocaleController *localeController();
    bool authStatus();
    // The session's user id (empty when signed out); userIdChanged() fires when it changes.
    QString userId() override;

    Q_SIGNAL void authStatusChanged();

    // --- connectivity and listening reports ---
    Q_PROPERTY(orvane::Connectivity *connectivity READ connectivity CONSTANT)
    // Whether the platform answers: fed by every API call and, when offline, by a light probe.
    // Going back online refreshes the live queries and sends the reports that waited.
    Connectivity *connectivity();
    // Plays and history entries kept until the platform accepts them.
    std::shared_ptr<ReportOutbox> reportOutbox();

    // --- downloads ---
    Q_PROPERTY(orvane::DownloadManager *downloads READ downloads CONSTANT)
    // The listener's offline music: follows the session's user, the plan (whenever billing is
    // read) and the connection; the player plays its complete files. Created on first use.
    DownloadManager *downloads();

    // --- catalogue data ---
    // The data sources and repositories of the current session: the reads (with the caches),
    // the library's changes and the creator studio's calls. All are replaced, dropping the
    // caches, on sessionChanged(); repositoryChanged() then fires once so live queries reload.
    // Callers keep the old objects alive (shared_ptr) until their call ends.
    std::shared_ptr<CatalogRemoteDataSource> catalogDataSource();
    std::shared_ptr<CatalogRepository> catalogRepository() override;
    std::shared_ptr<LibraryRepository> libraryRepository() override;
    std::shared_ptr<StudioRepository> studioRepository() override;

    // --- playback ---
    Q_PROPERTY(orvane::PlayerController *playerController READ playerController CONSTANT)
    // The one player of the application: created on first use, kept for the scope's life;
    // null only when it cannot be created (an engine that fails to load makes plays fail).
    PlayerController *playerController();

    // --- shell, router, update ---
    Q_PROPERTY(orvane::AppRouter *router READ router CONSTANT)
    Q_PROPERTY(orvane::UpdateCheck *updateCheck READ updateCheck CONSTANT)
    // The one router of the application (created on first use).
    AppRouter *router();
    // The once-per-run update check; its service is replaced in tests.
    UpdateCheck *updateCheck();
    void setUpdateService(std::shared_ptr<UpdateService> service);

    // --- creator studio ---
    Q_PROPERTY(orvane::AiArtistCreateController *aiArtistCreateController READ
                   aiArtistCreateController CONSTANT)
    Q_PROPERTY(
        orvane::BandCreateController *bandCreateController READ bandCreateController CONSTANT)
    Q_PROPERTY(
        orvane::TrackReleaseController *trackReleaseController READ trackReleaseController CONSTANT)
    Q_PROPERTY(
        orvane::AlbumReleaseController *albumReleaseController READ albumReleaseController CONSTANT)
    Q_PROPERTY(orvane::TrackResubmitController *trackResubmitController READ trackResubmitController
                   CONSTANT)
    Q_PROPERTY(
        orvane::PendingEditController *pendingEditController READ pendingEditController CONSTANT)
    // The six submission controllers: created on first use, kept (with their last state) for
    // the scope's life.
    AiArtistCreateController *aiArtistCreateController();
    BandCreateController *bandCreateController();
    TrackReleaseController *trackReleaseController();
    AlbumReleaseController *albumReleaseController();
    TrackResubmitController *trackResubmitController();
    PendingEditController *pendingEditController();
    // The file chooser of the studio's forms; tests hand in a picker that answers their own
    // paths.
    Q_PROPERTY(orvane::FileChooser *fileChooser READ fileChooser CONSTANT)
    FileChooser *fileChooser();
    void setFilePicker(std::shared_ptr<FilePicker> picker);
    // --- end creator studio ---

    // --- library ---
    // The personal library state every row, card and page watches, and the listening history.
    // Created on first use, kept for the scope's life; each reads the current repository at
    // the moment of each call.
    Q_PROPERTY(orvane::LikedTracksController *likedTracks READ likedTracks CONSTANT)
    Q_PROPERTY(orvane::FollowedArtistsController *followedArtists READ followedArtists CONSTANT)
    Q_PROPERTY(orvane::LibraryPlaylistsController *libraryPlaylists READ libraryPlaylists CONSTANT)
    Q_PROPERTY(orvane::RecentlyPlayedController *recentlyPlayed READ recentlyPlayed CONSTANT)
    LikedTracksController *likedTracks();
    FollowedArtistsController *followedArtists();
    LibraryPlaylistsController *libraryPlaylists();
    RecentlyPlayedController *recentlyPlayed();
    // --- end library ---

    // --- billing ---
    // The billing data source and repository of the current session: replaced on
    // sessionChanged(), after which billingRepositoryChanged() fires once so live billing
    // queries reload.
    std::shared_ptr<BillingRemoteDataSource> billingDataSource();
    std::shared_ptr<BillingRepository> billingRepository() override;
    // Every page or mail link leaves through this: the link policy, then the desktop's
    // handlers.
    Q_PROPERTY(orvane::ExternalLinks *externalLinks READ externalLinks CONSTANT)
    ExternalLinks *externalLinks();
    // The opener of pages and mail links: the desktop's handlers unless a test hands in its own.
    void setUrlOpener(std::shared_ptr<UrlOpener> opener);
    // Which addresses may be opened: the build's web site, trusted hosts and support address
    // unless a test names others.
    void setLinkPolicy(LinkPolicy policy);
    // --- end billing ---

signals:
    // Another user signed in, or the user signed in or out (not a refreshed token).
    void sessionChanged();

private:
    WindowManager *windowManager_; // owned by main, outlive the scope
    TrayController *trayController_;
    std::shared_ptr<ApiClient> apiClient_;

    // --- session and language (members) ---
    void onAuthStateChanged();
    QUrl sessionApiBaseUrl() const;
    std::shared_ptr<ApiClient> makeApiClient();

    SessionOptions sessionOptions_;
    std::unique_ptr<LocaleController> localeController_;
    std::unique_ptr<AuthController> authController_;
    std::optional<QString> lastUserId_;
    std::optional<QString> lastUserEmail_;
    bool lastAuthStatus_ = false;

    // --- connectivity and listening reports (members) ---
    std::unique_ptr<Connectivity> connectivity_;
    std::shared_ptr<ReportOutbox> reportOutbox_;

    // --- downloads (members; before the player, which asks them for files) ---
    void followLikesForDownloads();
    std::unique_ptr<QTemporaryDir> downloadsTemp_;
    std::unique_ptr<DownloadManager> downloads_;
    bool likesFollowed_ = false;

    // --- catalogue data (members) ---
    void wireCatalog();
    void replaceCatalog();
    // The session's user id as the data sources read it, fixed when they are made.
    std::function<std::optional<QString>()> fixedUserId();
    std::shared_ptr<CatalogRemoteDataSource> catalogDataSource_;
    std::shared_ptr<CatalogRepository> catalogRepository_;
    std::shared_ptr<LibraryRepository> libraryRepository_;
    std::shared_ptr<StudioRepository> studioRepository_;
    bool catalogWired_ = false;
    bool catalogChangePending_ = false;

    // --- playback (members) ---
    std::unique_ptr<PlayerController> playerController_;
    bool playerControllerFailed_ = false;

    // --- shell, router, update (members) ---
    AppRouter *router_ = nullptr;
    UpdateCheck *updateCheck_ = nullptr;
    std::shared_ptr<UpdateService> updateService_;

    // --- creator studio (members) ---
    template <typename C>
    C *studioController(std::unique_ptr<C> &slot);
    std::unique_ptr<FileChooser> fileChooser_;
    std::unique_ptr<AiArtistCreateController> aiArtistCreateController_;
    std::unique_ptr<BandCreateController> bandCreateController_;
    std::unique_ptr<TrackReleaseController> trackReleaseController_;
    std::unique_ptr<AlbumReleaseController> albumReleaseController_;
    std::unique_ptr<TrackResubmitController> trackResubmitController_;
    std::unique_ptr<PendingEditController> pendingEditController_;
    // --- end creator studio (members) ---

    // --- library (members; declared last so they go before the session) ---
    std::unique_ptr<LikedTracksController> likedTracks_;
    std::unique_ptr<FollowedArtistsController> followedArtists_;
    std::unique_ptr<LibraryPlaylistsController> libraryPlaylists_;
    std::unique_ptr<RecentlyPlayedController> recentlyPlayed_;
    // --- end library (members) ---

    // --- billing (members) ---
    void replaceBilling();
    std::shared_ptr<BillingRemoteDataSource> billingDataSource_;
    std::shared_ptr<BillingRepository> billingRepository_;
    std::unique_ptr<ExternalLinks> externalLinks_;
    bool billingWired_ = false;
    bool billingChangePending_ = false;
    // --- end billing (members) ---
};

// The QML singleton "AppScope". Qt 6.4 builds a default-constructible singleton with its own
// constructor and never calls create(), which would give QML a second, empty scope; through
// this foreign wrapper QML gets the application's instance.
struct AppScopeForeign {
    Q_GADGET
    QML_FOREIGN(orvane::AppScope)
    QML_NAMED_ELEMENT(AppScope)
    QML_SINGLETON

public:
    static AppScope *create(QQmlEngine *engine, QJSEngine *js) {
        return AppScope::create(engine, js);
    }
};

} // namespace orvane
