/*
 * Builds the application's long-lived objects on first request and hands them to QML and to each
 * other. The getters pull in what they need: a repository asks for the API client, which asks for
 * the session and the connectivity watcher. When the session moves to another user, the cached
 * repositories are dropped at once and a queued signal announces it. Controllers outlive that
 * change, because they hold functions that ask for the current repository instead of the
 * repository itself. Session options have to be set before the getters that read them are first
 * called.
 */
#include "app/app_scope.h"

#include "app/env.h"
#include "data/datasources/catalog_remote_data_source.h"
#include "data/datasources/library_remote_data_source.h"
#include "data/datasources/studio_remote_data_source.h"
#include "data/repositories/catalog_repository_impl.h"
#include "data/repositories/library_repository_impl.h"
#include "data/repositories/studio_repository_impl.h"
#include "data/utils/storage_path_resolver.h"
#include "services/api/api_client.h"
#include "services/audio/audio_player.h"
#include "services/audio/player_controller.h"
#include "services/auth/secure_token_store.h"
#include "services/downloads/download_manager.h"
#include "services/network/connectivity.h"
#include "services/reports/report_outbox.h"
// shell, router, update
#include "app/routes/app_router.h"
#include "services/update/installer_launcher.h"
#include "services/update/installer_verifier.h"
#include "services/update/update_check.h"
#include "services/update/update_service.h"
// creator studio
#include "presentation/ai_studio/ai_studio_controllers.h"
#include "services/files/file_chooser.h"
// library
#include "presentation/library/followed_artists_controller.h"
#include "presentation/library/library_playlists_controller.h"
#include "presentation/library/liked_tracks_controller.h"
#include "presentation/recent/recently_played_controller.h"
// billing
#include "data/billing/billing_remote_data_source.h"
#include "data/billing/billing_repository_impl.h"
#include "services/url/external_links.h"
#include "services/url/url_opener.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace orvane {

namespace {
// The scope that create() gives to QML. It does not own the object, and it is null while no scope
// is registered.
AppScope *g_instance = nullptr;
}

AppScope::AppScope(WindowManager *windowManager, TrayController *trayController, QObject *parent)
    : QueryScope(parent)
    , windowManager_(windowManager)
    , trayController_(trayController) {
    // The first scope registers itself. One constructed while another is registered works on its
    // own, but QML does not get it.
    if (!g_instance)
        g_instance = this;
    // Media URLs are made while records are read, below this scope: hand them the build's
    // storage, unless a storage was handed in already (tests use their own server).
    if (StoragePathResolver::baseUrl().isEmpty())
        StoragePathResolver::setBaseUrl(Env::storageBaseUrl());
}

AppScope::~AppScope() {
    // The scope lets go of its transport first; whatever still holds it (a repository, the
    // outbox) keeps it alive until that member goes, in reverse order of declaration.
    apiClient_.reset();
    // Only the registered scope clears the pointer, so destroying a second one leaves QML's scope
    // in place.
    if (g_instance == this)
        g_instance = nullptr;
}

// Factory for the QML singleton. It hands out the scope that C++ has already built, so both engine
// arguments go unused.
AppScope *AppScope::create(QQmlEngine *, QJSEngine *) {
    // A scope must have been constructed before QML first asks for the singleton.
    Q_ASSERT(g_instance);
    // The engine would otherwise own what a singleton factory returns and delete it when the
    // engine goes, although C++ code owns this scope.
    QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
    return g_instance;
}

QString AppScope::appVersion() const {
    return Env::appVersion();
}
QString AppScope::webBaseUrl() const {
    return Env::webBaseUrl();
}
QString AppScope::supportEmail() const {
    return Env::supportEmail();
}

// One client serves every user of this scope. It is not reset when the session changes, since it
// looks up the token for each request.
std::shared_ptr<ApiClient> AppScope::apiClient() {
    if (!apiClient_)
        apiClient_ = makeApiClient();
    return apiClient_;
}

// --- session and language ---

