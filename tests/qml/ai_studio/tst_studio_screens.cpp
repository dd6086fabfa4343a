// The studio's screens render in the real root view at 1280 x 800 without a QML warning:
// signed out (the gates), and signed in against the stand-in platform: the dashboard with its
// create view and chooser, the artist and band forms with images and members, every wizard
// step for a single and an album, and the edit dialog. Set ORVANE_SHOT_DIR to keep pictures.
#include "data/utils/storage_path_resolver.h"
#include "fixtures/await.h"
#include "fixtures/screen_driver.h"
#include "fixtures/scripted_file_picker.h"
#include "platform_process.h"
#include "presentation/ai_studio/artist_create_form.h"
#include "presentation/ai_studio/band_create_form.h"
#include "presentation/ai_studio/release_wizard.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {
// Starts one platform process for the whole class, seeds it with two artists and a band over HTTP,
// then clicks through the studio's screens with a shared driver. Each test makes a new scope,
// directly or through signIn, before it opens a route, and the card counts it expects rest on the
// seeded data. Clicks go to the QML items, while results are often read from the C++ form and
// wizard objects behind them. The tests end by requiring that QML gave no warnings.
const QString kEmail = QStringLiteral("render@studio.test");

// Looks a descendant up by its C++ type alone, with no object name. A null page gives null, so the
// caller's QVERIFY reports the problem instead of the lookup crashing.
template <typename T>
T *child(QQuickItem *page) {
    return page ? page->findChild<T *>() : nullptr;
}
} // namespace

class TestStudioScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    test::ScreenDriver driver;
    std::shared_ptr<test::ScriptedFilePicker> picker;
    QTemporaryDir files;

    // A failed check returns only from this helper, but it still marks the running test as failed
    // and prints the collected warnings.
    void noWarnings() {
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
    }

    // The order matters: the picker is set on the scope just made, and sign-in is awaited before
    // the caller opens a route, so the page starts out signed in. The picker is new each time, so
    // answers left by an earlier test are not carried over; a test fills in its own answers later
    // through the shared pointer.
    void signIn() {
        driver.makeScope({}, QUrl(platform->baseUrl()));
        picker = std::make_shared<test::ScriptedFilePicker>();
        driver.scope().setFilePicker(picker);
        test::await(driver.scope().authController()->signInAsync(kEmail, "secret123"));
        QVERIFY(driver.scope().authStatus());
    }

