// The creator studio against the stand-in platform, as a creator uses it: an artist with
// avatar and banner goes to moderation and comes back approved; a single and a three-track
// album are released under it and show on the Launchpad dashboard; a single the moderator
// rejects is corrected and resubmitted. Files come from disk through the file picker; the
// forms and controllers are the ones the screens use. Set ORVANE_SHOT_DIR to keep pictures.
#include "data/utils/storage_path_resolver.h"
#include "fixtures/await.h"
#include "fixtures/screen_driver.h"
#include "fixtures/scripted_file_picker.h"
#include "platform_process.h"
#include "presentation/ai_studio/ai_studio_queries.h"
#include "presentation/ai_studio/artist_create_form.h"
#include "presentation/ai_studio/release_wizard.h"
#include "presentation/ai_studio/resubmit_form.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

// The scenario drives the forms directly wherever files are picked and opens the real dashboard
// page where the result must be seen. ScreenDriver holds the scope; forms get their controllers
// and file chooser from it through handIn, and queries attach to it with setScope. Each file
// choice is queued in the scripted picker before the pick call that consumes it. Moderation
// happens in the platform process, so the test watches for it by reloading a query. The parts
// build on each other: the approved artist's id goes into the releases, and the rejected track is
// kept for the resubmission.
const QString kEmail = QStringLiteral("creator@studio.test");

// Polls a query until done holds. Each tick waits out a running load, then tests the loaded data,
// and only asks for another load if the test failed, so a list already in the wanted state costs
// no request. Looking at loading() first also keeps done from judging a list that is about to be
// replaced. Answers false when timeoutMs runs out.
template <typename Q>
bool reloadUntil(Q &query, const std::function<bool()> &done, int timeoutMs = 20000) {
    return QTest::qWaitFor(
        [&] {
            if (query.loading())
                return false;
            if (done())
                return true;
            query.refresh();
            return false;
        },
        timeoutMs);
}

// Answers a copy of the first track with exactly this title, or nullopt. The copy stays usable
// after the query has reloaded its list. Titles serve as the key because the test knows them
// beforehand, while the ids come from the platform.
std::optional<Track> trackTitled(const QList<Track> &tracks, const QString &title) {
    for (const Track &t : tracks) {
        if (t.title == title)
            return t;
    }
    return std::nullopt;
}

} // namespace

class TestStudioFlow : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    test::ScreenDriver driver;
    // Shared with the scope, so answers queued here reach the file chooser the forms ask.
    std::shared_ptr<test::ScriptedFilePicker> picker;
    QTemporaryDir files;

    QString file(const QString &name, const QByteArray &bytes) {
        return test::writeFile(files.path(), name, bytes);
    }

    // Runs the wizard to its last step and submits; answers whether the release was accepted.
    bool release(ReleaseWizard &wizard, const QString &artistId, const QString &title,
                 const QStringList &wavs) {
        // Both spies exist before submit(), so an outcome signalled early is counted too.
        QSignalSpy succeeded(&wizard, &ReleaseWizard::succeeded);
        QSignalSpy failed(&wizard, &ReleaseWizard::failed);
        wizard.setArtistId(artistId);
        // The number of files decides the type: one WAV makes a single, three make an album. The
        // pick call further down branches on the same condition and has to agree with it.
        wizard.setReleaseType(wavs.size() > 1 ? "album" : "single");
        wizard.next();
        wizard.setTitle(title);
        // Taking the wizard's own first date keeps the test independent of the day it runs on.
        wizard.setReleaseDate(wizard.firstSelectableDate());
        picker->answers.append({file(title + "-cover.png", test::pngBytes(1500, 1500))});
        wizard.pickCover();
        // The cover may arrive after pickCover() returns, so the wizard moves on only once it
        // holds one.
        if (!QTest::qWaitFor([&] { return !wizard.coverUrl().isEmpty(); }, 5000))
            return false;
        wizard.next();
        picker->answers.append(wavs);
        wavs.size() > 1 ? wizard.pickAlbumFiles() : wizard.pickAudio();
        if (!QTest::qWaitFor([&] { return wizard.canGoNext(); }, 5000))
            return false;
        wizard.next();
        wizard.setMusicAuthor("Mia Keys");
        wizard.setLyricsAuthor("Leo Words");
        wizard.next();
        // The four next() calls above lead from step 0 to step 4. If one of them did not advance,
        // the number is lower and nothing is submitted.
        if (wizard.step() != 4 || !wizard.submit())
            return false;
        // Waiting for either signal lets a refusal end the wait at once instead of after 20
        // seconds.
        if (!QTest::qWaitFor([&] { return succeeded.size() + failed.size() > 0; }, 20000))
            return false;
        // Callers see only false, so the reason is printed here.
        if (!failed.isEmpty())
            qWarning() << "release failed:" << failed.at(0).at(0).toString();
        return succeeded.size() == 1;
    }

    // What the screens hand the forms they create.
    void handIn(ArtistCreateForm &form) {
        form.setController(driver.scope().aiArtistCreateController());
        form.setFileChooser(driver.scope().fileChooser());
    }
    void handIn(ReleaseWizard &wizard) {
        wizard.setTrackReleaseController(driver.scope().trackReleaseController());
        wizard.setAlbumReleaseController(driver.scope().albumReleaseController());
        wizard.setFileChooser(driver.scope().fileChooser());
    }
    void handIn(ResubmitForm &form) {
        form.setController(driver.scope().trackResubmitController());
        form.setFileChooser(driver.scope().fileChooser());
    }