namespace {

// A free coroutine: its arguments live in its own frame, not in a lambda that may go first.
QCoro::Task<std::optional<QString>> refreshThrough(QPointer<AuthController> auth,
                                                   std::optional<QString> refused) {
    // A request that went out with no session at all was not refused for an old token: a
    // session that began since then is not refreshed for it, nor used for its retry.
    if (!auth || !refused)
        co_return std::nullopt;
    // The refused token goes along with the call, so the controller knows which token the server
    // turned down.
    co_return co_await auth->refreshIfPossible(std::move(refused));
}

} // namespace

// Must run before the first call to authController() or localeController(): both read the options
// once, while they are being built, and would not see a later change.
void AppScope::setSessionOptions(SessionOptions options) {
    Q_ASSERT(!authController_ && !localeController_);
    sessionOptions_ = std::move(options);
}

// An API address in the options wins if it is valid. A default-constructed QUrl is not valid, so
// leaving the field unset selects the build's own address.
QUrl AppScope::sessionApiBaseUrl() const {
    if (sessionOptions_.apiBaseUrl.isValid())
        return sessionOptions_.apiBaseUrl;
    return QUrl(Env::apiBaseUrl());
}

// Making the client also builds the auth controller and the connectivity watcher if they do not
// exist yet. The three functions passed in supply the token, refresh it, and report how each
// request ended.
std::shared_ptr<ApiClient> AppScope::makeApiClient() {
    // Each request takes the session's token when it is sent, so a refreshed token needs no
    // new client, and the pages on screen do not reload for it.
    QPointer<AuthController> session(authController());
    // Repositories share the client and can keep it alive after the scope is gone. QPointer turns
    // null when its object is deleted, so the functions below can check before using it.
    QPointer<Connectivity> network(connectivity());
    return std::make_shared<ApiClient>(
        sessionApiBaseUrl(),
        [session]() -> std::optional<QString> {
            // With the auth controller gone there is no token to give, the same answer as for a
            // session without one.
            return session ? session->state().accessToken : std::nullopt;
        },
        [session](std::optional<QString> refused) {
            return refreshThrough(session, std::move(refused));
        },
        [network](bool answered) {
            // The watcher may be deleted before the last request ends, and then there is nobody to
            // tell.
            if (!network)
                return;
            if (answered)
                network->reportAnswer();
            else
                network->reportTransportFailure();
        });
}

// --- connectivity and listening reports ---

namespace {
// Stands in for Connectivity::check() when the watcher is gone. The caller's conditional
// expression needs the same task type on both sides.
QCoro::Task<bool> alwaysReachable() {
    co_return true;
}
} // namespace

Connectivity *AppScope::connectivity() {
    if (!connectivity_) {
        QUrl probe = sessionApiBaseUrl();
        // The probe path is added to the path of the base address, not put in its place: a base
        // path of /music gives /music/api/v1/genres/.
        probe.setPath(probe.path() + QStringLiteral("/api/v1/genres/"));
        connectivity_ = std::make_unique<Connectivity>(probe);
        // An object without a parent that reaches QML from a method call can be garbage collected
        // by the engine. C++ ownership leaves its deletion to the unique_ptr, and the same call in
        // the other getters has this purpose.
        QJSEngine::setObjectOwnership(connectivity_.get(), QJSEngine::CppOwnership);
        // Pages refresh in place; what waited goes out.
        connect(connectivity_.get(), &Connectivity::reconnected, this, [this] {
            // The scope's own signal goes out before the waiting reports. The member is tested
            // instead of calling reportOutbox(), so a reconnect does not create an outbox that
            // nothing has used.
            emit reconnected();
            if (reportOutbox_)
                reportOutbox_->drain();
        });
    }
    return connectivity_.get();
}

// The outbox gets functions for the repository and the user id, so it can live through a change of
// user and still reach the current ones.
std::shared_ptr<ReportOutbox> AppScope::reportOutbox() {
    if (!reportOutbox_) {
        reportOutbox_ = std::make_shared<ReportOutbox>(
            sessionOptions_.reportOutboxFile, [this] { return libraryRepository(); },
            [this] { return userId(); });
        // Another user's reports wait for their own session; this one's may go now.
        connect(this, &QueryScope::repositoryChanged, reportOutbox_.get(), &ReportOutbox::drain);
    }
    return reportOutbox_;
}