private slots:
    void initTestCase() {
        platform = std::make_unique<PlatformProcess>(
            QStringList{"--moderation-delay", "0", "--catalogue-size", "40"});
        QVERIFY2(platform->start(), platform->output().constData());
        // This is a static setting rather than part of a scope, so it is made once here, before
        // any test builds its scope.
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        // One approved artist and band for the creator, through the service's own API.
        HttpClient http(platform->baseUrl());
        const QByteArray token = http.signIn(kEmail);
        QVERIFY(!token.isEmpty());
        const HttpAnswer artist = http.post(
            "/api/v1/artists/", R"({"name":"Neon Echo","is_ai":true,"is_group":false})", token);
        QVERIFY2(artist.status < 300, artist.body.constData());
        QVERIFY(http.post("/api/v1/artists/", R"({"name":"Rejected Pulse","is_ai":true})", token)
                    .status < 300);
        QVERIFY(http.post("/api/v1/bands/", R"({"name":"The Loops"})", token).status < 300);
        http.get("/api/v1/artists/my", token); // moderation runs on the next request
    }
    void cleanupTestCase() {
        // The screens are closed before the process goes, so that no open page is left talking to
        // a platform that has ended.
        driver.close();
        platform.reset();
    }

    void signedOutShowsTheGates() {
        // No auth values are handed over and the URL is not taken from the platform process, so
        // the gates have to appear without a session or its help.
        driver.makeScope({}, QUrl("http://127.0.0.1:9"));
        QQuickItem *page = driver.open("/ai-studio");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("AiStudioScreen"));
        QVERIFY(driver.find("SignInGate")->isVisible());
        driver.shoot("studio-signed-out.png");
        QVERIFY(driver.click(driver.find("gateSignInButton")));
        QTRY_COMPARE(driver.scope().router()->location(), QString("/auth/sign-in"));
        driver.scope().router()->go("/ai-studio/wizard");
        QTRY_VERIFY(driver.find("wizardSignInGate") &&
                    driver.find("wizardSignInGate")->isVisible());
        noWarnings();
    }

    void dashboardWithCreateViewAndChooser() {
        signIn();
        QQuickItem *page = driver.open("/ai-studio");
        QVERIFY(page);
        QTRY_VERIFY(driver.find("dashboardScroll") && driver.find("dashboardScroll")->isVisible());
        // The page opens on the two seeded artists; the bands tab further down then shows the
        // single seeded band. Seeding another artist or band means changing these counts.
        QTRY_COMPARE(driver.findAll("profileCard").size(), 2);
        driver.shoot("studio-dashboard.png");
        QVERIFY(driver.click(driver.find("toolbarTab_bands")));
        QTRY_COMPARE(driver.findAll("profileCard").size(), 1);
        QVERIFY(driver.click(driver.find("toolbarTab_tracks")));
        // Nothing in this class submits a track: the wizard test stops at its last step without
        // pressing wizardSubmit. The list is therefore empty whichever tests ran before.
        QTRY_VERIFY(driver.findAll("trackRow").isEmpty());
        QVERIFY(driver.click(driver.find("createNewButton")));
        QTRY_VERIFY(driver.find("CreateTypeOption_bands"));
        driver.shoot("studio-create-chooser.png");
        QVERIFY(driver.click(driver.find("CreateTypeOption_bands")));
        QTRY_VERIFY(driver.find("createView")->isVisible());
        driver.shoot("studio-create-view.png");
        QVERIFY(driver.click(driver.find("createContinueButton")));
        QTRY_COMPARE(driver.scope().router()->location(), QString("/ai-studio/band-create"));
        noWarnings();
    }

    void editDialogOfAnApprovedArtist() {
        signIn();
        QVERIFY(driver.open("/ai-studio"));
        QTRY_VERIFY(!driver.findAll("editButton").isEmpty());
        QVERIFY(driver.click(driver.findAll("editButton").first()));
        QTRY_VERIFY(driver.find("editSubmitButton") &&
                    driver.find("editSubmitButton")->isVisible());
        driver.shoot("studio-edit-dialog.png");
        // The dialog is submitted just as it opened, with no field touched, and that is what
        // brings up the message checked below.
        QVERIFY(driver.click(driver.find("editSubmitButton")));
        QTRY_VERIFY(driver.find("editMessage")->isVisible());
        QCOMPARE(driver.find("editMessage")->property("text").toString(),
                 QString("No changes to submit"));
        noWarnings();
    }

    void artistAndBandForms() {
        signIn();
        QQuickItem *page = driver.open("/ai-studio/create");
        QVERIFY(page);
        auto *artistForm = child<ArtistCreateForm>(page);
        QVERIFY(artistForm);
        // Each inner list answers one opening of the picker, in order. The avatar box gets the 600
        // by 600 picture and takes it; the cover box gets the 1200 by 300 one and shows its error.
        picker->answers = {{test::writeFile(files.path(), "a.png", test::pngBytes(600, 600))},
                           {test::writeFile(files.path(), "b.png", test::pngBytes(1200, 300))}};
        QVERIFY(driver.click(driver.find("avatarBox")));
        QTRY_VERIFY(artistForm->avatar().has_value());
        QVERIFY(driver.click(driver.find("coverBox")));
        QTRY_VERIFY(driver.find("coverError")->isVisible());
        QVERIFY(driver.click(driver.find("createArtistButton"))); // no name yet
        QTRY_COMPARE(artistForm->nameError(), QString("Required"));
        driver.shoot("studio-artist-create.png");
        noWarnings();

        // Opening a second route keeps the scope and its sign-in but gives a new page, so the form
        // has to be looked up again from it.
        page = driver.open("/ai-studio/band-create");
        QVERIFY(page);
        auto *bandForm = child<BandCreateForm>(page);
        QVERIFY(bandForm);
        QTRY_VERIFY(driver.find("addMemberButton") && driver.find("addMemberButton")->isVisible());
        QVERIFY(driver.click(driver.find("addMemberButton")));
        QVERIFY(driver.click(driver.find("addMemberButton")));
        QTRY_COMPARE(driver.findAll("memberRow").size(), 2);
        // Only row 0 is given an artist. The row removed next is the last one, so the filled row
        // is the one that stays. Taking first() relies on the seeded approved artist being in the
        // list.
        bandForm->setMemberArtist(0, bandForm->approvedArtists().first().id);
        QVERIFY(driver.click(driver.findAll("removeMember").last()));
        QTRY_COMPARE(driver.findAll("memberRow").size(), 1);
        driver.shoot("studio-band-create.png");
        noWarnings();
    }

    // The type also goes into the picture names, so the two runs do not overwrite each other's
    // shots.
    void wizardSteps_data() {
        QTest::addColumn<QString>("type");
        QTest::newRow("single") << "single";
        QTest::newRow("album") << "album";
    }
    void wizardSteps() {
        QFETCH(QString, type);
        signIn();
        QQuickItem *page = driver.open("/ai-studio/wizard");
        QVERIFY(page);
        auto *wizard = page->property("wizard").value<ReleaseWizard *>();
        QVERIFY(wizard);
        QTRY_COMPARE(driver.findAll("wizardArtistCard").size(), 2);
        QQuickItem *approved = nullptr;
        for (QQuickItem *card : driver.findAll("wizardArtistCard")) {
            // Both artists get a card, but only one at full opacity is accepted as the approved
            // artist to click.
            if (card->opacity() == 1.0)
                approved = card;
        }
        QVERIFY(driver.click(approved));
        QVERIFY(driver.click(driver.find(type == "album" ? "typeAlbum" : "typeSingle")));
        QTRY_VERIFY(wizard->canGoNext());
        driver.shoot("studio-wizard-" + type + "-0.png");
        QVERIFY(driver.click(driver.find("wizardNext")));

        QTRY_VERIFY(driver.find("releaseTitle"));
        wizard->setTitle(type == "album" ? "Night Drive" : "First Light");
        // The date comes from the picker, which then shows that day (and only it) as chosen.
        QObject *datePicker = page->findChild<QObject *>("ReleaseDatePicker");
        QVERIFY(datePicker);
        const QDate first = wizard->firstSelectableDate();
        // The cell is named by day of the month alone, for example dayCell_7 for the 7th, so this
        // relies on the picker opening on the month of the first selectable date.
        const QString cell = "dayCell_" + QString::number(first.day());
        QVERIFY(driver.click(driver.find("releaseDateButton")));
        QTRY_VERIFY(driver.find(cell) && driver.find(cell)->isVisible());
        QVERIFY(!driver.find(cell)->property("chosen").toBool());
        QVERIFY(driver.click(driver.find(cell)));
        QTRY_COMPARE(wizard->releaseDate(), first);
        QTRY_VERIFY(!datePicker->property("opened").toBool());
        QVERIFY(driver.click(driver.find("releaseDateButton")));
        QTRY_VERIFY(datePicker->property("opened").toBool());
        // The picker has been opened again to see what it remembers. Every day of the month must
        // have a cell, and chosen must be true for the picked day and false for all the others.
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            QQuickItem *dayCell = driver.find("dayCell_" + QString::number(day));
            QVERIFY(dayCell);
            QCOMPARE(dayCell->property("chosen").toBool(), day == first.day());
        }
        driver.shoot("studio-wizard-" + type + "-date.png");
        QMetaObject::invokeMethod(datePicker, "close");
        // Waits for the picker to be gone from view, since the next click has to land on the cover
        // box in the page.
        QTRY_VERIFY(!datePicker->property("visible").toBool());
        // One pixel short of square is enough for the cover to be refused. The wizard still moves
        // on afterwards, so a refused cover does not block this step.
        picker->answers = {{test::writeFile(files.path(), "c.png", test::pngBytes(1500, 1499))}};
        QVERIFY(driver.click(driver.find("wizardCoverBox")));
        QTRY_VERIFY(driver.find("wizardCoverError")->isVisible());
        driver.shoot("studio-wizard-" + type + "-1.png");
        QVERIFY(driver.click(driver.find("wizardNext")));

        QTRY_VERIFY(driver.find("uploadWavButton"));
        if (type == "album") {
            // One opening of the picker returns all three files here, which later gives three
            // track rows. The single gets one file and shows singleAudioBox instead.
            picker->answers = {{test::writeFile(files.path(), "My_New-Song.final.wav", makeWav(2)),
                                test::writeFile(files.path(), "Neon-Roads.wav", makeWav(3)),
                                test::writeFile(files.path(), "Last_Exit.wav", makeWav(2))}};
        } else {
            picker->answers = {{test::writeFile(files.path(), "first-light.wav", makeWav(3))}};
        }
        QVERIFY(driver.click(driver.find("uploadWavButton")));
        QTRY_VERIFY(wizard->canGoNext());
        if (type == "album") {
            QTRY_COMPARE(driver.findAll("albumTrackRow").size(), 3);
            // Indexes count from 0, so these are the second moveUp button and the third toggle
            // that findAll returns. The order and flag that result are not compared; the clicks
            // must land and raise no warning.
            QVERIFY(driver.click(driver.findAll("moveUp")[1]));
            QVERIFY(driver.click(driver.findAll("explicitToggle")[2]));
        } else {
            QTRY_VERIFY(driver.find("singleAudioBox")->isVisible());
        }
        driver.shoot("studio-wizard-" + type + "-2.png");
        QVERIFY(driver.click(driver.find("wizardNext")));

        QTRY_VERIFY(driver.find("musicAuthor"));
        wizard->setMusicAuthor("Mia Keys");
        wizard->setLyricsAuthor("Leo Words");
        driver.shoot("studio-wizard-" + type + "-3.png");
        QVERIFY(driver.click(driver.find("wizardNext")));
        QTRY_VERIFY(driver.find("wizardSubmit")->isVisible());
        driver.shoot("studio-wizard-" + type + "-4.png");
        // Steps count from 0, so the fifth and last one is 4, matching the number in the last
        // picture's name.
        QCOMPARE(wizard->step(), 4);
        noWarnings();
    }
};

QTEST_MAIN(TestStudioScreens)
#include "tst_studio_screens.moc"
