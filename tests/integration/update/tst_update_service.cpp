// The update check and installer download against a real HTTP server on loopback. Starting the
// installer goes through a recorder, so nothing is ever run.
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "services/update/installer_launcher.h"
#include "services/update/update_check.h"
#include "services/update/update_service.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using test::ScriptedResponse;
using test::TestHttpServer;

Q_DECLARE_METATYPE(orvane::test::ScriptedResponse)

namespace {

class RecordingLauncher : public InstallerLauncher {
public:
    bool start(const QString &program) override {
        started << program;
        return startSucceeds;
    }
    void exitApplication(int code) override { exits << code; }

    QStringList started;
    QList<int> exits;
    bool startSucceeds = true;
};

QByteArray manifest(const QByteArray &version, const QByteArray &url) {
    return "{\"version\":" + version + ",\"url\":\"" + url + "\",\"notes\":\"Fixes\"}";
}

} // namespace

class TestUpdateService : public QObject {
    Q_OBJECT

    struct Setup {
        TestHttpServer server;
        QTemporaryDir temp;
        std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
        std::shared_ptr<UpdateService> service;
        Setup() {
            service =
                std::make_shared<UpdateService>(server.baseUrl(), "1.0.6", launcher, temp.path());
        }
    };

private slots:
    void compareVersions_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "1.0.6"
                               << "1.0.6" << 0;
        QTest::newRow("missing parts are 0") << "1.1"
                                             << "1.1.0" << 0;
        QTest::newRow("patch") << "1.0.7"
                               << "1.0.6" << 1;
        QTest::newRow("numeric, not text") << "1.0.10"
                                           << "1.0.9" << 1;
        QTest::newRow("non-numbers are 0") << "2.x"
                                           << "2.0" << 0;
        QTest::newRow("older") << "0.9.9"
                               << "1.0.6" << -1;
    }
    void compareVersions() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const int result = UpdateService::_compareVersions(a, b);
        QCOMPARE(result < 0 ? -1 : (result > 0 ? 1 : 0), order);
    }

    void offeredVersions_data() {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("offered");
        QTest::newRow("1.0.6") << QByteArray("\"1.0.6\"") << false;
        QTest::newRow("1.0.7") << QByteArray("\"1.0.7\"") << true;
        QTest::newRow("1.1") << QByteArray("\"1.1\"") << true;
        QTest::newRow("1.0.6.1") << QByteArray("\"1.0.6.1\"") << true;
        QTest::newRow("1.0") << QByteArray("\"1.0\"") << false;
        QTest::newRow("2.x") << QByteArray("\"2.x\"") << true;
        QTest::newRow("0.9.9") << QByteArray("\"0.9.9\"") << false;
        QTest::newRow("the number 2") << QByteArray("2") << true;
    }
    void offeredVersions() {
        QFETCH(QByteArray, version);
        QFETCH(bool, offered);
        Setup s;
        s.server.on("GET", "/download/version.json",
                    ScriptedResponse::json(manifest(version, "https://example.invalid/i.exe")));
        const std::optional<UpdateInfo> info = test::await(s.service->checkForUpdate());
        QCOMPARE(info.has_value(), offered);
        if (info) {
            QCOMPARE(info->version, QString::fromUtf8(version).remove('"'));
            QCOMPARE(info->url, QString("https://example.invalid/i.exe"));
            QCOMPARE(info->notes, std::optional<QString>("Fixes"));
        }
        QCOMPARE(s.server.requestsTo("/download/version.json").size(), 1);
        QCOMPARE(s.server.requests().first().method, QByteArray("GET"));
        QVERIFY(!s.server.requests().first().hasHeader("Authorization"));
    }

    void noUpdateWithoutAUsableManifest_data() {
        QTest::addColumn<ScriptedResponse>("answer");
        QTest::newRow("missing url") << ScriptedResponse::json("{\"version\":\"9.0\"}");
        QTest::newRow("null url") << ScriptedResponse::json("{\"version\":\"9.0\",\"url\":null}");
        QTest::newRow("missing version")
            << ScriptedResponse::json("{\"url\":\"https://example.invalid/i.exe\"}");
        QTest::newRow("404") << ScriptedResponse::json(manifest("\"9.0\"", "https://x/i"), 404);
        QTest::newRow("empty body") << ScriptedResponse::empty(200);
        QTest::newRow("not JSON") << ScriptedResponse::text("<html>", "text/html");
        QTest::newRow("an array") << ScriptedResponse::json("[1,2]");
        QTest::newRow("connection dropped") << [] {
            ScriptedResponse r;
            r.dropConnection = true;
            return r;
        }();
        // Fields of the wrong shape: the raw JSON must never become a banner.
        QTest::newRow("notes an object, url a list") << ScriptedResponse::json(
            "{\"version\":\"99.0.0\",\"url\":[\"https://x/i\"],\"notes\":{\"a\":1}}");
        QTest::newRow("notes an object") << ScriptedResponse::json(
            "{\"version\":\"99.0.0\",\"url\":\"https://x/i\",\"notes\":{\"a\":1}}");
        QTest::newRow("version a list")
            << ScriptedResponse::json("{\"version\":[9,9],\"url\":\"https://x/i\"}");
        const QByteArray openNotes = "{\"version\":\"99.0.0\",\"url\":\"https://x/i\",\"notes\":\"";
        QTest::newRow("endless manifest") << [&] {
            ScriptedResponse r = ScriptedResponse::json(openNotes);
            r.endlessChunk = QByteArray(64 * 1024, 'n');
            return r;
        }();
        QTest::newRow("oversize manifest")
            << ScriptedResponse::json(openNotes + QByteArray(1024 * 1024, 'n') + "\"}");
        QTest::newRow("manifest bomb")
            << ScriptedResponse::deflateBomb("application/json", 64 * 1024 * 1024);
    }
    void noUpdateWithoutAUsableManifest() {
        QFETCH(ScriptedResponse, answer);
        Setup s;
        s.server.on("GET", "/download/version.json", answer);
        QVERIFY(!test::await(s.service->checkForUpdate()).has_value());
    }

    void downloadsVerifiesAndStartsTheInstaller() {
        Setup s;
        const QByteArray installer("MZ fake installer bytes");
        const QByteArray sum = QCryptographicHash::hash(installer, QCryptographicHash::Sha256);
        s.server.on("GET", "/download/orvane-setup.exe",
                    ScriptedResponse::bytes(installer, "application/octet-stream"));
        UpdateInfo info{"1.0.7",
                        s.server.url("/download/orvane-setup.exe"),
                        {},
                        QString::fromLatin1(sum.toHex().toUpper())};
        QVERIFY(test::await(s.service->downloadAndInstall(info)));
        const QString path = s.temp.filePath("orvane_updater.exe");
        QCOMPARE(s.launcher->started, QStringList{path});
        QCOMPARE(s.launcher->exits, QList<int>{0});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), installer);
    }

    void refusesWhatCannotBeTrusted_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("wrongChecksum");
        QTest::addColumn<int>("status");
        QTest::newRow("checksum mismatch") << "/download/setup.exe" << true << 200;
        QTest::newRow("download failed (500)") << "/download/setup.exe" << false << 500;
        QTest::newRow("download failed (404)") << "/download/missing.exe" << false << 404;
    }
    void refusesWhatCannotBeTrusted() {
        QFETCH(QString, path);
        QFETCH(bool, wrongChecksum);
        QFETCH(int, status);
        Setup s;
        const QByteArray installer("MZ tampered");
        ScriptedResponse answer = ScriptedResponse::bytes(installer, "application/octet-stream");
        answer.status = status;
        s.server.on("GET", path, answer);
        UpdateInfo info{"1.0.7", s.server.url(path), {}, {}};
        if (wrongChecksum)
            info.sha256 = QString(64, QLatin1Char('0'));
        QVERIFY(!test::await(s.service->downloadAndInstall(info)));
        QVERIFY(s.launcher->started.isEmpty());
        QVERIFY(s.launcher->exits.isEmpty());
    }

    void downloadsOnlyOverHttpsOrFromTheWebSite() {
        Setup s;
        // Same host, other port: another origin over plain HTTP.
        TestHttpServer other;
        other.on("GET", "/setup.exe", ScriptedResponse::bytes("MZ", "application/octet-stream"));
        UpdateInfo info{"1.0.7", other.url("/setup.exe"), {}, {}};
        QVERIFY(!test::await(s.service->downloadAndInstall(info)));
        QVERIFY(other.requests().isEmpty()); // not even downloaded
        QVERIFY(s.launcher->started.isEmpty());

        QVERIFY(s.service->isAllowedDownload(QUrl("https://cdn.example.invalid/setup.exe")));
        QVERIFY(s.service->isAllowedDownload(QUrl(s.server.url("/download/setup.exe"))));
        QVERIFY(!s.service->isAllowedDownload(QUrl("http://cdn.example.invalid/setup.exe")));
        QVERIFY(!s.service->isAllowedDownload(QUrl("file:///tmp/setup.exe")));
    }

    void checksOncePerRun() {
        Setup s;
        s.server.on("GET", "/download/version.json",
                    ScriptedResponse::json(manifest("\"1.0.7\"", "https://x.invalid/i.exe")));
        UpdateCheck check(s.service);
        QSignalSpy changed(&check, &UpdateCheck::changed);
        check.ensureChecked();
        check.ensureChecked();
        QVERIFY(check.loading());
        QTRY_VERIFY(!check.loading());
        check.ensureChecked();
        QTest::qWait(50);
        QCOMPARE(s.server.requestsTo("/download/version.json").size(), 1);
        QVERIFY(check.available());
        QCOMPARE(check.version(), QString("1.0.7"));
        QCOMPARE(check.notes(), QString("Fixes"));
    }

    void aFailedDownloadCanBeRetried() {
        Setup s;
        s.server.on("GET", "/download/version.json",
                    ScriptedResponse::json(manifest("\"1.0.7\"", "/download/setup.exe")));
        s.server.on("GET", "/download/setup.exe", ScriptedResponse::empty(503));
        s.server.on("GET", "/download/setup.exe",
                    ScriptedResponse::bytes("MZ", "application/octet-stream"));
        UpdateCheck check(s.service);
        check.ensureChecked();
        QTRY_VERIFY(check.available());
        QSignalSpy failed(&check, &UpdateCheck::downloadFailed);
        check.install();
        QVERIFY(check.downloading());
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!check.downloading()); // the button is back
        QVERIFY(s.launcher->started.isEmpty());
        check.install();
        QTRY_COMPARE(s.launcher->started.size(), 1);
        QCOMPARE(s.launcher->exits, QList<int>{0});
    }
};

QTEST_MAIN(TestUpdateService)
#include "tst_update_service.moc"
