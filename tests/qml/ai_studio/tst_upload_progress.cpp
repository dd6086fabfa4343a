// The release wizard while its upload is under way, in the real root view against a scripted
// service that takes its time to answer: a bar with the bytes sent of the total and a Cancel
// button, named for screen readers and reachable by keyboard. Enter on Cancel stops the
// upload; nothing is shown as a failure and the wizard keeps everything entered. Set
// ORVANE_SHOT_DIR to keep a picture.
#include "fixtures/screen_driver.h"
#include "fixtures/scripted_file_picker.h"
#include "fixtures/test_http_server.h"
#include "presentation/ai_studio/release_wizard.h"
#include "presentation/shell/notices.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

QString accessibleName(QQuickItem *item) {
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

QAccessible::Role accessibleRole(QQuickItem *item) {
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->role() : QAccessible::NoRole;
}

} // namespace

class TestUploadProgress : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    test::ScreenDriver driver;
    QTemporaryDir files;

private slots:
    void init() { server = std::make_unique<TestHttpServer>(); }
    void cleanup() {
        // The driver closes first, so the page and its open request do not outlast the server that
        // init made for this test.
        driver.close();
        server.reset();
    }

    void theWizardShowsItsUploadAndCancelKeepsTheForm() {
        server->on("GET", "/api/v1/artists/my",
                   ScriptedResponse::json(R"([{"id":"a1","name":"Neon Echo",)"
                                          R"("moderation_status":"APPROVED"}])"));
        server->on("GET", "/api/v1/bands/my", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/genres/", ScriptedResponse::json("[]"));
        ScriptedResponse slow = ScriptedResponse::json(R"({"id":"t1","title":"First Light"})");
        // 30 seconds is far more than the 5 seconds a QTRY check waits by default, so no check
        // below can pass because the answer arrived.
        slow.delayMs = 30000; // the service is still working on it when the user cancels
        server->on("POST", "/api/v1/tracks/submit", slow);

        // The session comes from stored values, so the scope starts signed in and the script needs
        // no sign-in route.
        driver.makeScope({{"auth.accessToken", "tok-1"},
                          {"auth.userEmail", "anna@example.org"},
                          {"auth.userId", "u1"}},
                         server->baseUrl());
        QQuickItem *page = driver.open("/ai-studio/wizard");
        QVERIFY(page);
        auto *wizard = page->property("wizard").value<ReleaseWizard *>();
        QVERIFY(wizard);
        // The spy is set up before the first step, so a failure signalled at any point in the run
        // is counted.
        QSignalSpy failed(wizard, &ReleaseWizard::failed);
        // The artists arrive by request, so the list has to be there before one is chosen by id.
        QTRY_COMPARE(wizard->artistCount(), 1);
        wizard->setArtistId("a1");
        wizard->next();
        wizard->setTitle("First Light");
        wizard->setReleaseDate(wizard->firstSelectableDate());
        wizard->next();
        // This is 3145728 bytes, shown as 3.0 MB. The request body is somewhat larger, as it
        // carries more than the audio, but not by enough to change the first decimal.
        const QByteArray audio(3 * 1024 * 1024, 'a');
        wizard->offerAudio(test::pickedFile(files.path(), "first-light.wav", audio));
        wizard->next();
        wizard->setMusicAuthor("Mia Keys");
        wizard->setLyricsAuthor("Leo Words");
        wizard->next();
        // Four calls to next lead from step 0 to 4. A step that refused its input would leave the
        // wizard short of this.
        QCOMPARE(wizard->step(), 4);

        QQuickItem *progress = driver.find("uploadProgress");
        QVERIFY(progress);
        QVERIFY(!progress->isVisible());
        QVERIFY(driver.click(driver.find("wizardSubmit")));
        QTRY_COMPARE(server->requestsTo("/api/v1/tracks/submit").size(), 1);

        // The whole body has gone; the answer has not come.
        QTRY_VERIFY(progress->isVisible());
        QQuickItem *bar = driver.find("uploadProgressBar");
        // The submit is the latest request, and its recorded body is the measure for the bar: both
        // value and maximum must equal the full body, not the size of the audio file.
        const qint64 body = server->requests().last().body.size();
        QTRY_COMPARE(bar->property("value").toDouble(), double(body));
        QCOMPARE(bar->property("to").toDouble(), double(body));
        QCOMPARE(driver.find("uploadProgressText")->property("text").toString(),
                 QString("3.0 MB of 3.0 MB"));
        QQuickItem *cancel = driver.find("uploadCancelButton");
        QVERIFY(cancel && cancel->isVisible());
        QCOMPARE(cancel->property("text").toString(), QString("Cancel"));
        QVERIFY(wizard->busy());
        QCOMPARE(driver.find("wizardSubmit")->property("text").toString(),
                 QString("Submitting..."));
        driver.shoot("studio-wizard-uploading.png");

        QCOMPARE(accessibleName(cancel), QString("Cancel upload"));
        QCOMPARE(accessibleRole(cancel), QAccessible::Button);
        QCOMPARE(accessibleName(bar), QString("Upload progress"));
        QCOMPARE(accessibleRole(bar), QAccessible::ProgressBar);
        QVERIFY(cancel->property("activeFocusOnTab").toBool());

        // A keyboard user: focus on Cancel, Enter.
        cancel->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(cancel->hasActiveFocus());
        // The key goes to the window, which passes it to the item with active focus. That is why
        // focus is checked first.
        QTest::keyClick(driver.window(), Qt::Key_Return);
        QTRY_VERIFY(!wizard->busy());
        QTRY_VERIFY(!progress->isVisible());

        // Cancelling must end the upload without the failed signal. A notice may still be shown,
        // as long as it does not begin with "Error".
        QCOMPARE(failed.size(), 0);
        Notices *notices = Notices::of(page);
        QVERIFY(notices);
        QVERIFY2(!notices->text().startsWith("Error"), qPrintable(notices->text()));
        QCOMPARE(wizard->step(), 4);
        QCOMPARE(wizard->title(), QString("First Light"));
        QCOMPARE(wizard->audioFileName(), QString("first-light.wav"));
        QCOMPARE(wizard->musicAuthor(), QString("Mia Keys"));
        QCOMPARE(driver.scope().router()->location(), QString("/ai-studio/wizard"));
        QVERIFY(driver.find("wizardSubmit")->isEnabled());
        // Still one request, so cancelling did not make the wizard send the release again.
        QCOMPARE(server->requestsTo("/api/v1/tracks/submit").size(), 1);
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
    }
};

QTEST_MAIN(TestUploadProgress)
#include "tst_upload_progress.moc"
