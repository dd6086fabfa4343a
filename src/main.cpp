#include "app/app_scope.h"
#include "app/bootstrap.h"
#include "app/dev_walk.h"
#include "app/routes/app_router.h"
#include "app/startup_trace.h"
#include "core/theme/app_theme.h"
#include "services/audio/audio_engine.h"
#include "services/audio/player_session.h"
#include "services/downloads/download_manager.h"
#include "services/localization/locale_controller.h"
#include "services/media/media_controls.h"
#include "services/network/cached_network_factory.h"
#include "services/network/connectivity.h"
#include "services/reports/report_outbox.h"
#include "services/system/heap_trimmer.h"
#include "services/window/tray_controller.h"
#include "services/window/window_manager.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <exception>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)

int main(int argc, char *argv[]) {
    orvane::StartupTrace::begin(argc, argv);
    orvane::HeapTrimmer::keepLargeBlocksApart();
    // QApplication rather than QGuiApplication: the tray icon's menu is a widget.
    QApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Orvane"));
    QGuiApplication::setApplicationName(QStringLiteral("Orvane"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvane AI"));

    orvane::WindowManager windowManager;
    orvane::TrayController trayController(&windowManager);
    try {
        orvane::bootstrap(windowManager, trayController);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Orvane failed to start: %s\n", e.what());
        return 1;
    }

    orvane::AppTheme::applyDark();
    orvane::AppScope scope(&windowManager, &trayController);
    // The player comes back where the last run left it.
    scope.setSessionOptions({.playerSessionFile = orvane::PlayerSession::defaultFile(),
                             .reportOutboxFile = orvane::ReportOutbox::defaultFile(),
                             .downloadsRoot = orvane::DownloadManager::defaultRoot()});
    // The system's network state is for later: its backend starts a bus connection.
    QTimer::singleShot(1000, &scope, [&scope] { scope.connectivity()->followSystemNetwork(); });
    orvane::StartupTrace::mark("scope", "AppScope built");
    orvane::CachedNetworkFactory networkFactory; // outlives the engine that uses it
    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&networkFactory);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The chosen language is installed before the first frame.
    scope.localeController()->attachEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvane/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "Orvane failed to start: the main view did not load\n");
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    orvane::StartupTrace::mark("engine", "QML engine loaded the main view");
    // libmpv and its two hundred libraries are opened now, on a worker, while the first frame
    // renders: opened earlier, they hold the dynamic loader's lock that the view's plugins
    // wait for. A player asked for before (by the view) starts it then.
    orvane::AudioEngine::shared()->start();
    // What a page left behind goes back to the system once the user settles somewhere.
    orvane::HeapTrimmer heapTrimmer;
    heapTrimmer.setCollector([&engine] { engine.collectGarbage(); });
    QObject::connect(scope.router(), &orvane::AppRouter::locationChanged, &heapTrimmer,
                     &orvane::HeapTrimmer::schedule);
    orvane::StartupTrace::watch(window, &scope);
    orvane::startDevWalk(window, &scope);
    windowManager.attach(window);
    // Media keys and the desktop's player controls; the application runs on without them.
    orvane::MediaControls::Actions mediaActions;
    mediaActions.raise = [&windowManager] {
        windowManager.show();
        windowManager.focus();
    };
    mediaActions.quit = [&trayController] {
        trayController.quit();
    };
    orvane::MediaControls mediaControls(scope.playerController(), std::move(mediaActions));
    mediaControls.publish(window);
    return app.exec();
}
