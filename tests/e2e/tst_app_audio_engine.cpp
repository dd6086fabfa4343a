// The application's executable and its audio engine: libmpv is not among the libraries loaded
// before main (it is opened at run time, on a worker, after the start-up began), and a library
// that cannot be opened ends the start with the engine's reason, as a failed engine always did.
#include "app/build_config.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kTimeout = 30000;

} // namespace

class TestAppAudioEngine : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // The client offscreen, in a throw-away home without a session bus, pointed at a port
    // where nothing answers.
    QProcessEnvironment environment(const QString &library) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *sub : {"config", "data", "cache", "state"})
            env.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(sub).toUpper()),
                       home_.filePath(QString::fromLatin1(sub)));
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + home_.filePath(QStringLiteral("no-bus")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ORVANE_STARTUP_TRACE"), QStringLiteral("1"));
        env.insert(QStringLiteral("ORVANE_DEV_API_BASE_URL"), QStringLiteral("http://127.0.0.1:9"));
        env.insert(QStringLiteral("ORVANE_DEV_STORAGE_BASE_URL"),
                   QStringLiteral("http://127.0.0.1:9/music-files"));
        env.insert(QStringLiteral("ORVANE_DEV_WEB_BASE_URL"), QStringLiteral("http://127.0.0.1:9"));
        if (library.isEmpty())
            env.remove(QStringLiteral("ORVANE_DEV_MPV_LIBRARY"));
        else
            env.insert(QStringLiteral("ORVANE_DEV_MPV_LIBRARY"), library);
        return env;
    }

private slots:
    void initTestCase() { QVERIFY(home_.isValid()); }

    void executableDoesNotLinkLibmpv() {
#ifndef Q_OS_LINUX
        QSKIP("reads the ELF dynamic section");
#endif
        const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        if (readelf.isEmpty())
            QSKIP("readelf is not installed");
        QProcess process;
        process.start(readelf, {QStringLiteral("-d"), QStringLiteral(ORVANE_APP_EXE)});
        QVERIFY(process.waitForFinished(kTimeout));
        const QString dynamic = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(dynamic.contains(QLatin1String("(NEEDED)")), qPrintable(dynamic));
        QVERIFY2(dynamic.contains(QLatin1String("libQt6Quick")), qPrintable(dynamic));
        QVERIFY2(!dynamic.contains(QLatin1String("libmpv")), qPrintable(dynamic));
    }

    // With the real library the engine becomes ready on its own while the client runs.
    void engineLoadsWhileTheClientStarts() {
#if !ORVANE_DEV_OVERRIDES
        QSKIP("needs a development build (ORVANE_DEV_OVERRIDES) to keep off the network");
#endif
        QProcess app;
        app.setProcessEnvironment(environment({}));
        app.start(QStringLiteral(ORVANE_APP_EXE), {});
        QVERIFY(app.waitForStarted());
        QString log;
        QTRY_VERIFY_WITH_TIMEOUT(
            (log += QString::fromUtf8(app.readAllStandardError()),
             log.contains(QLatin1String(" audio-ready ")) || app.state() != QProcess::Running),
            kTimeout);
        QCOMPARE(app.state(), QProcess::Running);
        // The engine's preparation keeps its place in the start-up order: started before the
        // tray, ready whenever the worker is done.
        const qsizetype started = log.indexOf(QLatin1String(" audio-engine "));
        QVERIFY2(started >= 0 && started < log.indexOf(QLatin1String(" tray ")), qPrintable(log));
        app.terminate();
        QVERIFY(app.waitForFinished(kTimeout));
    }

    void missingLibraryEndsTheStart() {
#if !ORVANE_DEV_OVERRIDES
        QSKIP("needs a development build (ORVANE_DEV_OVERRIDES) to name another library");
#endif
        QProcess app;
        app.setProcessEnvironment(environment(QStringLiteral("/nonexistent/libmpv.so.2")));
        app.start(QStringLiteral(ORVANE_APP_EXE), {});
        QVERIFY(app.waitForStarted());
        QVERIFY(app.waitForFinished(kTimeout));
        const QString err = QString::fromUtf8(app.readAllStandardError());
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 1);
        QVERIFY2(err.contains(
                     QLatin1String("Orvane failed to start: Audio engine: cannot load libmpv (")),
                 qPrintable(err));
        QVERIFY2(!err.contains(QLatin1String(" audio-ready ")), qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestAppAudioEngine)
#include "tst_app_audio_engine.moc"
