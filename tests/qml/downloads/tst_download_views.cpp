// Downloads as the listener sees them, in the real root view at 1280 x 800 over a platform on
// 127.0.0.1: the "Download" switch follows the plan (disabled with the reason and a way to the
// plans), a playlist shows its progress and the sidebar the overall one, the library offline
// lists the downloads and plays them, other pages say they need a connection, the account page
// shows the space and removes everything, and a plan that lost downloads is told. Set
// ORVANE_SHOT_DIR to keep pictures.
#include "data/utils/storage_path_resolver.h"
#include "fixtures/await.h"
#include "fixtures/qml_harness.h"
#include "fixtures/screen_driver.h"
#include "fixtures/scripted_file_picker.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"
#include "presentation/downloads/download_format.h"
#include "presentation/shell/notices.h"
#include "services/audio/player_controller.h"
#include "services/downloads/download_manager.h"

#include "../../integration/audio/audio_fixture.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using orvane::test::tokenFor;
using test::RecordedRequest;
using test::ScriptedResponse;

namespace {

// Each test drives the real views while a scripted HTTP server plays the platform. init scripts
// the answers, open builds a signed-in scope and shows a page, and downloadPlaylist switches the
// playlist's download on. The tests then compare what the views say with the DownloadManager and
// the files on disk. canDownload and slowFrom are read when a request arrives, so a test can
// change the platform's answers, even midway. This limit of 20 seconds bounds the longer waits and
// is well under the minute a slow track takes.
constexpr int kTimeout = 20000;
// A track's place in this list decides its title, its length, its audio and, through slowFrom,
// whether it is slow.
const QStringList kTracks = {"t1", "t2", "t3", "t4", "t5", "t6"};

// Builds one track as the platform sends it. For "t3" the index is 2, which gives "Night Drive"
// and 150 + 17 * 2 = 184 seconds; the audio file served is only 4 seconds long. The audio and
// image paths are relative and are resolved against the base address set in init. An id outside
// kTracks would be its own title.
QByteArray trackJson(const QString &id) {
    static const QStringList titles = {"Neon Rain",    "Glass Harbour", "Night Drive",
                                       "Static Bloom", "Low Orbit",     "Paper Moons"};
    const int i = int(kTracks.indexOf(id));
    return QStringLiteral(
               R"({"id":"%1","title":"%2","duration":%3,"audio_url":"songs/%1.wav",)"
               R"("image_url":"songs/%1.png","artist_name":"Nova Vale","artist_id":"a1"})")
        .arg(id, titles.value(i, id))
        .arg(150 + 17 * i)
        .toUtf8();
}

} // namespace

