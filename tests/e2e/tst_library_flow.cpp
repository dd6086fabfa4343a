// A listener's first session against the stand-in platform, through the real root view:
// signs up from the sign-in screen, likes a track from a playlist row, creates a playlist from
// the library and adds a track to it with the playlist picker; then the client quits and starts
// again with the same settings file and token store: still signed in, the like and the
// playlist (with its track) are there.
#include "app/app_scope.h"
#include "app/routes/app_router.h"
#include "data/utils/storage_path_resolver.h"
#include "domain/repositories/catalog_repository.h"
#include "fixtures/await.h"
#include "fixtures/screen_driver.h"
#include "platform_process.h"
#include "presentation/library/library_playlists_controller.h"
#include "presentation/library/liked_tracks_controller.h"
#include "services/auth/memory_token_store.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

class TestLibraryFlow : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    QTemporaryDir settingsDir;
    std::shared_ptr<MemoryTokenStore> store = std::make_shared<MemoryTokenStore>();
    test::ScreenDriver driver;
    AppScope *scope = nullptr;

    // One run of the client: a scope over the same settings file and token store.
    void start() {
        AppScope::SessionOptions options;
        options.tokenStore = store;
        options.apiBaseUrl = QUrl(platform->baseUrl());
        options.settingsFile = settingsDir.filePath("orvane.ini");
        scope = &driver.makeScope(std::move(options));
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        QVERIFY(driver.open("/"));
    }
    void quit() {
        driver.close();
        scope = nullptr;
    }

    // The first shown item of that name.
    QQuickItem *find(const QString &name, QQuickItem *root = nullptr) {
        return driver.findAll(name, root).value(0);
    }
    QList<QQuickItem *> findAll(const QString &name) { return driver.findAll(name); }
    bool click(QQuickItem *item) { return driver.click(item); }
    void type(QQuickItem *field, const QString &text) {
        QVERIFY(field);
        field->setProperty("text", text);
    }
    void go(const QString &path) {
        scope->router()->go(path);
        // The location's page has come in whole (pages fade in over 300 ms).
        const QString host = scope->router()->inShell() ? "shellPageHost" : "standalonePageHost";
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem *h = driver.find(host);
                QQuickItem *page = h ? h->property("currentPage").value<QQuickItem *>() : nullptr;
                return page && test::ScreenDriver::shownNow(page);
            },
            5000));
    }
    void noWarnings() {
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
    }

