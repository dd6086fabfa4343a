#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class ApiClient;
class WindowManager;
class TrayController;

// The provider scope: owns every long-lived object of the application, creates each on first
// use and tears them down in reverse order. One instance per run (tests make their own).
class AppScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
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

    // --- catalogue data ---

    // --- playback ---

    // --- shell, router, update ---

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

    // --- catalogue data (members) ---

    // --- playback (members) ---

    // --- shell, router, update (members) ---
};

} // namespace orvane
