// The root view as it opens: title, minimum size and the dark surface, without a QML warning.
#include "app/app_scope.h"
#include "app/bootstrap.h"
#include "core/theme/app_theme.h"
#include "fixtures/qml_harness.h"
#include "services/window/tray_controller.h"
#include "services/window/window_manager.h"

#include <QQuickWindow>
#include <QTest>

using namespace orvane;

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void opensTitledWithMinimumSize() {
        WindowManager windowManager;
        TrayController tray(&windowManager);
        bootstrap(windowManager, tray);
        AppScope scope(&windowManager, &tray);

        test::QmlHarness qml;
        QQuickWindow *window = qml.loadMain();
        QVERIFY(window);
        windowManager.attach(window);
        QCOMPARE(window->title(), QString("Orvane AI"));
        QCOMPARE(window->minimumSize(), QSize(900, 640));
        QCOMPARE(window->color(), QColor::fromRgba(AppTheme::kSurface));

        QTRY_VERIFY(window->isExposed());
        // A smaller size than the minimum is not taken: the window keeps 900 x 640 at least.
        window->resize(500, 300);
        QTRY_COMPARE(window->size(), QSize(900, 640));
        // Only one side too small: that side alone is put back.
        window->resize(1100, 500);
        QTRY_COMPARE(window->size(), QSize(1100, 640));
        // And it stays so once what the resize set off has been handled.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), QSize(1100, 640));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
