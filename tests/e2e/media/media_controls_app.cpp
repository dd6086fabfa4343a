// The application itself on a private session bus: its media controls come up with the main
// window, the desktop's Quit ends it the way the tray's quit entry does, and with the bus name
// already taken it says so in one line and runs on. CTest runs this under
// tests/scripts/with-session-bus.sh; without that bus the test is skipped.
#include "services/media/mpris_service.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

constexpr int kStartTimeout = 90000; // the whole client starting on a loaded 2-core machine
constexpr int kTimeout = 30000;
const QString kService = QString::fromLatin1(MprisService::kServiceName);
const QString kPath = QString::fromLatin1(MprisService::kObjectPath);
const QString kTakenLine = QStringLiteral("Media controls are off");

// Runs a client program to its end (the application answers from its own process).
QString run(const QString &program, const QStringList &args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(kTimeout);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestMediaControlsApp : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // The client with its settings and caches in a throw-away folder; its log kept apart.
    // `trace`: it also writes its start-up steps there.
    void start(QProcess &app, bool trace = false) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (trace)
            env.insert(QStringLiteral("ORVANE_STARTUP_TRACE"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(ORVANE_APP_EXE), {});
        QVERIFY(app.waitForStarted());
    }
    static QDBusConnectionInterface *bus() { return QDBusConnection::sessionBus().interface(); }
    static QDBusMessage call(const QString &method) {
        return QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(kService, kPath,
                                           QStringLiteral("org.mpris.MediaPlayer2"), method),
            QDBus::Block, kTimeout);
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariable("ORVANE_TEST_SESSION_BUS") != QLatin1String("1"))
            QSKIP("no private session bus here (CTest runs this under "
                  "tests/scripts/with-session-bus.sh)");
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("the private session bus cannot be reached");
        QVERIFY(home_.isValid());
    }

    void desktopQuitEndsTheApplication() {
        QProcess app;
        start(app);
        QTRY_VERIFY_WITH_TIMEOUT(bus()->isServiceRegistered(kService), kStartTimeout);
        QCOMPARE(bus()->servicePid(kService).value(), quint32(app.processId()));
        QCOMPARE(run(QStringLiteral("playerctl"),
                     {QStringLiteral("--player=orvane"), QStringLiteral("status")}),
                 QString("Stopped"));

        QCOMPARE(call(QStringLiteral("Raise")).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(app.state(), QProcess::Running);

        QCOMPARE(call(QStringLiteral("Quit")).type(), QDBusMessage::ReplyMessage);
        QVERIFY(app.waitForFinished(kTimeout));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!bus()->isServiceRegistered(kService), kTimeout);
        QCOMPARE(QString::fromUtf8(app.readAllStandardError()).count(kTakenLine), 0);
    }

    void takenNameLeavesTheApplicationRunning() {
        // Another player of ours holds the name.
        QVERIFY(QDBusConnection::sessionBus().registerService(kService));
        QProcess app;
        start(app, true);
        QString log;
        QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromUtf8(app.readAllStandardError()),
                                  log.contains(kTakenLine) || app.state() != QProcess::Running),
                                 kStartTimeout);
        QVERIFY2(log.contains(kService + " is taken"), qPrintable(log));

        // It runs on past its start (the media controls come up before its first frame), and
        // says it once.
        QTRY_VERIFY_WITH_TIMEOUT(
            (log += QString::fromUtf8(app.readAllStandardError()),
             log.contains(QStringLiteral(" first-frame ")) || app.state() != QProcess::Running),
            kStartTimeout);
        QCOMPARE(app.state(), QProcess::Running);
        QVERIFY2(log.contains(QStringLiteral(" first-frame ")), qPrintable(log));
        QCOMPARE(log.count(kTakenLine), 1);
        QCOMPARE(bus()->serviceOwner(kService).value(),
                 QDBusConnection::sessionBus().baseService());

        app.terminate();
        if (!app.waitForFinished(kTimeout))
            app.kill();
        QVERIFY(QDBusConnection::sessionBus().unregisterService(kService));
    }
};

QTEST_MAIN(TestMediaControlsApp)
#include "media_controls_app.moc"