private slots:
    void initTestCase() {
        QVERIFY(settingsDir.isValid());
        platform = std::make_unique<PlatformProcess>();
        QVERIFY2(platform->start(), platform->output().constData());
    }
    void cleanupTestCase() {
        quit();
        platform.reset();
    }

    void firstRunAndRestart() {
        start();
        QVERIFY(!scope->authStatus());

        // --- sign up from the sign-in screen ---
        go("/auth/sign-in");
        QTRY_VERIFY(find("AuthScreen"));
        QVERIFY(click(find("modeSwitchButton")));
        QTRY_VERIFY(find("displayNameField"));
        type(find("emailFieldInput"), "  flow@orvane.test ");
        type(find("displayNameFieldInput"), "Flow Listener");
        type(find("passwordFieldInput"), "secret123");
        QVERIFY(click(find("termsCheckBox")));
        QTRY_VERIFY(find("submitButton")->property("enabled").toBool());
        QVERIFY(click(find("submitButton")));
        QTRY_VERIFY_WITH_TIMEOUT(scope->authStatus(), 10000);
        QTRY_COMPARE(scope->router()->location(), QString("/"));
        QCOMPARE(scope->authController()->userEmail(), QString("flow@orvane.test"));
        const QString userId = scope->userId();
        QVERIFY(!userId.isEmpty());

        // --- like a track from a row of a platform playlist ---
        go("/playlist/1");
        QTRY_VERIFY_WITH_TIMEOUT(findAll("TrackListTile").size() > 0, 10000);
        LikedTracksController *liked = scope->likedTracks();
        QTRY_VERIFY_WITH_TIMEOUT(liked->hasData(), 10000);
        QVERIFY(liked->likedTrackIds().isEmpty());
        QQuickItem *row = findAll("TrackListTile").first();
        const QString trackId = row->property("trackId").toString();
        QVERIFY(!trackId.isEmpty());
        // The row shows its like button while the pointer is over it.
        QVERIFY(driver.hover(row));
        QQuickItem *likeButton = nullptr;
        QTRY_VERIFY((likeButton = find("likeButton", row)) != nullptr);
        QVERIFY(click(likeButton));
        QTRY_VERIFY(liked->isLiked(trackId));
        // The player-bar-independent set every view watches follows at once.
        QVERIFY(liked->likedTrackIds().contains(trackId));

        // --- create a playlist from the library and add a track with the picker ---
        go("/library");
        QTRY_VERIFY(find("libraryTab1"));
        QVERIFY(click(find("libraryTab1")));
        // The empty state's button (or the floating one) once the tab has slid in.
        QTRY_VERIFY_WITH_TIMEOUT(click(find("createPlaylistButton") ? find("createPlaylistButton")
                                                                    : find("floatingCreateButton")),
                                 10000);
        QTRY_VERIFY(find("createPlaylistForm"));
        type(find("titleField"), "  Road Trip  ");
        QVERIFY(click(find("createButton")));
        QTRY_VERIFY_WITH_TIMEOUT(scope->router()->location().startsWith("/playlist/"), 10000);
        const QString playlistId = scope->router()->location().mid(QString("/playlist/").size());
        QVERIFY(!playlistId.isEmpty());
        QTRY_VERIFY(find("PlaylistScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(find("emptyPlaylist"), 10000);
        QCOMPARE(find("playlistTitle")->property("text").toString(), QString("Road Trip"));

        // The picker as a track page holds it.
        QQmlComponent component(&driver.qml().engine());
        component.setData("import Orvane\nPlaylistPickerModal { trackId: \"" + trackId.toUtf8() +
                              "\" }",
                          QUrl("qrc:/qt/qml/Orvane/flow_picker.qml"));
        std::unique_ptr<QObject> picker(component.create());
        QVERIFY2(picker, qPrintable(component.errorString()));
        picker->setProperty("parent", QVariant::fromValue(driver.window()->contentItem()));
        QMetaObject::invokeMethod(picker.get(), "open");
        QTRY_VERIFY_WITH_TIMEOUT(findAll("PlaylistPickerItem").size() == 1, 10000);
        QQuickItem *item = findAll("PlaylistPickerItem").first();
        QTRY_VERIFY(find("addButton", item));
        QVERIFY(click(find("addButton", item)));
        QTRY_VERIFY_WITH_TIMEOUT(!picker->property("visible").toBool(), 10000);
        picker.reset();
        noWarnings();

        // --- quit and start again ---
        quit();
        start();
        QTRY_VERIFY_WITH_TIMEOUT(scope->authStatus(), 5000);
        QCOMPARE(scope->userId(), userId);
        QCOMPARE(scope->authController()->userEmail(), QString("flow@orvane.test"));
        QTRY_VERIFY_WITH_TIMEOUT(scope->likedTracks()->hasData(), 10000);
        QVERIFY(scope->likedTracks()->isLiked(trackId));

        go("/library");
        QTRY_VERIFY_WITH_TIMEOUT(findAll("TrackListTile").size() == 1, 10000);
        QVERIFY(click(find("libraryTab1")));
        QTRY_VERIFY_WITH_TIMEOUT(scope->libraryPlaylists()->hasData(), 10000);
        bool found = false;
        for (const LibraryPlaylistEntry &e : *scope->libraryPlaylists()->state().value())
            found = found || (e.playlist.id == playlistId && e.isOwned);
        QVERIFY(found);
        QTRY_COMPARE(findAll("PlaylistCard").size(), 1);

        go("/playlist/" + playlistId);
        QTRY_VERIFY_WITH_TIMEOUT(findAll("TrackListTile").size() == 1, 10000);
        QCOMPARE(findAll("TrackListTile").first()->property("trackId").toString(), trackId);
        // Owned: the row offers removal, the header no Save.
        QTRY_VERIFY(!find("saveButton"));
        noWarnings();
    }
};

QTEST_MAIN(TestLibraryFlow)
#include "tst_library_flow.moc"