// Qt Test uses one object for all the tests, so what a test changes here lasts until init sets it
// again. The driver is declared after the server and the directory and is therefore destroyed
// before them.
class TestDownloadViews : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHttpServer> server;
    // Holds the settings and the downloads. A new one for each test means that none starts with
    // another's files.
    std::unique_ptr<QTemporaryDir> dir;
    test::ScreenDriver driver;
    // JSON text, not a bool: it is put into the billing answer as it stands, so it has to be
    // "true" or "false".
    QByteArray canDownload = "true";
    // Tracks from this index on answer only after a minute (a download in progress).
    int slowFrom = 100;

    QQuickItem *find(const QString &name, QQuickItem *root = nullptr) {
        return driver.find(name, root);
    }
    // What the views and the client warned about, less Qt's own note when a transfer that had
    // already failed is cancelled (the slow files of these tests), which is not the views' doing.
    QStringList viewWarnings() {
        QStringList out = driver.qml().warnings();
        out.removeIf([](const QString &w) {
            return w.startsWith(QLatin1String("QNetworkReplyImplPrivate::error: Internal problem"));
        });
        return out;
    }
    QString warnings() { return viewWarnings().join('\n'); }
    // Looked up through the scope at every call, because open makes a new scope.
    DownloadManager *downloads() { return driver.scope().downloads(); }
    // Needs the server and the directory from init. The stored tokens make the listener "u1", who
    // is also the owner of the scripted playlist. The scope has to be made before the page is
    // opened, since the page works on it.
    QQuickItem *open(const QString &path) {
        AppScope::SessionOptions options;
        options.tokenStore = std::make_shared<MemoryTokenStore>(
            QHash<QString, QString>{{"auth.accessToken", tokenFor("u1")},
                                    {"auth.userId", "u1"},
                                    {"auth.userEmail", "mira@orvane.test"}});
        options.apiBaseUrl = server->baseUrl();
        options.settingsFile = dir->filePath("settings.ini");
        options.downloadsRoot = dir->filePath("downloads");
        driver.makeScope(std::move(options));
        return driver.open(path);
    }
    // A page's texts, to find what it says.
    bool shows(const QString &text) {
        // Part of a text is enough for a match. The texts of separate items are joined by line
        // breaks, so a phrase spread over two items is not found.
        return test::textsShown(driver.window()->contentItem()).join('\n').contains(text);
    }
    // Starts the download from the playlist page, which must be open. The switch may wait for the
    // plan to arrive before it is enabled. On return the playlist is recorded as a download, but
    // its files may still be on their way; a test that needs them all must also wait for idle and
    // the file count.
    void downloadPlaylist() {
        QQuickItem *toggle = find("downloadToggle");
        QVERIFY(toggle);
        QTRY_VERIFY_WITH_TIMEOUT(toggle->isEnabled(), kTimeout);
        QVERIFY(driver.click(toggle));
        QTRY_VERIFY_WITH_TIMEOUT(downloads()->isDownloaded("playlist", "p1"), kTimeout);
    }
    // Counts files at any depth. A folder that does not exist gives 0, so the result is the same
    // whether a removal empties the folder or deletes it.
    int filesIn(const QString &folder) {
        int n = 0;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++n;
        }
        return n;
    }