// --- downloads ---

DownloadManager *AppScope::downloads() {
    // The manager is built once and kept across users; setUser() tells it whose downloads to show.
    if (!downloads_) {
        QString root = sessionOptions_.downloadsRoot;
        if (root.isEmpty()) {
            // With no folder configured, downloads go to a temporary one. The member keeps the
            // QTemporaryDir alive, because its destructor removes the folder and the files in it.
            downloadsTemp_ = std::make_unique<QTemporaryDir>();
            root = downloadsTemp_->path();
        }
        // The repositories are passed as functions because a session change replaces them, while
        // the connectivity watcher stays the same and is passed directly.
        downloads_ = std::make_unique<DownloadManager>(
            DownloadManager::Options{.root = root,
                                     .settingsFile = sessionOptions_.settingsFile,
                                     .catalog = [this] { return catalogRepository(); },
                                     .billing = [this] { return billingRepository(); },
                                     .connectivity = connectivity()});
        QJSEngine::setObjectOwnership(downloads_.get(), QJSEngine::CppOwnership);
        // After the session's repositories have been replaced for the new user.
        connect(
            this, &QueryScope::userIdChanged, downloads_.get(),
            [this] { downloads_->setUser(userId()); }, Qt::QueuedConnection);
        // The connection above reports only later changes, so the present user has to be set here
        // by hand.
        downloads_->setUser(userId());
        followLikesForDownloads();
    }
    return downloads_.get();
}

// Called from both downloads() and likedTracks(), which may first run in either order. The call
// that finds both objects present makes the connection, and earlier ones return without effect.
void AppScope::followLikesForDownloads() {
    if (!downloads_ || !likedTracks_ || likesFollowed_)
        return;
    // Keeps the connection single. A second one would copy the list and update the collection
    // twice for each change.
    likesFollowed_ = true;
    // Downloaded Liked Songs follow the list on screen (a like, an unlike), of this user only.
    connect(likedTracks_.get(), &LikedTracksController::stateChanged, downloads_.get(), [this] {
        // Checked first: copying a long list of likes on every change costs the interface
        // thread time when Liked Songs is not downloaded at all.
        if (downloads_->isDownloaded(DownloadKind::Liked, QString()) && likedTracks_->hasData() &&
            downloads_->userId() == userId() && likedTracks_->state().value()) {
            // After a change of user the manager still holds the former one until the queued
            // setUser() runs. Comparing the two ids skips updates in that gap, so one user's likes
            // do not land in another's downloads.
            QList<Track> tracks;
            for (const LikedTrackEntry &e : *likedTracks_->state().value())
                tracks.append(e.track);
            // A loaded list with no likes still gets here and passes an empty list, so removing
            // the last like reaches the downloads too.
            downloads_->updateCollection(DownloadKind::Liked, {}, tracks);
        }
    });
}

// The root of the session. The API client, the user id and the session signals all depend on this
// controller, and the first call to any of them builds it.
AuthController *AppScope::authController() {
    if (!authController_) {
        auto store = sessionOptions_.tokenStore;
        // A token store given in the options is used as it is; otherwise one is made on the shared
        // settings file.
        if (!store) {
            SecureTokenStore::Options options;
            options.settingsFile = sessionOptions_.settingsFile;
            store = std::make_shared<SecureTokenStore>(options);
        }
        authController_ = std::make_unique<AuthController>(store, sessionApiBaseUrl());
        QJSEngine::setObjectOwnership(authController_.get(), QJSEngine::CppOwnership);
        // Restoring may already have finished (a store that answers at once).
        lastAuthStatus_ = authController_->isAuthenticated();
        // These copies are what onAuthStateChanged() compares against. Taking them before
        // connecting makes the state at start the baseline, so a session already restored by now
        // does not count as a change.
        lastUserId_ = authController_->state().userId;
        lastUserEmail_ = authController_->state().userEmail;
        connect(authController_.get(), &AuthController::stateChanged, this,
                &AppScope::onAuthStateChanged);
    }
    return authController_.get();
}

