#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("app/routes/app_router.h")
Q_MOC_INCLUDE("services/audio/player_controller.h")
Q_MOC_INCLUDE("services/update/update_check.h")

#include "services/auth/auth_controller.h"
#include "services/auth/token_store.h"
#include "services/localization/locale_controller.h"

class QQmlEngine;
class QJSEngine;

namespace orvane {

class ApiClient;
class AppRouter;
class CatalogRemoteDataSource;
class CatalogRepository;
class PlayerController;
class UpdateCheck;
class UpdateService;
class WindowManager;
class TrayController;

// The provider scope: owns every long-lived object of the application, creates each on first
// use and tears them down in reverse order. One instance per run (tests make their own).
class AppScope : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString webBaseUrl READ webBaseUrl CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)

public:
    explicit AppScope(WindowManager *windowManager = nullptr,
                      TrayController *trayController = nullptr, QObject *parent = nullptr);
    ~AppScope() override;

    static AppScope *instance();
    // QML's singleton factory: answers the application's instance.
    static AppScope *create(QQmlEngine *, QJSEngine *);

    QString appVersion() const;
    QString webBaseUrl() const;
    QString supportEmail() const;

    WindowManager *windowManager() const { return windowManager_; }
    TrayController *trayController() const { return trayController_; }

    // The shared transport; replaced (not mutated) when the access token changes.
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
    };
    void setSessionOptions(SessionOptions options);

    // Created on first use, kept for the scope's life.
    AuthController *authController();
    LocaleController *localeController();
    bool authStatus();
    // The session's user id (empty when signed out); userIdChanged() fires when it changes.
    QString userId();

    Q_SIGNAL void authStatusChanged();
    Q_SIGNAL void userIdChanged();

    // --- catalogue data ---
    // The data source and repository of the current session. Both are replaced, dropping the
    // data source's caches, when the transport or the user id changes; repositoryChanged()
    // then fires once so live queries reload. Callers keep the old objects alive (shared_ptr)
    // until their call ends.
    std::shared_ptr<CatalogRemoteDataSource> catalogDataSource();
    std::shared_ptr<CatalogRepository> catalogRepository();

    // --- playback ---
    Q_PROPERTY(orvane::PlayerController *playerController READ playerController CONSTANT)
    // The one player of the application: created on first use, kept for the scope's life;
    // null only when the audio engine cannot start.
    PlayerController *playerController();

    // --- shell, router, update ---
    Q_PROPERTY(orvane::AppRouter *router READ router CONSTANT)
    Q_PROPERTY(orvane::UpdateCheck *updateCheck READ updateCheck CONSTANT)
    // The one router of the application (created on first use).
    AppRouter *router();
    // The once-per-run update check; its service is replaced in tests.
    UpdateCheck *updateCheck();
    void setUpdateService(std::shared_ptr<UpdateService> service);

    // Live queries of this key reload.
    Q_INVOKABLE void invalidate(const QString &key);

signals:
    void apiClientChanged();
    // The catalogue repository was replaced: every live query reloads.
    void repositoryChanged();
    void invalidated(const QString &key);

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
    std::optional<QString> apiClientToken_; // the token the shared ApiClient was built with
    std::optional<QString> lastUserId_;
    bool lastAuthStatus_ = false;

    // --- catalogue data (members) ---
    void replaceCatalog();
    std::shared_ptr<CatalogRemoteDataSource> catalogDataSource_;
    std::shared_ptr<CatalogRepository> catalogRepository_;
    bool catalogWired_ = false;
    bool catalogChangePending_ = false;

    // --- playback (members) ---
    std::unique_ptr<PlayerController> playerController_;
    bool playerControllerFailed_ = false;

    // --- shell, router, update (members) ---
    AppRouter *router_ = nullptr;
    UpdateCheck *updateCheck_ = nullptr;
    std::shared_ptr<UpdateService> updateService_;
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