private slots:
    // Fixes how numbers are written, so texts such as sizes do not depend on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The server comes first because its address goes into the resolver, and later, through open,
    // into the scope. Nothing is shown yet, so a test can still change the plan or the slow tracks
    // before it opens a page.
    void init() {
        canDownload = "true";
        // Beyond the last index, 5, so no track is slow.
        slowFrom = 100;
        server = std::make_unique<test::TestHttpServer>();
        dir = std::make_unique<QTemporaryDir>();
        // The base address is shared by the whole program and has to be set again for each test's
        // server.
        StoragePathResolver::setBaseUrl(server->url("/music-files"));
        QByteArray list;
        for (const QString &id : kTracks)
            list += (list.isEmpty() ? "" : ",") + trackJson(id);
        server->on("GET", "/api/v1/playlists/p1",
                   ScriptedResponse::json(R"({"id":"p1","title":"Road Trip","user_id":"u1",)"
                                          R"("owner_name":"mira","description":"Night miles.",)"
                                          R"("tracks":[)" +
                                          list + "]}"));
        server->on("GET", "/api/v1/playlists/",
                   ScriptedResponse::json(R"([{"id":"p1","title":"Road Trip","user_id":"u1"}])"));
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json("[" + list + "]"));
        // Liked Songs holds one track, so its download is a single song.
        server->on("GET", "/api/v1/likes/tracks", ScriptedResponse::json(R"([{"track_id":"t2"}])"));
        server->on("GET", "/api/v1/likes/playlists", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/follows/artists", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/recently-played/", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/genres/", ScriptedResponse::json("[]"));
        server->on("POST", "/api/v1/recently-played/", ScriptedResponse::json("{}", 201));
        // A function rather than a fixed answer: it reads canDownload at each request, which lets
        // a test withdraw downloads while the app is running.
        server->on("GET", "/api/v1/billing/me", [this](const RecordedRequest &) {
            return ScriptedResponse::json(R"({"plan_code":"pro","credits_balance":120,)"
                                          R"("can_download":)" +
                                          canDownload + "}");
        });
        server->on("GET", "/api/v1/billing/plans", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/billing/credit-packs", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/billing/payments",
                   ScriptedResponse::json(R"({"items":[],"total":0,"offset":0,"limit":20})"));
        for (int i = 0; i < kTracks.size(); ++i) {
            const QString id = kTracks.at(i);
            // The index is captured by value for each route, while slowFrom is read at the time of
            // the request. With slowFrom = 2, t1 and t2 answer at once and t3 to t6 after 60
            // seconds, longer than any single wait in these tests.
            server->on(
                "GET", "/music-files/songs/" + id + ".wav", [this, i](const RecordedRequest &) {
                    ScriptedResponse r =
                        ScriptedResponse::bytes(test::makeWav(4.0, 300 + 40 * i), "audio/wav");
                    if (i >= slowFrom)
                        r.delayMs = 60000;
                    return r;
                });
        }
        // Every cover, at any size, is a small picture.
        server->setFallback([](const RecordedRequest &r) {
            // The .wav test keeps an unscripted song from being answered with a picture; it gets
            // the 404 below like any other unknown path.
            if (r.path.startsWith("/music-files/songs/") && !r.path.endsWith(".wav"))
                return ScriptedResponse::bytes(test::pngBytes(8, 8), "image/png");
            return ScriptedResponse::json(R"({"detail":"Not found"})", 404);
        });
    }
    // The views close first, so they stop using the server and the download folder before these
    // go.
    void cleanup() {
        driver.close();
        server.reset();
        dir.reset();
    }

    // The switch on the playlist page and on Liked Songs: usable while the plan includes
    // downloads; otherwise disabled with the reason and a way to the plans.
    void theSwitchFollowsThePlan_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("canDownload");
        QTest::newRow("playlist, included") << "/playlist/p1" << QByteArray("true");
        QTest::newRow("playlist, not included") << "/playlist/p1" << QByteArray("false");
        QTest::newRow("liked songs, included") << "/library" << QByteArray("true");
        QTest::newRow("liked songs, not included") << "/library" << QByteArray("false");
    }
    void theSwitchFollowsThePlan() {
        QFETCH(QString, path);
        QFETCH(QByteArray, canDownload);
        // The fetched value is a local with the same name, so this-> is needed to reach the member
        // that the billing answer reads. It is set before the page opens, because the plan may be
        // asked for from then on.
        this->canDownload = canDownload;
        QVERIFY(open(path));
        // The lookup is repeated inside the wait, since the switch does not exist until the page
        // has been built.
        QQuickItem *toggle = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((toggle = find("downloadToggle")) && toggle->isVisible(),
                                 kTimeout);
        // Until billing has answered, the switch cannot reflect the plan, so its state is compared
        // only after that.
        QTRY_COMPARE_WITH_TIMEOUT(downloads()->plan() != DownloadManager::Plan::Unknown, true,
                                  kTimeout);
        const bool included = canDownload == "true";
        QCOMPARE(toggle->isEnabled(), included);
        // Holds in both cases: even a disabled switch stays in the tab order.
        QCOMPARE(toggle->property("activeFocusOnTab").toBool(), true);
        QQuickItem *link = find("downloadPlansLink");
        QVERIFY(link);
        QCOMPARE(link->isVisible(), !included);
        if (included) {
            // Reached and used from the keyboard.
            toggle->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(driver.window(), Qt::Key_Space);
            // A download is identified by its kind and an id. There is one set of liked songs, so
            // its id is empty; the playlist is "p1".
            const QString kind = path == "/library" ? "liked" : "playlist";
            QTRY_VERIFY_WITH_TIMEOUT(downloads()->isDownloaded(kind, kind == "liked" ? "" : "p1"),
                                     kTimeout);
            // The manager knows first, and the switch follows, hence a wait of its own.
            QTRY_VERIFY_WITH_TIMEOUT(toggle->property("checked").toBool(), kTimeout);
        } else {
            QTRY_VERIFY(shows("Your plan does not include downloads."));
            link->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(driver.window(), Qt::Key_Return);
            QTRY_COMPARE(driver.scope().router()->path(), QString("/billing"));
            QVERIFY(!downloads()->isDownloaded("playlist", "p1"));
            // The server's record of requests confirms from the other side that this song was not
            // fetched.
            QVERIFY(server->requestsTo("/music-files/songs/t1.wav").isEmpty());
        }
        QVERIFY2(viewWarnings().isEmpty(), qPrintable(warnings()));
    }

    void aPlaylistShowsItsProgressAndTheSidebarTheWhole() {
        slowFrom = 2; // two arrive, the rest take a minute
        QVERIFY(open("/playlist/p1"));
        // Returns although four files are a minute away, because it waits only for the playlist to
        // be recorded.
        downloadPlaylist();
        QTRY_COMPARE_WITH_TIMEOUT(downloads()->filesDone(), 2, kTimeout);
        QQuickItem *status = find("downloadStatus");
        QTRY_COMPARE_WITH_TIMEOUT(status->property("text").toString(),
                                  QString("Downloading 2 of 6"), kTimeout);
        QVERIFY(find("downloadProgress")->isVisible());
        // Two whole files of six are at least a third of the bar.
        QTRY_VERIFY(find("downloadProgress")->property("value").toDouble() >= 2.0 / 6.0);
        QQuickItem *indicator = find("downloadsIndicator");
        QTRY_VERIFY(indicator->isVisible());
        // Nothing else is being downloaded, so the overall count equals the playlist's.
        QCOMPARE(find("downloadsIndicatorText")->property("text").toString(),
                 QString("Downloading 2 of 6 songs"));
        driver.shoot("downloads_playlist_downloading.png");
        // The sidebar's line opens the library, from the keyboard too.
        indicator->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(driver.window(), Qt::Key_Return);
        QTRY_COMPARE(driver.scope().router()->path(), QString("/library"));
        QVERIFY2(viewWarnings().isEmpty(), qPrintable(warnings()));
    }

    void offlineTheLibraryListsTheDownloadsAndPlaysThem() {
        QVERIFY(open("/playlist/p1"));
        downloadPlaylist();
        // All six files must be on disk before the server goes away; the playlist being recorded
        // is not enough for that.
        QTRY_VERIFY_WITH_TIMEOUT(downloads()->idle() && downloads()->filesDone() == 6, kTimeout);
        QTRY_COMPARE(find("downloadStatus")->property("text").toString(), QString("Downloaded"));
        QVERIFY(!find("downloadsIndicator")->isVisible());

        // The server stops first, and then connectivity is told of a failure, so the app turns
        // offline now and not at its next failed request. Only after that is the library opened.
        server->goDown();
        driver.scope().connectivity()->reportTransportFailure();
        driver.scope().router()->go("/library");
        QTRY_VERIFY_WITH_TIMEOUT(
            find("OfflineLibraryView") && find("OfflineLibraryView")->isVisible(), kTimeout);
        QVERIFY(driver.waitUntilShown(find("OfflineLibraryView")));
        QList<QQuickItem *> rows;
        // The assignment inside the wait leaves the result of the last attempt in rows, which the
        // next lines use.
        QTRY_COMPARE((rows = driver.findAll("offlineCollection")).size(), 1);
        QCOMPARE(find("offlineCollectionTitle", rows.first())->property("text").toString(),
                 QString("Road Trip"));
        driver.shoot("downloads_library_offline.png");

        QVERIFY(driver.click(rows.first()));
        QTRY_COMPARE(driver.findAll("TrackListTile").size(), 6);
        QVERIFY(driver.click(find("offlinePlayAllButton")));
        PlayerController *player = driver.scope().playerController();
        QVERIFY(player);
        // With the server down, reaching Playing shows that the sound comes from the downloaded
        // file. Playback starts at t1, the first of the playlist.
        QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Playing, kTimeout);
        QCOMPARE(player->qmlCurrentTrack().value<Track>().id, QString("t1"));
        QVERIFY(!player->waitingForConnection());

        // A page not loaded before says it needs a connection.
        driver.scope().router()->go("/album/a9");
        QTRY_VERIFY2_WITH_TIMEOUT(
            shows("You're offline: this needs a connection."),
            qPrintable(test::textsShown(driver.window()->contentItem()).join(" / ")), kTimeout);
        QVERIFY2(viewWarnings().isEmpty(), qPrintable(warnings()));
    }

    void theAccountPageShowsTheSpaceAndRemovesEverything() {
        QVERIFY(open("/playlist/p1"));
        downloadPlaylist();
        QTRY_VERIFY_WITH_TIMEOUT(downloads()->idle() && downloads()->filesDone() == 6, kTimeout);
        const QString folder = dir->filePath("downloads");
        // At least six, because the folder may hold more than the audio files.
        QVERIFY(filesIn(folder) >= 6);
        driver.scope().router()->go("/account");
        QTRY_VERIFY_WITH_TIMEOUT(find("downloadsCard") && find("downloadsCard")->isVisible(),
                                 kTimeout);
        QQuickItem *space = find("metaValue", find("downloadsSpaceRow"));
        // The expected text is made from the manager's own figure, so this checks that the page
        // shows that figure, whatever the files add up to.
        QCOMPARE(space->property("text").toString(),
                 DownloadFormat::bytesText(downloads()->bytesUsed()));
        QVERIFY(downloads()->bytesUsed() >= 6 * test::makeWav(4.0).size());

        // The limit is a preference chosen here.
        QQuickItem *limit = find("downloadsLimitBox");
        QCOMPARE(limit->property("currentText").toString(), QString("10 GB"));
        // Sends the signal the box gives when its first entry is chosen, without opening its list.
        // The limit drops from 10 GB to 1 GB.
        QVERIFY(QMetaObject::invokeMethod(limit, "activated", Q_ARG(int, 0)));
        QCOMPARE(downloads()->limitBytes(), DownloadManager::kGB);

        QQuickItem *remove = find("removeAllDownloadsButton");
        QVERIFY(remove->isEnabled());
        QVERIFY(driver.click(remove));
        // A Qt Quick dialog is not an item in the visual tree, so it is looked up among the
        // window's child objects instead of with find.
        QObject *dialog = driver.window()->findChild<QObject *>("removeAllDownloadsDialog");
        QVERIFY(dialog);
        // opened becomes true only once the dialog has fully appeared, so it is accepted after
        // that.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_COMPARE(downloads()->collectionCount(), 0);
        // Not awaited: when the count of collections reaches 0, the files must be gone already.
        QCOMPARE(filesIn(folder), 0);
        QTRY_COMPARE(space->property("text").toString(), QString("0 MB"));
        QVERIFY(!remove->isEnabled());
        QTRY_VERIFY(Notices::of(driver.window()->contentItem())->text().contains("removed"));
        QVERIFY2(viewWarnings().isEmpty(), qPrintable(warnings()));
    }

    // The subscription page reads billing: a plan without downloads any more removes them and
    // the listener is told.
    void aPlanThatLostDownloadsIsTold() {
        QVERIFY(open("/playlist/p1"));
        downloadPlaylist();
        QTRY_VERIFY_WITH_TIMEOUT(downloads()->idle() && downloads()->filesDone() == 6, kTimeout);
        // Changes only what the platform will answer; the app keeps the old plan until it reads
        // billing again, which the next step brings about.
        canDownload = "false";
        driver.scope().router()->go("/billing");
        // No button is pressed here: reading the new plan is enough to remove the downloads.
        QTRY_COMPARE_WITH_TIMEOUT(downloads()->collectionCount(), 0, kTimeout);
        QCOMPARE(filesIn(dir->filePath("downloads")), 0);
        Notices *notices = Notices::of(driver.window()->contentItem());
        QTRY_VERIFY(notices->isVisible());
        QVERIFY(notices->text().contains("no longer includes downloads"));
        // Going back shows that the playlist page follows the new plan as well, with the link
        // visible and the switch disabled.
        driver.scope().router()->go("/playlist/p1");
        QTRY_VERIFY_WITH_TIMEOUT(
            find("downloadPlansLink") && find("downloadPlansLink")->isVisible(), kTimeout);
        QVERIFY(!find("downloadToggle")->isEnabled());
        QVERIFY2(viewWarnings().isEmpty(), qPrintable(warnings()));
    }
};

QTEST_MAIN(TestDownloadViews)
#include "tst_download_views.moc"