// Compares the new state with the last one seen and signals only the differences. Signing in from
// a signed-out state sends userIdChanged, authStatusChanged and one sessionChanged, in that order;
// a new access token alone sends nothing.
void AppScope::onAuthStateChanged() {
    const AuthStateData &state = authController_->state();
    // A refreshed access token changes nothing here: only another user, or signing in or out,
    // makes the session's data different.
    bool sessionChange = false;
    if (state.userId != lastUserId_) {
        // Stored before the signal goes out, so a slot that leads back into this method finds no
        // difference and does not signal again.
        lastUserId_ = state.userId;
        sessionChange = true;
        emit userIdChanged();
    }
    // A changed email has no signal of its own here, but it still counts as a session change and
    // so replaces the repositories.
    if (state.userEmail != lastUserEmail_) {
        lastUserEmail_ = state.userEmail;
        sessionChange = true;
    }
    if (state.isAuthenticated() != lastAuthStatus_) {
        lastAuthStatus_ = state.isAuthenticated();
        sessionChange = true;
        emit authStatusChanged();
    }
    // Sent last, and its slots drop the repositories. A slot connected directly to userIdChanged
    // therefore runs while the former user's repositories are still cached, which is why the
    // downloads use a queued connection.
    if (sessionChange)
        emit sessionChanged();
}

bool AppScope::authStatus() {
    return authController()->isAuthenticated();
}

// An empty string means that nobody is signed in; fixedUserId() and the player's history check
// rely on that.
QString AppScope::userId() {
    return authController()->userId();
}

// --- catalogue data ---

void AppScope::wireCatalog() {
    // The catalogue, library and studio getters all call this. Without the guard every call would
    // add a connection, and one session change would run replaceCatalog() many times.
    if (catalogWired_)
        return;
    catalogWired_ = true;
    connect(this, &AppScope::sessionChanged, this, &AppScope::replaceCatalog);
}

std::function<std::optional<QString>()> AppScope::fixedUserId() {
    // The user id is fixed for a data source's life: a new user gets a new instance.
    const QString user = userId();
    // The empty string becomes nullopt, so a data source can tell a signed-out session from a user
    // id.
    const std::optional<QString> fixed =
        user.isEmpty() ? std::nullopt : std::optional<QString>(user);
    // The function holds the id itself and does not ask the scope again. A data source still in
    // use after a change of user keeps answering with the user it was made for.
    return [fixed] {
        return fixed;
    };
}

// Wiring comes first, so that by the time a data source is cached, a session change is sure to
// drop it.
std::shared_ptr<CatalogRemoteDataSource> AppScope::catalogDataSource() {
    wireCatalog();
    if (!catalogDataSource_)
        catalogDataSource_ = std::make_shared<CatalogRemoteDataSource>(apiClient(), fixedUserId());
    return catalogDataSource_;
}

std::shared_ptr<CatalogRepository> AppScope::catalogRepository() {
    auto dataSource = catalogDataSource();
    // The data source and the repository are always reset together, so a cached repository does
    // not sit on a former user's data source.
    if (!catalogRepository_)
        catalogRepository_ = std::make_shared<CatalogRepositoryImpl>(dataSource);
    return catalogRepository_;
}

// The data source is held by the repository alone, so resetting the repository is enough to let
// both go.
std::shared_ptr<LibraryRepository> AppScope::libraryRepository() {
    wireCatalog();
    if (!libraryRepository_)
        libraryRepository_ = std::make_shared<LibraryRepositoryImpl>(
            std::make_shared<LibraryRemoteDataSource>(apiClient(), fixedUserId()));
    return libraryRepository_;
}

