#include "app/app_scope.h"

#include "app/env.h"
#include "services/api/api_client.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace orvane {

namespace {
AppScope *g_instance = nullptr;
}

AppScope::AppScope(WindowManager *windowManager, TrayController *trayController, QObject *parent)
    : QObject(parent)
    , windowManager_(windowManager)
    , trayController_(trayController)
{
    if (!g_instance)
        g_instance = this;
}

AppScope::~AppScope()
{
    // Members go in reverse order of declaration; drop the transport last of all.
    apiClient_.reset();
    if (g_instance == this)
        g_instance = nullptr;
}

AppScope *AppScope::instance() { return g_instance; }

AppScope *AppScope::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT(g_instance);
    QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
    return g_instance;
}

QString AppScope::appVersion() const { return Env::appVersion(); }
QString AppScope::webBaseUrl() const { return Env::webBaseUrl(); }
QString AppScope::supportEmail() const { return Env::supportEmail(); }

std::shared_ptr<ApiClient> AppScope::apiClient()
{
    if (!apiClient_)
        apiClient_ = std::make_shared<ApiClient>(QUrl(Env::apiBaseUrl()));
    return apiClient_;
}

void AppScope::invalidate(const QString &key) { emit invalidated(key); }

} // namespace orvane
