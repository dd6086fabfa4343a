// The update check and installer download against a real HTTP server on loopback. Starting the
// installer goes through a recorder, so nothing is ever run.
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "fixtures/update_keys.h"
#include "services/update/installer_launcher.h"
#include "services/update/installer_verifier.h"
#include "services/update/update_check.h"
#include "services/update/update_service.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using test::ScriptedResponse;
using test::TestHttpServer;

// QTest keeps test data columns as QVariants, so a type used with addColumn and QFETCH has to be
// known to the meta-type system; noUpdateWithoutAUsableManifest puts whole responses in its rows.
// The macro has to stay at global scope, hence the full name.
Q_DECLARE_METATYPE(orvane::test::ScriptedResponse)

namespace {

// Notes what would have been started and with which code the application would have ended, then
// returns. The test process lives on after exitApplication, so a test can read both lists
// afterwards.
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

// The platform's own checks, recorded; refuses when told to.
class RecordingVerifier : public InstallerVerifier {
public:
    // The source address is kept with the path, so a test can check that the file was marked with
    // the address it really came from.
    void markDownloaded(const QString &path, const QUrl &source) override {
        marked << qMakePair(path, source);
    }
    // A returned text is the reason for refusing; nullopt means no objection. The path is noted
    // before the answer is chosen, so a refused file counts as checked too.
    std::optional<QString> refusal(const QString &path) override {
        checked << path;
        return refuse ? std::optional<QString>("not signed by the publisher") : std::nullopt;
    }

    QList<QPair<QString, QUrl>> marked;
    QStringList checked;
    bool refuse = false;
};

// The version goes in as raw JSON, so the caller brings the quotes: "\"1.0.7\"" gives a string and
// "2" gives a number. The url is quoted here. Extra fields land after the notes and must begin
// with their own comma, or the manifest stops being JSON.
QByteArray manifest(const QByteArray &version, const QByteArray &url,
                    const QByteArray &extra = {}) {
    return "{\"version\":" + version + ",\"url\":\"" + url + "\",\"notes\":\"Fixes\"" + extra + "}";
}

// Begins with a comma so that it fits manifest's extra argument. The five bytes "short" become
// ,"signature":"c2hvcnQ=", which is valid base64 of the wrong length.
QByteArray signatureField(const QByteArray &signature) {
    return ",\"signature\":\"" + signature.toBase64() + "\"";
}

// The same bytes are served, signed and compared with the file on disk, so a change here needs no
// other edit.
const QByteArray kInstaller("MZ the real installer bytes");

} // namespace

// The class has no data members: each test builds its own Setup with a fresh server, folder and
// recorders, so one row cannot disturb the next. QTest runs a test once for each row of the _data
// slot that bears its name.
class TestUpdateService : public QObject {
    Q_OBJECT

