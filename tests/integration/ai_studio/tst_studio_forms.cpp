// The studio's forms as the screens drive them: files come from a scripted picker (real files,
// refused by their size on disk before anything is read), submissions go through the real
// controllers to a scripted HTTP server. A failed or cancelled submission keeps everything
// entered and can be sent again.
#include "app/app_scope.h"
#include "fixtures/await.h"
#include "fixtures/round_trip.h"
#include "fixtures/scripted_file_picker.h"
#include "fixtures/test_http_server.h"
#include "presentation/ai_studio/artist_create_form.h"
#include "presentation/ai_studio/band_create_form.h"
#include "presentation/ai_studio/entity_edit_form.h"
#include "presentation/ai_studio/release_wizard.h"
#include "presentation/ai_studio/resubmit_form.h"
#include "services/auth/memory_token_store.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

// Fills in the id, the derived name and the status, so artist("A", ...) is called "Artist A"; the
// other fields keep their defaults. The tests compare artists by id.
ArtistSummary artist(const QString &id, ModerationStatus status) {
    ArtistSummary a;
    a.id = id;
    a.name = "Artist " + id;
    a.moderationStatus = status;
    return a;
}

} // namespace

// Runs against a new server, scope and picker for each test function and each data row, so
// scripted answers and recorded requests don't carry over. A test scripts the server or the
// picker, creates a form as a local, wires it with handIn() and then calls the form's own methods.
// Because the forms are locals, they are gone before cleanup() takes down the scope whose
// controllers they were given.
class TestStudioForms : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    // Declared after the server so that it is also destroyed before it, the same order cleanup()
    // follows.
    std::unique_ptr<AppScope> scope;
    // Shared with the scope: the test keeps this reference to script answers and to read back what
    // the forms asked for.
    std::shared_ptr<test::ScriptedFilePicker> picker;
    // Unlike the server and scope, this directory lasts for the whole run, so files written by one
    // test are still there in the next. It is removed when the test object is destroyed.
    QTemporaryDir dir;

    // Writes the bytes to the temporary directory and gives the path, which is the form in which
    // the scripted picker's answers are written.
    QString file(const QString &name, const QByteArray &bytes) {
        return test::writeFile(dir.path(), name, bytes);
    }
    // For the offer methods, which take a file directly and so bypass the picker.
    PickedFile picked(const QString &name, const QByteArray &bytes) {
        return test::pickedFile(dir.path(), name, bytes);
    }

    // What the screens hand the forms they create.
    void handIn(ArtistCreateForm &form) {
        form.setController(scope->aiArtistCreateController());
        form.setFileChooser(scope->fileChooser());
    }
    void handIn(BandCreateForm &form) {
        form.setController(scope->bandCreateController());
        form.setFileChooser(scope->fileChooser());
    }
    // The wizard is given both release controllers at once, since a test chooses between single
    // and album later with setReleaseType().
    void handIn(ReleaseWizard &wizard) {
        wizard.setTrackReleaseController(scope->trackReleaseController());
        wizard.setAlbumReleaseController(scope->albumReleaseController());
        wizard.setFileChooser(scope->fileChooser());
    }
    void handIn(ResubmitForm &form) {
        form.setController(scope->trackResubmitController());
        form.setFileChooser(scope->fileChooser());
    }
    void handIn(EntityEditForm &form) {
        form.setController(scope->pendingEditController());
        form.setFileChooser(scope->fileChooser());
    }