// Unlike the other two, the studio data source is given no user id, only the client. It is still
// replaced with them when the session changes.
std::shared_ptr<StudioRepository> AppScope::studioRepository() {
    wireCatalog();
    if (!studioRepository_)
        studioRepository_ = std::make_shared<StudioRepositoryImpl>(
            std::make_shared<StudioRemoteDataSource>(apiClient()));
    return studioRepository_;
}

void AppScope::replaceCatalog() {
    // Built again on next use. A sign-in changes several fields at once: one notification
    // covers them.
    catalogDataSource_.reset();
    // A reset gives up only the scope's share. Code that still holds the old repository can finish
    // with it, while the next getter call builds a new one.
    catalogRepository_.reset();
    libraryRepository_.reset();
    studioRepository_.reset();
    // Two session changes before the event loop runs again, such as a sign-out followed at once by
    // a sign-in, reset the members twice but queue one notification.
    if (catalogChangePending_)
        return;
    catalogChangePending_ = true;
    // Queued so that listeners run after the auth handler has finished and find the session's
    // fields settled. Qt drops the call if the scope is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so a session change caused by one of its slots queues a
            // notification of its own.
            catalogChangePending_ = false;
            emit repositoryChanged();
        },
        Qt::QueuedConnection);
}

// --- playback ---

PlayerController *AppScope::playerController() {
    // Can return null. Once the audio engine has failed to start, the flag stops further attempts
    // and later calls return null as well, so callers must check.
    if (!playerController_ && !playerControllerFailed_) {
        try {
            // Plays go to whichever repository is current; history needs a signed-in user.
            // A downloaded track plays from its file, online too.
            auto audio = std::make_unique<AudioPlayer>();
            // The player needs the download folder and a way to find a track's file in it. Asking
            // for them builds the download manager if it is not there yet.
            audio->setLocalCopies(downloads()->root(), [files = QPointer<DownloadManager>(
                                                            downloads())](const QString &trackId) {
                // No file is reported when the manager is gone, just as for a track without a
                // local copy.
                return files ? files->localAudioFile(trackId) : std::nullopt;
            });
            // The repository and the signed-in check are looked up when the player calls these
            // functions, so one player serves successive users.
            playerController_ = std::make_unique<PlayerController>(
                std::move(audio), [this] { return libraryRepository(); },
                [this] { return !userId().isEmpty(); },
                PlayerOptions{.sessionFile = sessionOptions_.playerSessionFile,
                              .reporter = reportOutbox(),
                              .reachable = [network = QPointer<Connectivity>(connectivity())] {
                                  // If the watcher has been deleted, the server is taken to be
                                  // reachable, so playback is not held back for lack of an answer.
                                  return network ? network->check() : alwaysReachable();
                              }});
            connect(connectivity(), &Connectivity::reconnected, playerController_.get(),
                    &PlayerController::resumeAfterReconnect);
            QJSEngine::setObjectOwnership(playerController_.get(), QJSEngine::CppOwnership);
        } catch (const std::exception &e) {
            // An exception from the steps above leaves the pointer empty. The application goes on
            // without a player.
            playerControllerFailed_ = true;
            qCCritical(lcPlayer) << "Player: the audio engine did not start:" << e.what();
        }
    }
    return playerController_.get();
}

LocaleController *AppScope::localeController() {
    if (!localeController_) {
        LocaleController::Options options;
        // The same settings file is also given to the default token store and to the download
        // manager.
        options.settingsFile = sessionOptions_.settingsFile;
        // Set only when the options name a locale; otherwise the default in the controller's own
        // options stays.
        if (sessionOptions_.systemLocale)
            options.systemLocale = *sessionOptions_.systemLocale;
        localeController_ = std::make_unique<LocaleController>(options);
        QJSEngine::setObjectOwnership(localeController_.get(), QJSEngine::CppOwnership);
    }
    return localeController_.get();
}

// --- shell, router, update ---

AppRouter *AppScope::router() {
    if (!router_)
        router_ = new AppRouter(this);
    return router_;
}

