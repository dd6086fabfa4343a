// The start-up trace in the real root view against the stand-in platform: switched on, the
// first frame, the splash page's hand-over, the first frame of the home page with trending data
// and the stored session's restore each give one line, in that order and after main; switched
// off, nothing is written.
#include "app/app_scope.h"
#include "app/routes/app_router.h"
#include "app/startup_trace.h"
#include "data/utils/storage_path_resolver.h"
#include "fixtures/qml_harness.h"
#include "platform_process.h"
#include "services/auth/memory_token_store.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

struct Line {
    QString point;
    double ms = 0;
    QString what;
};
QList<Line> g_lines;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (context.category && QLatin1String(context.category) == QLatin1String("orvane.startup")) {
        static const QRegularExpression re(QStringLiteral("^([0-9.]+) ms (\\S+) \\((.*)\\)$"));
        const auto m = re.match(message);
        g_lines.append(m.hasMatch() ? Line{m.captured(2), m.captured(1).toDouble(), m.captured(3)}
                                    : Line{QStringLiteral("malformed"), -1, message});
    }
    if (g_previous)
        g_previous(type, context, message);
}

QList<Line> linesOf(const QString &point) {
    QList<Line> out;
    for (const Line &l : g_lines) {
        if (l.point == point)
            out << l;
    }
    return out;
}

} // namespace

class TestStartupTrace : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    QTemporaryDir settings;

    void begin(bool on) {
        qunsetenv("ORVANE_STARTUP_TRACE");
        char program[] = "orvane";
        char traceSwitch[] = "--startup-trace";
        char *argv[] = {program, traceSwitch};
        StartupTrace::begin(on ? 2 : 1, argv);
    }

    // A session with nothing stored, against the platform.
    void useScope(AppScope &scope) {
        scope.setSessionOptions({.tokenStore = std::make_shared<MemoryTokenStore>(),
                                 .apiBaseUrl = QUrl(platform->baseUrl()),
                                 .settingsFile = QDir(settings.path()).filePath("s.ini")});
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
    }

private slots:
    void initTestCase() {
        platform = std::make_unique<PlatformProcess>();
        QVERIFY2(platform->start(), platform->output().constData());
    }
    void cleanupTestCase() { platform.reset(); }
    void init() { g_lines.clear(); }

    void marksEachStepOnceInOrder() {
        QStringList warnings;
        {
            AppScope scope; // outlives the window, as in main()
            useScope(scope);
            test::QmlHarness qml;
            g_previous = qInstallMessageHandler(capture); // passes every line on to the harness
            begin(true);
            QVERIFY(StartupTrace::enabled());
            QQuickWindow *window = qml.loadMain();
            QVERIFY(window);
            window->resize(1280, 800);
            StartupTrace::watch(window, &scope);

            QTRY_VERIFY_WITH_TIMEOUT(
                !linesOf("home-data").isEmpty() && !linesOf("session").isEmpty(), 15000);
            // The home page shows the trending cards by now.
            QVERIFY(!test::itemsNamed(window->contentItem(), QStringLiteral("TrendingTrackCard"))
                         .isEmpty());
            // Later pages and frames add nothing.
            QSignalSpy frames(window, &QQuickWindow::frameSwapped);
            scope.router()->go("/library");
            QCoreApplication::sendPostedEvents(); // the watcher hears of pages a turn later
            window->update();
            QVERIFY(frames.wait());
            scope.router()->go("/");
            QCoreApplication::sendPostedEvents();
            window->update();
            QVERIFY(frames.wait());
            qInstallMessageHandler(g_previous);
            warnings = qml.warnings();
        }

        for (const char *point : {"main", "first-frame", "splash-end", "home-data", "session"})
            QVERIFY2(linesOf(point).size() == 1, point);
        QVERIFY(linesOf("malformed").isEmpty());
        const double main = linesOf("main")[0].ms;
        const double firstFrame = linesOf("first-frame")[0].ms;
        const double splashEnd = linesOf("splash-end")[0].ms;
        const double homeData = linesOf("home-data")[0].ms;
        QVERIFY(main > 0);
        QVERIFY(main < firstFrame);
        QVERIFY(firstFrame < splashEnd);
        QVERIFY(splashEnd < homeData);
        QCOMPARE(linesOf("splash-end")[0].what, QString("the splash page handed over to /"));
        QVERIFY2(linesOf("session")[0].what.contains("status unauthenticated"),
                 qPrintable(linesOf("session")[0].what));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void silentWhenOff() {
        {
            AppScope scope;
            useScope(scope);
            test::QmlHarness qml;
            g_previous = qInstallMessageHandler(capture);
            begin(false);
            QVERIFY(!StartupTrace::enabled());
            QQuickWindow *window = qml.loadMain();
            QVERIFY(window);
            StartupTrace::watch(window, &scope);
            StartupTrace::mark("scope", "AppScope built");
            QTRY_COMPARE_WITH_TIMEOUT(scope.router()->routeName(), QString("home"), 5000);
            // Frames of the home page come and write nothing either.
            QSignalSpy frames(window, &QQuickWindow::frameSwapped);
            window->update();
            QVERIFY(frames.wait());
            qInstallMessageHandler(g_previous);
        }
        QVERIFY2(g_lines.isEmpty(), qPrintable(g_lines.value(0).point));
    }
};

QTEST_MAIN(TestStartupTrace)
#include "tst_startup_trace.moc"