    // A build with a public key (a release) or without one (development).
    struct Setup {
        TestHttpServer server;
        // Handed to the service as the folder for its downloads. It starts empty, which is what
        // lets nothingLeftBehind judge by looking at this folder alone.
        QTemporaryDir temp;
        // The key pair exists in a development Setup too, since serveInstaller signs its bytes
        // either way; keyed decides just whether the service learns the public half.
        test::UpdateKeys keys;
        std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
        std::shared_ptr<RecordingVerifier> verifier = std::make_shared<RecordingVerifier>();
        // Declared last, so this reference is released first, while the server and the temporary
        // folder still exist.
        std::shared_ptr<UpdateService> service;
        // Without keyed, the public key stays as UpdateTrust makes it, and the service then
        // accepts unsigned offers, as the development rows below show. The platform verifier is
        // set in both cases.
        explicit Setup(bool keyed = false) {
            UpdateTrust trust;
            if (keyed)
                trust.publicKey = keys.publicKey;
            trust.platformVerifier = verifier;
            // 1.0.6 is the running version that offers are measured against: a manifest with 1.0.7
            // is an update, one with 1.0.6 is not. Changing it shifts the expected results in
            // offeredVersions_data.
            service = std::make_shared<UpdateService>(server.baseUrl(), "1.0.6", launcher,
                                                      std::move(trust), temp.path());
        }
        // The installer as the web site serves it, and the offer that names it.
        UpdateInfo serveInstaller(const QByteArray &bytes = kInstaller) {
            server.on("GET", "/download/orvane-setup.exe",
                      ScriptedResponse::bytes(bytes, "application/octet-stream"));
            // The signature covers exactly the bytes served and no checksum is given, so the offer
            // is good as returned; refusesWhatCannotBeTrusted then spoils one part of it.
            return UpdateInfo{
                "1.0.7", server.url("/download/orvane-setup.exe"), {}, {}, keys.sign(bytes)};
        }
        // Whatever was downloaded is gone again: no folder left in the temporary directory.
        bool nothingLeftBehind() const { return QDir(temp.path()).isEmpty(); }
    };

private slots:
    void compareVersions_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The sign of a against b: 1 when a is newer, -1 when it is older, 0 when they are equal.
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "1.0.6"
                               << "1.0.6" << 0;
        // "1.1" has no third part, so 0 is taken for it and it equals 1.1.0.
        QTest::newRow("missing parts are 0") << "1.1"
                                             << "1.1.0" << 0;
        QTest::newRow("patch") << "1.0.7"
                               << "1.0.6" << 1;
        // Compared as text, "1.0.10" would come before "1.0.9", because '1' sorts before '9'.
        // Compared as numbers, 10 beats 9.
        QTest::newRow("numeric, not text") << "1.0.10"
                                           << "1.0.9" << 1;
        // The x counts as 0, so "2.x" is read as 2.0.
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
        // Callers may rely on the sign but not on the size of the result, so it is reduced to -1,
        // 0 or 1 before comparing.
        QCOMPARE(result < 0 ? -1 : (result > 0 ? 1 : 0), order);
    }

    void offeredVersions_data() {
        // Raw JSON, quotes included, so that the last row can send a number instead of a string.
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("offered");
        QTest::newRow("1.0.6") << QByteArray("\"1.0.6\"") << false;
        QTest::newRow("1.0.7") << QByteArray("\"1.0.7\"") << true;
        QTest::newRow("1.1") << QByteArray("\"1.1\"") << true;
        QTest::newRow("1.0.6.1") << QByteArray("\"1.0.6.1\"") << true;
        // Filled up to 1.0.0, which is older than 1.0.6.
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
                    ScriptedResponse::json(manifest(version, "/download/i.exe")));
        const std::optional<UpdateInfo> info = test::await(s.service->checkForUpdate());
        QCOMPARE(info.has_value(), offered);
        if (info) {
            // Removing the quotes from the cell leaves the expected text. The row with the number
            // 2 has none to remove, so that version must arrive as the string "2".
            QCOMPARE(info->version, QString::fromUtf8(version).remove('"'));
            // The address is passed on as the manifest wrote it, still relative; it is resolved
            // against the web site later.
            QCOMPARE(info->url, QString("/download/i.exe"));
            QCOMPARE(info->notes, std::optional<QString>("Fixes"));
        }
        // One plain GET without a session token: the check works the same whether or not a user is
        // signed in.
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
        // Built in a lambda that is called on the spot, because the flag has to be set on a
        // response before the row can take it.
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
        // The notes string is left open on purpose. The endless row goes on inside it, while the
        // oversize row adds 1 MiB of text and then closes it, so that body is well-formed JSON and
        // merely too long.
        const QByteArray openNotes = "{\"version\":\"99.0.0\",\"url\":\"https://x/i\",\"notes\":\"";
        // The check has to give up by itself here, since the test waits for its result.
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
        // Failures come back as an empty optional, just like "nothing newer", so a caller cannot
        // tell a broken manifest from an up-to-date client.
        QVERIFY(!test::await(s.service->checkForUpdate()).has_value());
    }

    // Which offers a build makes: one with a key only signed ones, every build only installers
    // on the web site's own origin (another port is another origin).
    void offersOnlyWhatItCouldInstall_data() {
        QTest::addColumn<bool>("keyed");
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("offered");
        // 64 filler bytes that sign nothing, yet the first row expects an offer. At this stage a
        // signature is judged by its form, base64 and length; whether it matches the installer can
        // be decided only once the bytes are downloaded.
        const QByteArray good = signatureField(QByteArray(64, 's'));
        QTest::newRow("keyed, signed") << true << QByteArray("/download/i.exe") << good << true;
        QTest::newRow("keyed, no signature")
            << true << QByteArray("/download/i.exe") << QByteArray() << false;
        QTest::newRow("keyed, null signature")
            << true << QByteArray("/download/i.exe") << QByteArray(",\"signature\":null") << false;
        QTest::newRow("keyed, signature not base64")
            << true << QByteArray("/download/i.exe") << QByteArray(",\"signature\":\"%%%\"")
            << false;
        QTest::newRow("keyed, signature too short")
            << true << QByteArray("/download/i.exe") << signatureField("short") << false;
        QTest::newRow("keyed, signature a list")
            << true << QByteArray("/download/i.exe") << QByteArray(",\"signature\":[1]") << false;
        // A well-formed signature does not make up for a foreign origin: both conditions must
        // hold.
        QTest::newRow("keyed, signed, another host")
            << true << QByteArray("https://downloads.example.org/i.exe") << good << false;
        // Without a key the missing signature is accepted, but the origin rule stays, as the next
        // two rows show.
        QTest::newRow("development, unsigned")
            << false << QByteArray("/download/i.exe") << QByteArray() << true;
        QTest::newRow("development, another host over https")
            << false << QByteArray("https://downloads.example.org/i.exe") << QByteArray() << false;
        QTest::newRow("development, a local file")
            << false << QByteArray("file:///tmp/i.exe") << QByteArray() << false;
    }
    void offersOnlyWhatItCouldInstall() {
        QFETCH(bool, keyed);
        QFETCH(QByteArray, url);
        QFETCH(QByteArray, extra);
        QFETCH(bool, offered);
        Setup s(keyed);
        // The version is newer than the running one in all rows, so it never decides the outcome;
        // the url, the extra field and the key do.
        s.server.on("GET", "/download/version.json",
                    ScriptedResponse::json(manifest("\"1.0.7\"", url, extra)));
        QCOMPARE(test::await(s.service->checkForUpdate()).has_value(), offered);
    }

    // A good installer runs from a new folder that only this user can enter, never from a
    // fixed name in the shared temporary folder; the platform's checks see it first.
    void aSignedInstallerRunsFromAPrivateFolder() {
        Setup s(true);
        // The manifest names the installer by a relative address, so the download has to resolve
        // it against the server's base address. The source recorded by the verifier, checked at
        // the end, is the absolute form.
        s.server.on("GET", "/download/version.json",
                    ScriptedResponse::json(manifest("\"1.0.7\"", "/download/orvane-setup.exe",
                                                    signatureField(s.keys.sign(kInstaller)))));
        // Called for serving the bytes; its returned offer is ignored, because this test takes the
        // offer from the manifest as the application would.
        s.serveInstaller();
        const std::optional<UpdateInfo> info = test::await(s.service->checkForUpdate());
        QVERIFY(info);
        QVERIFY(test::await(s.service->downloadAndInstall(*info)));

        QCOMPARE(s.launcher->started.size(), 1);
        // The application leaves with code 0, exactly once, after the installer was started.
        QCOMPARE(s.launcher->exits, QList<int>{0});
        const QString path = s.launcher->started.first();
        const QFileInfo file(path);
        QCOMPARE(file.fileName(), QString("orvane_updater.exe"));
        // The prefix "orvane-update-" is 14 characters long; what follows it in the folder's name
        // is not compared.
        QCOMPARE(file.dir().dirName().left(14), QString("orvane-update-"));
        // Steps up from the installer's folder to its parent, which must be the given temporary
        // folder. Canonical paths are compared because a temporary path may lead through a
        // symbolic link on some systems.
        QCOMPARE(QFileInfo(file.dir().path()).dir().canonicalPath(),
                 QDir(s.temp.path()).canonicalPath());
        QVERIFY(!QFile::exists(s.temp.filePath("orvane_updater.exe")));
        // Owner bits are left out of the mask, so an empty result below means that neither the
        // group nor others have access of any kind.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(file.dir().path()) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
        // The owner needs the execute bit, or the downloaded file could not be started on systems
        // that look at it.
        QVERIFY(QFile::permissions(path) & QFile::ExeOwner);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), kInstaller);
        // The path that was checked is the very path that was started, not a copy elsewhere.
        QCOMPARE(s.verifier->checked, QStringList{path});
        QCOMPARE(s.verifier->marked.size(), 1);
        QCOMPARE(s.verifier->marked.first().first, path);
        QCOMPARE(s.verifier->marked.first().second,
                 QUrl(s.server.url("/download/orvane-setup.exe")));
    }

    // Nothing starts, and nothing is left behind, when any check fails.
    void refusesWhatCannotBeTrusted_data() {
        // Names the one thing that goes wrong; the test body turns it into a changed offer, a
        // changed answer or a refusing verifier.
        QTest::addColumn<QString>("fault");
        QTest::newRow("signed with another key") << "other key";
        QTest::newRow("tampered body") << "tampered";
        QTest::newRow("no signature") << "unsigned";
        QTest::newRow("checksum mismatch") << "checksum";
        QTest::newRow("download failed (500)") << "500";
        QTest::newRow("download failed (404)") << "404";
        QTest::newRow("installer on another origin") << "other origin";
        QTest::newRow("redirect to another origin (302)") << "redirect 302";
        QTest::newRow("redirect to another origin (307)") << "redirect 307";
        QTest::newRow("redirect loop") << "loop";
        QTest::newRow("refused by the platform's check") << "platform";
    }
    void refusesWhatCannotBeTrusted() {
        QFETCH(QString, fault);
        Setup s(true);
        // It hands out the genuine installer, for which the signature would match. In the rows
        // that lead here, the origin rule alone can therefore stop the installation.
        TestHttpServer other; // same host, other port: another origin
        other.on("GET", "/setup.exe",
                 ScriptedResponse::bytes(kInstaller, "application/octet-stream"));
        // Starts from a good offer, which the chain below breaks in one place. Statuses come from
        // the row's text: "redirect 302" gives 302 through right(3). The server's answer is
        // changed with replace, since a second on would queue behind the good one.
        UpdateInfo info = s.serveInstaller();
        if (fault == "other key")
            info.signature = test::UpdateKeys().sign(kInstaller);
        else if (fault == "tampered")
            s.server.replace("GET", "/download/orvane-setup.exe",
                             ScriptedResponse::bytes("MZ tampered", "application/octet-stream"));
        else if (fault == "unsigned")
            info.signature.reset();
        else if (fault == "checksum")
            info.sha256 = QString(64, QLatin1Char('0'));
        else if (fault == "500" || fault == "404")
            s.server.replace("GET", "/download/orvane-setup.exe",
                             ScriptedResponse::empty(fault.toInt()));
        else if (fault == "other origin")
            info.url = other.url("/setup.exe");
        else if (fault.startsWith("redirect"))
            s.server.replace(
                "GET", "/download/orvane-setup.exe",
                ScriptedResponse::redirect(fault.right(3).toInt(), other.url("/setup.exe")));
        else if (fault == "loop")
            s.server.replace("GET", "/download/orvane-setup.exe",
                             ScriptedResponse::redirect(302, "/download/orvane-setup.exe"));
        else if (fault == "platform")
            s.verifier->refuse = true;

        // The offer goes straight to downloadAndInstall without checkForUpdate, so the download
        // step must make the origin and signature checks itself instead of relying on the earlier
        // ones.
        QVERIFY(!test::await(s.service->downloadAndInstall(info)));
        QVERIFY(s.launcher->started.isEmpty());
        QVERIFY(s.launcher->exits.isEmpty());
        QVERIFY(other.requests().isEmpty()); // another origin is not even asked
        // Covers faults found after the bytes were written as well: the file and its private
        // folder both have to be gone.
        QVERIFY(s.nothingLeftBehind());
        // A loop ends after five hops (one request may go again on a fresh connection).
        QVERIFY(s.server.requestsTo("/download/orvane-setup.exe").size() <= 8);
    }

    // The Setup has no key, which shows that the origin rule does not depend on one.
    void downloadsOnlyFromTheWebSite() {
        Setup s;
        QVERIFY(s.service->isAllowedDownload(QUrl(s.server.url("/download/setup.exe"))));
        QVERIFY(!s.service->isAllowedDownload(QUrl("https://cdn.example.invalid/setup.exe")));
        QVERIFY(!s.service->isAllowedDownload(QUrl("http://cdn.example.invalid/setup.exe")));
        QVERIFY(!s.service->isAllowedDownload(QUrl("file:///tmp/setup.exe")));
        // Same host and same port as the web site with just the scheme changed, which already
        // makes it another origin.
        QUrl otherScheme = s.server.baseUrl();
        otherScheme.setScheme("https");
        QVERIFY(!s.service->isAllowedDownload(otherScheme));
    }

    void checksOncePerRun() {
        Setup s;
        s.server.on("GET", "/download/version.json",
                    ScriptedResponse::json(manifest("\"1.0.7\"", "/download/i.exe")));
        UpdateCheck check(s.service);
        QSignalSpy changed(&check, &UpdateCheck::changed);
        check.ensureChecked();
        // The second call comes while the first check is still running, the third below after it
        // has finished. Neither may send a request, which the count of 1 confirms.
        check.ensureChecked();
        // Loading is set inside ensureChecked, before the event loop runs, so it can be tested
        // without waiting.
        QVERIFY(check.loading());
        QTRY_VERIFY(!check.loading());
        check.ensureChecked();
        QVERIFY(!check.loading()); // a check starts loading at once: none started
        QCOMPARE(s.server.requestsTo("/download/version.json").size(), 1);
        QVERIFY(check.available());
        QCOMPARE(check.version(), QString("1.0.7"));
        QCOMPARE(check.notes(), QString("Fixes"));
    }

    void aFailedDownloadCanBeRetried() {
        Setup s;
        s.server.on("GET", "/download/version.json",
                    ScriptedResponse::json(manifest("\"1.0.7\"", "/download/setup.exe")));
        // Two answers registered for one path are given in turn: the first download gets the 503,
        // the second gets the installer.
        s.server.on("GET", "/download/setup.exe", ScriptedResponse::empty(503));
        s.server.on("GET", "/download/setup.exe",
                    ScriptedResponse::bytes("MZ", "application/octet-stream"));
        UpdateCheck check(s.service);
        check.ensureChecked();
        QTRY_VERIFY(check.available());
        // The spy is attached before install, so the failure signal cannot slip by unseen.
        QSignalSpy failed(&check, &UpdateCheck::downloadFailed);
        check.install();
        // Set as soon as install is called, before the network has answered.
        QVERIFY(check.downloading());
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!check.downloading()); // the button is back
        QVERIFY(s.launcher->started.isEmpty());
        // No new check is made: the offer found earlier survives the failed download and is used
        // again.
        check.install();
        QTRY_COMPARE(s.launcher->started.size(), 1);
        QCOMPARE(s.launcher->exits, QList<int>{0});
    }
};

QTEST_MAIN(TestUpdateService)
#include "tst_update_service.moc"