// Takes effect only before the first updateCheck() call, because the check is handed its service
// when it is built.
void AppScope::setUpdateService(std::shared_ptr<UpdateService> service) {
    updateService_ = std::move(service);
}

UpdateCheck *AppScope::updateCheck() {
    if (!updateCheck_) {
        // A service handed in through setUpdateService() is kept. Otherwise one is made from the
        // build's own settings: site address, version, public key and publisher.
        if (!updateService_) {
            updateService_ = std::make_shared<UpdateService>(
                QUrl(Env::webBaseUrl()), Env::appVersion(),
                std::make_shared<ProcessInstallerLauncher>(),
                UpdateTrust{Env::updatePublicKey(),
                            platformInstallerVerifier(Env::updatePublisher())});
        }
        updateCheck_ = new UpdateCheck(updateService_, this);
    }
    return updateCheck_;
}

// --- library ---

namespace {

// Puts a new controller into its member and keeps the QML engine from deleting it. T has to derive
// from QObject, and whatever the slot held before is destroyed, so the getters check that it is
// empty first.
template <typename T>
T *ownedByScope(std::unique_ptr<T> &slot, std::unique_ptr<T> made) {
    slot = std::move(made);
    QJSEngine::setObjectOwnership(slot.get(), QJSEngine::CppOwnership);
    return slot.get();
}

} // namespace

// The controller gets the session in its constructor, where the other library controllers are
// attached with followSession() afterwards.
LikedTracksController *AppScope::likedTracks() {
    if (!likedTracks_) {
        ownedByScope(likedTracks_, std::make_unique<LikedTracksController>(
                                       [this] { return catalogRepository(); },
                                       [this] { return libraryRepository(); }, authController()));
        // Has to come after the member is filled: followLikesForDownloads() returns early while
        // likedTracks_ is null, and the likes would stay unconnected if the downloads already
        // existed.
        followLikesForDownloads();
    }
    return likedTracks_.get();
}

FollowedArtistsController *AppScope::followedArtists() {
    if (!followedArtists_) {
        ownedByScope(followedArtists_, std::make_unique<FollowedArtistsController>(
                                           [this] { return catalogRepository(); },
                                           [this] { return libraryRepository(); }));
        // Done once, when the controller is built. It is kept across sign-ins, so following the
        // session is how it learns of another user.
        followedArtists_->followSession(authController());
    }
    return followedArtists_.get();
}

LibraryPlaylistsController *AppScope::libraryPlaylists() {
    if (!libraryPlaylists_) {
        ownedByScope(libraryPlaylists_, std::make_unique<LibraryPlaylistsController>(
                                            [this] { return catalogRepository(); },
                                            [this] { return libraryRepository(); }));
        libraryPlaylists_->followSession(authController());
    }
    return libraryPlaylists_.get();
}

// Needs only the catalogue repository, unlike the other library controllers, which also take the
// library one.
RecentlyPlayedController *AppScope::recentlyPlayed() {
    if (!recentlyPlayed_) {
        ownedByScope(recentlyPlayed_, std::make_unique<RecentlyPlayedController>(
                                          [this] { return catalogRepository(); }));
        recentlyPlayed_->followSession(authController());
    }
    return recentlyPlayed_.get();
}

// --- end library ---

// --- creator studio ---

template <typename C>
C *AppScope::studioController(std::unique_ptr<C> &slot) {
    // Shared by the studio getters below, with the controller type taken from the slot. A type
    // used here needs a constructor that accepts a repository getter and a function to invalidate
    // a query by key. The template is defined in this source file, so it can be instantiated only
    // here.
    if (!slot) {
        // Each call reads the current repository; a success reloads the named list queries.
        slot = std::make_unique<C>([this] { return studioRepository(); },
                                   [this](const QString &key) { invalidate(key); });
        QJSEngine::setObjectOwnership(slot.get(), QJSEngine::CppOwnership);
    }
    return slot.get();
}