private slots:
    void initTestCase() {
        // The moderation delay leaves time to see the artist as Pending before the platform
        // approves it.
        platform = std::make_unique<PlatformProcess>(
            QStringList{"--moderation-delay", "2", "--catalogue-size", "40"});
        QVERIFY2(platform->start(), platform->output().constData());
        HttpClient http(platform->baseUrl());
        QVERIFY(!http.signIn(kEmail).isEmpty()); // the account exists from here on
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        driver.makeScope({}, QUrl(platform->baseUrl()));
        picker = std::make_shared<test::ScriptedFilePicker>();
        driver.scope().setFilePicker(picker);
        test::await(driver.scope().authController()->signInAsync(kEmail, "secret123"));
        QVERIFY(driver.scope().authStatus());
    }
    void cleanupTestCase() {
        // The client closes first, while its server is still running.
        driver.close();
        platform.reset();
    }

    void createRelaseAndResubmit() {
        // --- an artist with avatar and banner: pending, then approved ---
        MyArtistsQuery artists;
        artists.setScope(&driver.scope());
        LaunchpadGenresQuery genres;
        genres.setScope(&driver.scope());
        // The artist list is loaded while still empty, so the one entry found after the submission
        // proves a reload.
        QTRY_VERIFY(!artists.loading() && !genres.loading());
        QVERIFY(!genres.genres().isEmpty());
        ArtistCreateForm artistForm;
        handIn(artistForm);
        QSignalSpy created(&artistForm, &ArtistCreateForm::succeeded);
        // Answers are used in order: avatar, then banner. The banner is exactly the 1600 by 420
        // that the client names as the minimum for a cover upload; the avatar is above the 500 by
        // 500 for a photo.
        picker->answers = {{file("avatar.png", test::pngBytes(640, 640))},
                           {file("banner.png", test::pngBytes(1600, 420))}};
        artistForm.pickAvatar();
        // The first pick has to finish before the second starts, or the two images could change
        // places.
        QTRY_VERIFY(artistForm.avatar().has_value());
        artistForm.pickCover();
        QTRY_VERIFY(artistForm.cover().has_value());
        artistForm.setName("Neon Echo");
        artistForm.setGenreId(genres.genres().first().id);
        artistForm.setIsAi(true);
        artistForm.setBio("Night-drive synthwave.");
        QVERIFY(artistForm.submit());
        QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, 20000);
        // The controller reloaded the list: the new artist is there, waiting for review.
        QTRY_VERIFY(!artists.loading() && artists.artists().size() == 1);
        // A copy: its id serves the releases below, while its status stays Pending after the list
        // reloads.
        const ArtistSummary artist = artists.artists().first();
        QCOMPARE(artist.name, QString("Neon Echo"));
        QCOMPARE(artist.moderationStatus, ModerationStatus::Pending);
        QVERIFY(artist.imageUrl.has_value());
        QVERIFY(reloadUntil(artists, [&] {
            return artists.artists().first().moderationStatus == ModerationStatus::Approved;
        }));

        // --- a single, a three-track album, and a single the moderator will reject ---
        MyBandsQuery bands;
        bands.setScope(&driver.scope());
        ReleaseWizard single;
        handIn(single);
        // Handed over after the approval, so the wizard gets the artist with its Approved status.
        single.setArtists(artists.artists());
        QVERIFY(release(single, artist.id, "First Light", {file("first-light.wav", makeWav(3))}));
        ReleaseWizard album;
        handIn(album);
        album.setArtists(artists.artists());
        QVERIFY(release(album, artist.id, "Night Drive",
                        {file("Night_Drive-Intro.wav", makeWav(2)),
                         file("Neon-Roads.wav", makeWav(3)), file("Last_Exit.wav", makeWav(2))}));
        ReleaseWizard doomed;
        handIn(doomed);
        doomed.setArtists(artists.artists());
        // The title decides the outcome: the track is rejected under this one and approved further
        // down as "Accept Me".
        QVERIFY(release(doomed, artist.id, "Reject Me", {file("reject-me.wav", makeWav(2))}));

        MyTracksQuery tracks;
        tracks.setScope(&driver.scope());
        // One single, three album tracks and the doomed single: 1 + 3 + 1 = 5.
        QVERIFY(reloadUntil(tracks, [&] { return tracks.tracks().size() == 5; }));
        // Album track titles come from the file names, without the extension and with "_" and "-"
        // turned into blanks: Night_Drive-Intro.wav becomes "Night Drive Intro".
        const QStringList released = {"First Light", "Night Drive Intro", "Neon Roads", "Last Exit",
                                      "Reject Me"};
        for (const QString &title : released)
            QVERIFY2(trackTitled(tracks.tracks(), title), qPrintable(title));
        QVERIFY(reloadUntil(tracks, [&] {
            const auto t = trackTitled(tracks.tracks(), "Reject Me");
            return t && t->moderationStatus == ModerationStatus::Rejected;
        }));

        // --- the dashboard shows them ---
        QQuickItem *page = driver.open("/ai-studio");
        QVERIFY(page);
        QTRY_VERIFY(driver.find("dashboardScroll") && driver.find("dashboardScroll")->isVisible());
        QObject *dashboard = page->property("dashboard").value<QObject *>();
        QVERIFY(dashboard);
        QTRY_COMPARE(dashboard->property("artists").toList().size(), 1);
        driver.shoot("studio-dashboard-artists.png");
        QVERIFY(driver.click(driver.find("toolbarTab_tracks")));
        QTRY_COMPARE(driver.findAll("trackRow").size(), 5);
        QTRY_VERIFY(driver.findAll("rejectionMark").size() == 1);
        driver.shoot("studio-dashboard-releases.png");
        // With one row left of five, the first row clicked below can only be the rejected track.
        QVERIFY(driver.click(driver.find("filterPill_REJECTED")));
        QTRY_COMPARE(driver.findAll("trackRow").size(), 1);

        // --- the rejected single, corrected and sent back ---
        QVERIFY(driver.click(driver.findAll("trackRow").first()));
        QTRY_VERIFY(driver.find("resubmitButton") && driver.find("resubmitButton")->isVisible());
        QVERIFY(driver.find("rejectionReason")->isVisible());
        driver.shoot("studio-resubmit-dialog.png");
        // Read before close() takes the screens down.
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
        driver.close();
        // A fresh scope starts without the earlier session, hence the second sign-in. The
        // resubmission picks no file, so the scripted picker is not set again.
        driver.makeScope({}, QUrl(platform->baseUrl()));
        test::await(driver.scope().authController()->signInAsync(kEmail, "secret123"));

        // The dereference relies on the wait above, which ended only once this title was in the
        // list.
        const Track rejected = *trackTitled(tracks.tracks(), "Reject Me");
        QVERIFY(!rejected.moderationNotes.value_or(QString()).isEmpty());
        MyTracksQuery afterResubmit;
        // Attached before the resubmission, so that the controller's success has a live list to
        // reload.
        afterResubmit.setScope(&driver.scope());
        QTRY_VERIFY(!afterResubmit.loading());
        ResubmitForm resubmit;
        handIn(resubmit);
        QSignalSpy resubmitted(&resubmit, &ResubmitForm::succeeded);
        resubmit.setTrack(rejected);
        // Set after the track, so the corrected title is the one the form holds at submit.
        resubmit.setProperty("title", QString("Accept Me"));
        QVERIFY(resubmit.submit());
        QTRY_COMPARE_WITH_TIMEOUT(resubmitted.size(), 1, 20000);
        QTRY_VERIFY(!afterResubmit.loading());
        const auto back = trackTitled(afterResubmit.tracks(), "Accept Me");
        QVERIFY(back);
        // The same id under the new title: the resubmission changed the existing track and added
        // no second one.
        QCOMPARE(back->id, rejected.id);
        QCOMPARE(back->moderationStatus, ModerationStatus::Pending);
        QVERIFY(reloadUntil(afterResubmit, [&] {
            const auto t = trackTitled(afterResubmit.tracks(), "Accept Me");
            return t && t->moderationStatus == ModerationStatus::Approved;
        }));
    }
};

QTEST_MAIN(TestStudioFlow)
#include "tst_studio_flow.moc"