private slots:
    // Qt Test calls this before each test function and each data row. The server has to exist
    // before the options are filled, because its base URL goes into them, and the options and
    // picker are set before handIn() asks the scope for controllers and the file chooser.
    void init() {
        server = std::make_unique<TestHttpServer>();
        scope = std::make_unique<AppScope>();
        AppScope::SessionOptions options;
        // Tokens stay in memory and settings go to the temporary directory, so a run neither reads
        // nor changes the user's own session.
        options.tokenStore = std::make_shared<MemoryTokenStore>();
        options.apiBaseUrl = server->baseUrl();
        options.settingsFile = dir.filePath("settings.ini");
        scope->setSessionOptions(options);
        picker = std::make_shared<test::ScriptedFilePicker>();
        scope->setFilePicker(picker);
    }
    // Runs after a failed test too. The scope goes first, so that its network objects never
    // outlive the server they talk to.
    void cleanup() {
        scope.reset();
        server.reset();
    }

    void aNameOfSpacesIsRequiredAndNothingIsSent() {
        ArtistCreateForm form;
        handIn(form);
        form.setName("   ");
        QVERIFY(!form.submit());
        QCOMPARE(form.nameError(), QString("Required"));
        // The round trip is a barrier: it makes a request of its own and waits for it, so a
        // request sent by the form would have been recorded as well. The count of 1 below is this
        // request alone.
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // anything sent has arrived
        QCOMPARE(server->requests().size(), 1);                // that one
    }

    void imagesArePickedAndChecked() {
        ArtistCreateForm form;
        handIn(form);
        // One answer per pick, used in order: the avatar, a banner of exactly the minimum
        // 1600×420, one that is a single pixel too low, and an empty list, which stands for a
        // cancelled dialog.
        picker->answers = {{file("avatar.png", test::pngBytes(500, 500))},
                           {file("banner.png", test::pngBytes(1600, 420))},
                           {file("narrow.png", test::pngBytes(1600, 419))},
                           {}};
        form.pickAvatar();
        // The pick completes through the event loop, so the result is waited for and not read
        // straight after the call.
        QTRY_VERIFY(form.avatar().has_value());
        QCOMPARE(form.avatar()->file.name, QString("avatar.png"));
        QCOMPARE(form.avatarError(), QString());
        QVERIFY(form.avatarUrl().isLocalFile());
        QCOMPARE(picker->requests[0].extensions, (QStringList{"jpg", "jpeg", "png"}));
        QVERIFY(!picker->requests[0].multiple);

        form.pickCover();
        QTRY_VERIFY(form.cover().has_value());
        // A refused banner removes the one accepted before.
        form.pickCover();
        QTRY_VERIFY(!form.cover().has_value());
        QCOMPARE(form.coverError(), QString("Cover must be at least 1600×420px (got 1600×419)"));
        // Cancelling changes nothing.
        form.pickAvatar();
        // The avatar, two covers and this avatar make four requests. Waiting for the fourth shows
        // that the picker was really asked again, since a cancelled pick leaves no other trace in
        // the form.
        QTRY_COMPARE(picker->requests.size(), 4);
        QVERIFY(form.avatar().has_value()); // the empty answer was taken in the same turn
    }

    void aFailedSubmissionKeepsEverythingAndCanBeSentAgain() {
        // The two answers for the artists path are used in the order they were added, 503 first
        // and then success. The single upload answer serves both submissions.
        server->on("POST", "/api/v1/storage/upload", ScriptedResponse::json(R"({"path":"a.png"})"));
        server->on("POST", "/api/v1/artists/", ScriptedResponse::json(R"({"detail":"down"})", 503));
        server->on("POST", "/api/v1/artists/",
                   ScriptedResponse::json(R"({"id":"x","name":"Neon Echo"})"));
        ArtistCreateForm form;
        handIn(form);
        QSignalSpy failed(&form, &ArtistCreateForm::failed);
        QSignalSpy succeeded(&form, &ArtistCreateForm::succeeded);
        // No waiting is needed here: an offered file is checked during the call, and submit() can
        // follow in the same turn.
        form.offerAvatar(picked("me.png", test::pngBytes(600, 600)));
        form.setName(" Neon Echo ");
        form.setBio("  Synth  ");
        form.setGenreId("g1");
        form.setIsAi(true);
        QVERIFY(form.submit());
        QVERIFY(form.busy());
        QVERIFY(!form.submit()); // pressed twice: one request
        QTRY_COMPARE(failed.size(), 1);
        // For a 503 the form reports a general failure; the service's own "down" is not shown.
        QCOMPARE(failed.at(0).at(0).toString(), QString("Network failure"));
        // The spaces are still there: trimming applies to the request that is built, not to the
        // text held by the form, so the user's entry doesn't change under them.
        QCOMPARE(form.name(), QString(" Neon Echo "));
        QCOMPARE(form.bio(), QString("  Synth  "));
        QVERIFY(form.avatar().has_value());
        QCOMPARE(server->requestsTo("/api/v1/artists/").size(), 1);

        QVERIFY(form.submit());
        QTRY_COMPARE(succeeded.size(), 1);
        const auto created = server->requestsTo("/api/v1/artists/");
        QCOMPARE(created.size(), 2);
        // Compared byte for byte, so the order of the keys matters as well as their values. Name
        // and bio arrive trimmed, and image_url is the path the upload answered with.
        QCOMPARE(created[1].body, QByteArray(R"({"name":"Neon Echo","is_ai":true,"is_group":false,)"
                                             R"("moderation_status":"PENDING","bio":"Synth",)"
                                             R"("genre_id":"g1","image_url":"a.png"})"));
        QCOMPARE(server->requestsTo("/api/v1/storage/upload").size(), 2); // uploaded again
    }

    // A year of -1 means that the request must carry no year at all. The row "20a0" makes sure
    // that the leading digits aren't taken as a year on their own.
    void bandYear_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year");
        QTest::newRow("a year") << "2020" << 2020;
        QTest::newRow("spaces around") << " 1999 " << 1999;
        QTest::newRow("a letter") << "20a0" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void bandYear() {
        QFETCH(QString, text);
        QFETCH(int, year);
        BandCreateForm form;
        handIn(form);
        // Set by property name, as a screen's binding would do. A name the form doesn't declare
        // would compile and merely create a dynamic property, so a renamed property shows up here
        // as a failing comparison.
        form.setProperty("yearText", text);
        // Builds the request without sending it, which lets the parsing be checked with no server
        // answer scripted.
        const BandRequest r = form.request();
        QCOMPARE(r.activeFrom.has_value(), year >= 0);
        if (year >= 0)
            QCOMPARE(*r.activeFrom, year);
    }

    void bandMembersOfferEachApprovedArtistOnce() {
        BandCreateForm form;
        handIn(form);
        form.setArtists({artist("A", ModerationStatus::Approved),
                         artist("B", ModerationStatus::Approved),
                         artist("P", ModerationStatus::Pending)});
        // The pending artist P is filtered out; A and B remain.
        QCOMPARE(form.approvedArtists().size(), 2);
        form.addMember();
        form.addMember();
        // Row 0 takes A. Row 1 may then choose B alone, while row 0 still sees A next to B,
        // because a row's own choice has to stay in its list.
        form.setMemberArtist(0, "A");
        auto ids = [](const QVariantList &list) {
            QStringList out;
            for (const QVariant &v : list)
                out.append(v.value<ArtistSummary>().id);
            return out;
        };
        QCOMPARE(ids(form.choicesFor(1)), QStringList{"B"});
        QCOMPARE(ids(form.choicesFor(0)), (QStringList{"A", "B"}));
        // Removing row 0 moves the empty row 1 up to index 0 and releases A, so the remaining row
        // is offered both artists again.
        form.removeMember(0);
        QCOMPARE(ids(form.choicesFor(0)), (QStringList{"A", "B"}));
    }

    void bandRowsWithoutAnArtistAreDroppedAndRolesTrimmed() {
        // The members path contains b1, the id in the first answer, so members can be sent only
        // after the band has been created.
        server->on("POST", "/api/v1/bands/", ScriptedResponse::json(R"({"id":"b1","name":"X"})"));
        server->on("POST", "/api/v1/bands/b1/members", ScriptedResponse::json("{}"));
        BandCreateForm form;
        handIn(form);
        QSignalSpy succeeded(&form, &BandCreateForm::succeeded);
        form.setArtists(
            {artist("A", ModerationStatus::Approved), artist("B", ModerationStatus::Approved)});
        form.setName("X");
        // A city of nothing but spaces counts as not entered: the band's body below has the name
        // and no city key.
        form.setProperty("city", QString("  "));
        for (int i = 0; i < 3; ++i)
            form.addMember();
        form.setMemberArtist(0, "A");
        form.setMemberRole(0, " Vocals ");
        // Row 1 gets a role but no artist, so it is dropped and "Bass" is never sent. Rows 0 and 2
        // share the same role, which is allowed.
        form.setMemberRole(1, "Bass");
        form.setMemberArtist(2, "B");
        form.setMemberRole(2, " Vocals ");
        QVERIFY(form.submit());
        QTRY_COMPARE(succeeded.size(), 1);
        QCOMPARE(server->requestsTo("/api/v1/bands/")[0].body, QByteArray(R"({"name":"X"})"));
        const auto members = server->requestsTo("/api/v1/bands/b1/members");
        QCOMPARE(members.size(), 2);
        // Members are sent one request each, in row order: A from row 0, then B from row 2.
        QCOMPARE(members[0].body, QByteArray(R"({"artist_id":"A","role":"Vocals"})"));
        QCOMPARE(members[1].body, QByteArray(R"({"artist_id":"B","role":"Vocals"})"));
    }

    void bandPhotoCheck() {
        BandCreateForm form;
        handIn(form);
        // 500×500 is exactly the minimum and passes. 640×480 is wide enough but 20 pixels too low,
        // and its refusal also removes the photo accepted before.
        form.offerPhoto(picked("ok.png", test::pngBytes(500, 500)));
        QVERIFY(form.photo().has_value());
        form.offerPhoto(picked("small.png", test::pngBytes(640, 480)));
        QVERIFY(!form.photo().has_value());
        QCOMPARE(form.photoError(), QString("Photo must be at least 500×500px (got 640×480)"));
    }

    void wizardPicksAlbumFilesInThePickersOrder() {
        ReleaseWizard wizard;
        handIn(wizard);
        wizard.setReleaseType("album");
        // Sorting by name, with or without regard to case, would put "A-Side" before "b_side", so
        // the expected order can come only from the picker. The second pick adds to the first and
        // doesn't replace it.
        picker->answers = {
            {file("b_side.wav", QByteArray(264644, 'x')), file("A-Side.wav", QByteArray(44, 'x'))},
            {file("Encore.wav", QByteArray(176444, 'x'))}};
        wizard.pickAlbumFiles();
        QTRY_COMPARE(wizard.trackCount(), 2);
        QVERIFY(picker->requests[0].multiple);
        QCOMPARE(picker->requests[0].extensions, QStringList{"wav"});
        wizard.pickAlbumFiles();
        QTRY_COMPARE(wizard.trackCount(), 3);
        const AlbumReleaseRequest r = wizard.albumRequest();
        QStringList names;
        for (const StudioFile &f : r.audio)
            names.append(f.name);
        QCOMPARE(names, (QStringList{"b_side.wav", "A-Side.wav", "Encore.wav"}));
        // The size ties the first entry's path to b_side.wav, showing that name and path were kept
        // together and not just the names in order.
        QCOMPARE(QFileInfo(r.audio[0].path).size(), 264644);
        // The title comes from the file name without its extension and with the underscore turned
        // into a space. The files hold nothing but 'x' bytes, so the duration can't have been read
        // from a WAV header.
        QVERIFY(
            r.tracksMeta.startsWith(R"([{"title":"b side","track_number":1,"duration_seconds":2)"));
    }

    void aFailedAlbumKeepsTheWizardAndSendsAgain() {
        server->on("POST", "/api/v1/albums/", ScriptedResponse::json(R"({"id":"alb"})"));
        // The album itself is created both times; it is the first upload of tracks that fails,
        // leaving the submission half done on the server when the wizard is sent again.
        server->on("POST", "/api/v1/albums/alb/tracks", ScriptedResponse::json("{}", 500));
        server->on("POST", "/api/v1/albums/alb/tracks", ScriptedResponse::json("{}"));
        ReleaseWizard wizard;
        handIn(wizard);
        QSignalSpy failed(&wizard, &ReleaseWizard::failed);
        QSignalSpy succeeded(&wizard, &ReleaseWizard::succeeded);
        wizard.setArtists({artist("A", ModerationStatus::Approved)});
        wizard.setArtistId("A");
        wizard.setReleaseType("album");
        wizard.setTitle("LP");
        // Asking the wizard for the date keeps the test independent of the day it runs on.
        wizard.setReleaseDate(wizard.firstSelectableDate());
        wizard.offerAlbumFiles({picked("one.wav", QByteArray(100, 'x'))});
        for (int i = 0; i < 4; ++i)
            wizard.next();
        // Catches a step that refused to advance, for example because a required field was left
        // empty, before submit() could fail for a less obvious reason.
        QCOMPARE(wizard.step(), 4);
        QVERIFY(wizard.submit());
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(wizard.step(), 4);
        QCOMPARE(wizard.trackCount(), 1);
        QCOMPARE(wizard.title(), QString("LP"));
        QVERIFY(wizard.submit());
        QTRY_COMPARE(succeeded.size(), 1);
        // The second submission starts over with a new album request and doesn't continue with the
        // album created by the first. requestsTo() matches the exact path: the track uploads,
        // whose path starts the same way, aren't counted.
        QCOMPARE(server->requestsTo("/api/v1/albums/").size(), 2);
    }

    void resubmitSendsTheEditedTextsAndNoFiles() {
        server->on("POST", "/api/v1/tracks/t1/resubmit",
                   ScriptedResponse::json(R"({"id":"t1","title":"Fixed"})"));
        Track t;
        t.id = "t1";
        t.title = "Old";
        t.lyrics = "la la";
        t.genreId = "g1";
        t.moderationStatus = ModerationStatus::Rejected;
        ResubmitForm form;
        handIn(form);
        QSignalSpy succeeded(&form, &ResubmitForm::succeeded);
        form.setTrack(t);
        // The track was given no reason, and the form shows an empty text for that.
        QCOMPARE(form.rejectionReason(), QString());
        form.setProperty("title", QString(" Fixed "));
        form.setProperty("lyrics", QString("   "));
        form.setProperty("isExplicit", true);
        QVERIFY(form.submit());
        QTRY_COMPARE(succeeded.size(), 1);
        // The body is multipart: a part's name is followed by an empty line, its value and a line
        // break. An empty value therefore appears as two line breaks and then a third, which is
        // what the lyrics check looks for.
        const QByteArray body = server->requestsTo("/api/v1/tracks/t1/resubmit")[0].body;
        QVERIFY(body.contains("name=\"title\"\r\n\r\nFixed\r\n"));
        QVERIFY(body.contains("name=\"lyrics\"\r\n\r\n\r\n")); // cleared, still sent
        QVERIFY(body.contains("name=\"is_explicit\"\r\n\r\ntrue"));
        // Never edited in this test: the genre comes from the track handed to setTrack(), so
        // untouched values are sent too.
        QVERIFY(body.contains("name=\"genre_id\"\r\n\r\ng1"));
        // A file part would carry a filename, so its absence shows that neither cover nor audio
        // was attached.
        QVERIFY(!body.contains("filename="));
    }

    // Both dialogs show a failed submission as one "Error: " and the error's text, whatever the
    // service put in its reason; the entries stay for another try.
    void dialogsShowAFailureWithOneErrorPrefix_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // Runs the same five answers through both dialogs, which gives ten rows. The dialog's name
        // goes into the row's name to keep the rows apart in the output.
        for (const QString dialog : {"resubmit", "edit"}) {
            const QByteArray d = dialog.toUtf8();
            QTest::newRow(d + ": the service's reason")
                << dialog << 422 << QByteArray(R"({"detail":"The title is too long"})")
                << "Error: The title is too long";
            QTest::newRow(d + ": a reason that names itself an error")
                << dialog << 409 << QByteArray(R"({"detail":"Error: Only rejected tracks"})")
                << "Error: Only rejected tracks";
            // The prefix is recognised whatever its case, and the spaces after it go with it:
            // "error:  bad genre" becomes "Error: bad genre".
            QTest::newRow(d + ": a reason in lower case")
                << dialog << 422 << QByteArray(R"({"detail":"error:  bad genre"})")
                << "Error: bad genre";
            // Without a reason, a refusal is described by its HTTP status, whereas a 500 is
            // reported as a network failure without one.
            QTest::newRow(d + ": no reason")
                << dialog << 422 << QByteArray("{}") << "Error: Request refused (HTTP 422)";
            QTest::newRow(d + ": a server error")
                << dialog << 500 << QByteArray("{}") << "Error: Network failure";
        }
    }
    void dialogsShowAFailureWithOneErrorPrefix() {
        QFETCH(QString, dialog);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        const QString path =
            dialog == "resubmit" ? "/api/v1/tracks/t1/resubmit" : "/api/v1/pending-edits/";
        // A fallback answers any request, whatever its path, so a dialog that called the wrong
        // address would still finish and be caught by the path check at the end.
        server->setFallback([body, status](const RecordedRequest &) {
            return ScriptedResponse::json(body, status);
        });
        // The two dialogs are held as a plain QObject and read through the property names they
        // share, which lets one set of checks serve both.
        std::unique_ptr<QObject> form;
        if (dialog == "resubmit") {
            Track t;
            t.id = "t1";
            t.title = "Old";
            t.moderationStatus = ModerationStatus::Rejected;
            auto resubmit = std::make_unique<ResubmitForm>();
            handIn(*resubmit);
            resubmit->setTrack(t);
            resubmit->setProperty("title", QString("New"));
            QVERIFY(resubmit->submit());
            form = std::move(resubmit);
        } else {
            auto edit = std::make_unique<EntityEditForm>();
            handIn(*edit);
            edit->setEntityType("ARTIST");
            edit->setEntityId("a1");
            edit->setInitialValues({{"name", "Neon"}});
            // Differs from the initial value, so there is a change to submit.
            edit->setValue("name", "Echo");
            QVERIFY(edit->submit());
            form = std::move(edit);
        }
        QTRY_VERIFY(!form->property("busy").toBool());
        QCOMPARE(form->property("message").toString(), message);
        // One request in all: a failure, including the 500, isn't retried behind the user's back.
        QCOMPARE(server->requests().size(), 1);
        QVERIFY(server->requests().first().path.startsWith(path));
        QCOMPARE(form->property(dialog == "resubmit" ? "title" : "entityId").toString(),
                 QString(dialog == "resubmit" ? "New" : "a1"));
    }

    void resubmitCoverCheckKeepsTheEarlierCover() {
        ResubmitForm form;
        handIn(form);
        form.offerCover(picked("good.png", test::pngBytes(1500, 1500)));
        QCOMPARE(form.coverFileName(), QString("good.png"));
        // One pixel too narrow, though more than high enough: both sides have to reach 1500. In
        // contrast to the band photo and the artist's cover, a refused file here leaves the
        // earlier one in place.
        form.offerCover(picked("tall.png", test::pngBytes(1499, 2000)));
        QCOMPARE(form.message(), QString("Image must be at least 1500x1500px (got 1499x2000)"));
        QCOMPARE(form.coverFileName(), QString("good.png"));
    }

    // A picked file over the service's cap is refused by its size on disk with the form's
    // inline error, before anything is read: each file is a sparse file of cap + 1 bytes whose
    // start is a valid image (or WAV header) that would pass every other check. The form keeps
    // the file it had (or, for the forms that drop a refused image, has none).
    void oversizeFilesAreRefusedBeforeReading_data() {
        // The target names the form and the pick method to drive; the test function turns it into
        // calls.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("error");
        // One byte over the cap still rounds to 10.0, so the limit and the size read the same in
        // the message. The same goes for the audio text.
        const QString image = "must be at most 10 MB (got 10.0 MB)";
        const QString audio = "must be at most 100 MB (got 100.0 MB)";
        QTest::newRow("artist avatar") << "avatar"
                                       << "Avatar " + image;
        QTest::newRow("artist cover") << "artistCover"
                                      << "Cover " + image;
        QTest::newRow("band photo") << "bandPhoto"
                                    << "Photo " + image;
        QTest::newRow("wizard cover") << "wizardCover"
                                      << "Image " + image;
        QTest::newRow("wizard single") << "wizardAudio"
                                       << "Audio " + audio;
        // An album pick can hold several files, so its error names the refused one in place of the
        // general "Audio".
        QTest::newRow("wizard album") << "wizardAlbum"
                                      << "\u201cbig.wav\u201d " + audio;
        QTest::newRow("edit image") << "editImage"
                                    << "Image " + image;
        QTest::newRow("resubmit cover") << "resubmitCover"
                                        << "Image " + image;
        QTest::newRow("resubmit audio") << "resubmitAudio"
                                        << "Audio " + audio;
    }
    void oversizeFilesAreRefusedBeforeReading() {
        QFETCH(QString, target);
        QFETCH(QString, error);
        // "wizardAlbum" takes audio but doesn't contain the word, so it is tested for separately.
        const bool isAudio = target.contains("Audio") || target == "wizardAlbum";
        const qint64 cap = isAudio ? studio::kAudioUploadCap : studio::kImageUploadCap;
        // The length is given explicitly because the header contains zero bytes; without it the
        // array would end after "RIFF". The image of 2000×2000 meets the minimum size of the forms
        // tested here, which leaves the file's size as the reason for refusal.
        const QByteArray head =
            isAudio ? QByteArray("RIFF\0\0\0\0WAVEfmt ", 16) : test::pngBytes(2000, 2000);
        const QString name = isAudio ? "big.wav" : "big.png";
        const QString path = test::sparseFile(dir.path(), name, cap + 1, head);
        QCOMPARE(QFileInfo(path).size(), cap + 1);
        picker->answers = {{path}};

        QString shown;
        // Starts as true so that a branch that forgets to set it fails the final check.
        bool taken = true;
        if (target == "avatar" || target == "artistCover") {
            ArtistCreateForm form;
            handIn(form);
            target == "avatar" ? form.pickAvatar() : form.pickCover();
            QTRY_VERIFY(!(target == "avatar" ? form.avatarError() : form.coverError()).isEmpty());
            shown = target == "avatar" ? form.avatarError() : form.coverError();
            taken = form.avatar().has_value() || form.cover().has_value();
        } else if (target == "bandPhoto") {
            BandCreateForm form;
            handIn(form);
            form.pickPhoto();
            QTRY_VERIFY(!form.photoError().isEmpty());
            shown = form.photoError();
            taken = form.photo().has_value();
        } else if (target.startsWith("wizard")) {
            ReleaseWizard wizard;
            handIn(wizard);
            if (target == "wizardCover") {
                wizard.pickCover();
                QTRY_VERIFY(!wizard.coverError().isEmpty());
                shown = wizard.coverError();
                taken = wizard.coverUrl().isValid();
            } else {
                // The type is chosen before the pick, since it decides whether the album or the
                // single takes the file.
                wizard.setReleaseType(target == "wizardAlbum" ? "album" : "single");
                target == "wizardAlbum" ? wizard.pickAlbumFiles() : wizard.pickAudio();
                QTRY_VERIFY(!wizard.audioError().isEmpty());
                shown = wizard.audioError();
                taken = wizard.hasAudio() || wizard.trackCount() > 0;
            }
        } else if (target == "editImage") {
            EntityEditForm form;
            handIn(form);
            form.setEntityType("ARTIST");
            form.pickImage();
            QTRY_VERIFY(!form.message().isEmpty());
            shown = form.message();
            taken = !form.imageFileName().isEmpty();
        } else {
            ResubmitForm form;
            handIn(form);
            target == "resubmitCover" ? form.pickCover() : form.pickAudio();
            QTRY_VERIFY(!form.message().isEmpty());
            shown = form.message();
            taken = !form.coverFileName().isEmpty() || !form.audioFileName().isEmpty();
        }
        QCOMPARE(shown, error);
        QVERIFY(!taken);
        // The picker was asked once: a refusal doesn't open it again.
        QCOMPARE(picker->requests.size(), 1);
    }

    // Cancelling the album's upload ends the submission quietly (no failure shown), sends
    // nothing further, and keeps the wizard as it was: the release can be submitted again.
    void aCancelledAlbumKeepsTheWizardAndSendsAgain() {
        ReleaseWizard wizard;
        handIn(wizard);
        QSignalSpy failed(&wizard, &ReleaseWizard::failed);
        QSignalSpy succeeded(&wizard, &ReleaseWizard::succeeded);
        server->on("POST", "/api/v1/albums/", ScriptedResponse::json(R"({"id":"alb"})"));
        ScriptedResponse slow = ScriptedResponse::json("{}");
        // Far longer than the default timeout of the QTRY macros, so a cancel without effect fails
        // the test and can't be mistaken for a late answer.
        slow.delayMs = 30000; // answered only if the cancel failed
        server->on("POST", "/api/v1/albums/alb/tracks", [&](const RecordedRequest &) {
            // The cancel is put off to the next turn of the event loop, so it doesn't run inside
            // the server's handler, which still has to return its answer. With the wizard as
            // context, the call is dropped if the wizard is destroyed first.
            QTimer::singleShot(0, &wizard, [&wizard] {
                // Shows that the cancel lands in the middle of the upload. On failure this macro
                // leaves the lambda alone, so the cancel is skipped and the wait for the wizard
                // below runs out.
                QVERIFY(wizard.submitter()->uploading());
                wizard.submitter()->cancel();
            });
            return slow;
        });
        // The second upload gets this prompt answer; the handler above is used up by the first.
        server->on("POST", "/api/v1/albums/alb/tracks", ScriptedResponse::json("{}"));
        wizard.setArtists({artist("A", ModerationStatus::Approved)});
        wizard.setArtistId("A");
        wizard.setReleaseType("album");
        wizard.setTitle("LP");
        wizard.setReleaseDate(wizard.firstSelectableDate());
        wizard.offerAlbumFiles({picked("one.wav", QByteArray(300000, 'x')),
                                picked("two.wav", QByteArray(200000, 'y'))});
        wizard.setMusicAuthor("Mia");
        for (int i = 0; i < 4; ++i)
            wizard.next();
        QVERIFY(wizard.submit());
        QVERIFY(wizard.busy());
        QTRY_VERIFY(!wizard.busy());
        // Neither signal is emitted on a cancel, which is why the test waits for busy() to clear.
        QCOMPARE(failed.size(), 0);
        QCOMPARE(succeeded.size(), 0);
        // The album's creation and the one upload that was cut off.
        QCOMPARE(server->requests().size(), 2);
        QCOMPARE(wizard.step(), 4);
        QCOMPARE(wizard.title(), QString("LP"));
        QCOMPARE(wizard.trackCount(), 2);
        QCOMPARE(wizard.musicAuthor(), QString("Mia"));

        QVERIFY(wizard.submit());
        QTRY_COMPARE(succeeded.size(), 1);
        // Nothing went out after the cancel: one upload of the tracks in each submission.
        const auto tracks = server->requestsTo("/api/v1/albums/alb/tracks");
        QCOMPARE(tracks.size(), 2);
        // Both tracks travel as parts of a single request, so the second submission sends the
        // complete album and not just what was left.
        QCOMPARE(tracks[1].body.count("name=\"audio_files\""), 2);
    }
};

// Provides main() with a Qt application object, which the event loop behind the QTRY waits and the
// network traffic needs. The moc include that follows is required because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestStudioForms)
#include "tst_studio_forms.moc"