AiArtistCreateController *AppScope::aiArtistCreateController() {
    return studioController(aiArtistCreateController_);
}
BandCreateController *AppScope::bandCreateController() {
    return studioController(bandCreateController_);
}
TrackReleaseController *AppScope::trackReleaseController() {
    return studioController(trackReleaseController_);
}
AlbumReleaseController *AppScope::albumReleaseController() {
    return studioController(albumReleaseController_);
}
TrackResubmitController *AppScope::trackResubmitController() {
    return studioController(trackResubmitController_);
}
PendingEditController *AppScope::pendingEditController() {
    return studioController(pendingEditController_);
}

FileChooser *AppScope::fileChooser() {
    if (!fileChooser_) {
        // The chooser starts with the dialog picker, which setFilePicker() can swap for another.
        fileChooser_ = std::make_unique<FileChooser>(std::make_shared<DialogFilePicker>());
        QJSEngine::setObjectOwnership(fileChooser_.get(), QJSEngine::CppOwnership);
    }
    return fileChooser_.get();
}

// Goes through the getter, so it works before or after first use. The chooser object stays the
// same and pages that hold it need no new pointer.
void AppScope::setFilePicker(std::shared_ptr<FilePicker> picker) {
    fileChooser()->setPicker(std::move(picker));
}

// --- end creator studio ---

// --- billing ---

std::shared_ptr<BillingRemoteDataSource> AppScope::billingDataSource() {
    // Billing has its own connection, made on first use, so a scope that never touches billing
    // does no work for it when the session changes.
    if (!billingWired_) {
        billingWired_ = true;
        connect(this, &AppScope::sessionChanged, this, &AppScope::replaceBilling);
    }
    if (!billingDataSource_)
        billingDataSource_ = std::make_shared<BillingRemoteDataSource>(apiClient());
    return billingDataSource_;
}

// The repository reports each account it reads to the downloads. Its callback keeps the user id
// from the time it was built, so an answer that arrives after a change of user is applied to the
// user it belongs to.
std::shared_ptr<BillingRepository> AppScope::billingRepository() {
    auto dataSource = billingDataSource();
    if (!billingRepository_) {
        // Whenever the account is read, the downloads learn whether the plan still has them.
        billingRepository_ = std::make_shared<BillingRepositoryImpl>(
            dataSource,
            [scope = QPointer<AppScope>(this), user = userId()](const BillingAccount &account) {
                // The repository can be held elsewhere after the scope is gone, hence the check.
                // The manager is fetched only when an account arrives, so building the repository
                // does not build the downloads.
                if (scope)
                    scope->downloads()->applyPlan(user, account.canDownload);
            });
    }
    return billingRepository_;
}

void AppScope::replaceBilling() {
    // Built again on next use.
    billingDataSource_.reset();
    billingRepository_.reset();
    // The same scheme as in replaceCatalog(), with its own flag and signal, so the two
    // notifications do not hold each other back.
    if (billingChangePending_)
        return;
    billingChangePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so a further change during the signal is announced too.
            billingChangePending_ = false;
            emit billingRepositoryChanged();
        },
        Qt::QueuedConnection);
}

// Pairs an opener for the desktop with a policy made from the build's web address, trusted hosts
// and support address. Both parts can be replaced later without replacing the object.
ExternalLinks *AppScope::externalLinks() {
    if (!externalLinks_) {
        externalLinks_ = std::make_unique<ExternalLinks>(
            std::make_shared<DesktopUrlOpener>(),
            LinkPolicy(QUrl(Env::webBaseUrl()), Env::trustedWebHosts(), Env::supportEmail()));
        QJSEngine::setObjectOwnership(externalLinks_.get(), QJSEngine::CppOwnership);
    }
    return externalLinks_.get();
}

// Builds the links object if needed and then swaps its opener, leaving the policy as it was.
void AppScope::setUrlOpener(std::shared_ptr<UrlOpener> opener) {
    externalLinks()->setOpener(std::move(opener));
}

// The new policy takes the place of the one made from the build's settings; the opener stays.
void AppScope::setLinkPolicy(LinkPolicy policy) {
    externalLinks()->setPolicy(std::move(policy));
}

// --- end billing ---

} // namespace orvane
