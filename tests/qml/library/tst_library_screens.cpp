// The sign-in, library, playlist and history screens and the playlist dialogs against the
// stand-in platform, in the real root view at 1280 x 800, signed in and as a guest: each
// renders its data (or its guest view) without a QML warning. Set ORVANE_SHOT_DIR to keep
// pictures.
#include "data/utils/storage_path_resolver.h"
#include "fixtures/screen_driver.h"
#include "fixtures/tokens.h"
#include "platform_process.h"
#include "presentation/library/followed_artists_controller.h"
#include "presentation/library/library_playlists_controller.h"
#include "presentation/library/liked_tracks_controller.h"
#include "presentation/recent/recently_played_controller.h"
#include "services/auth/auth_controller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTest>

using namespace orvane;

// Fills one listener's library through the platform's HTTP API in initTestCase(), then lets each
// test open a path in a new scope and compare the screen and the scope's controllers with those
// records. They are two liked tracks, two followed artists, one own and one saved playlist, and
// two plays. The platform process, the token and these records are shared by the tests, so a test
// that changed this listener's library would upset the counts in others. The driver is closed
// after each test, while the platform runs until the last one is done.
class TestLibraryScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    // Talks to the platform directly, outside the app under test: it prepares records and reads
    // back what the service holds.
    std::unique_ptr<HttpClient> http;
    test::ScreenDriver driver;
    // Used twice over: it authorises the direct HTTP calls, and open() stores it as the app's
    // session for a signed-in start.
    QByteArray token;
    QString ownPlaylistId;
    QStringList released; // ids of released tracks of the first platform playlist

    // Released tracks of a platform playlist, by id.
    QStringList releasedTracks() {
        // Accepts both spellings of the date key, and turns ids into strings whether the JSON
        // holds them as numbers or as text.
        QStringList ids;
        const QJsonArray tracks =
            http->get("/api/v1/playlists/1").json().object().value("tracks").toArray();
        for (const QJsonValue &t : tracks) {
            const QJsonObject o = t.toObject();
            const QString date = o.contains("release_date") ? o.value("release_date").toString()
                                                            : o.value("releaseDate").toString();
            // A track without a date counts as released. One with a date in the future, or with a
            // date that does not parse, is left out.
            const QDateTime when = QDateTime::fromString(date, Qt::ISODateWithMs);
            if (date.isEmpty() || (when.isValid() && when <= QDateTime::currentDateTime()))
                ids << o.value("id").toVariant().toString();
        }
        return ids;
    }
    // An index past the end gives an empty track id instead of an assertion; initTestCase() makes
    // sure that 0 to 2 exist.
    QByteArray trackBody(int i) { return "{\"track_id\":\"" + released.value(i).toUtf8() + "\"}"; }

    QQuickItem *find(const QString &name, QQuickItem *root = nullptr) {
        return driver.find(name, root);
    }
    // False for a missing item as well as for a hidden one, so !shown() alone does not prove that
    // the item exists.
    bool shown(const QString &name) {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    QString warnings() { return driver.qml().warnings().join('\n'); }
    // A failed QVERIFY2 returns from this helper only: the test is marked as failed, but its next
    // lines still run.
    void noWarnings() { QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(warnings())); }

    // Each call makes a new scope, so take controllers from driver.scope() after it, not before. A
    // guest is simply a scope with an empty store.
    QQuickItem *open(const QString &path, bool signedIn) {
        const QHash<QString, QString> stored =
            signedIn ? test::signedInStore(QString::fromUtf8(token)) : QHash<QString, QString>();
        driver.makeScope(stored, QUrl(platform->baseUrl()));
        // Set before the page opens, so that the storage paths it resolves while loading already
        // point at this run's platform.
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        return driver.open(path);
    }
    // The sign-in screen stands outside the shell.
    QQuickItem *standalonePage() {
        // Null while the host is missing or has no page yet, which lets a caller poll until the
        // page is there.
        QQuickItem *host = find("standalonePageHost");
        return host ? host->property("currentPage").value<QQuickItem *>() : nullptr;
    }
    // A dialog made in the running engine, as a page would hold it.
    QObject *makeDialog(const QByteArray &qml) {
        // The QML text is compiled under a URL inside the Orvane module's resource folder, which
        // serves as the base for relative names; no file of that name has to exist.
        QQmlComponent component(&driver.qml().engine());
        component.setData("import QtQuick\nimport Orvane\n" + qml,
                          QUrl("qrc:/qt/qml/Orvane/test_dialog.qml"));
        QObject *dialog = component.create();
        // A mistake in the QML text gives null with the errors in the log, so callers check the
        // result before they open the dialog.
        if (!dialog) {
            qWarning() << component.errors();
            return nullptr;
        }
        // Two different parents are set. The QObject parent owns the dialog, so it is still
        // deleted when a failed check leaves the test before its own delete; the "parent" property
        // places the dialog visually in the window.
        dialog->setParent(driver.window()->contentItem());
        dialog->setProperty("parent", QVariant::fromValue(driver.window()->contentItem()));
        return dialog;
    }
    // Before a picture and the check for warnings: everything on its way has come.
    void settle() { QVERIFY(driver.waitUntilSettled()); }
    // The owner's name in the service's record of a playlist (empty when it has none).
    QString ownerName(const QString &playlistId) {
        // Reads owner_name when the key is there and userName otherwise; a missing or null value
        // comes out as an empty string.
        const QJsonObject o = http->get("/api/v1/playlists/" + playlistId).json().object();
        return o.value(o.contains("owner_name") ? "owner_name" : "userName").toString();
    }

private slots:
    void initTestCase() {
        // Fixes the default locale, so that texts formatted with it do not vary with the machine's
        // settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        platform = std::make_unique<PlatformProcess>();
        QVERIFY2(platform->start(), platform->output().constData());
        http = std::make_unique<HttpClient>(platform->baseUrl());
        token = http->signIn("listener@orvane.test");
        QVERIFY(!token.isEmpty());
        released = releasedTracks();
        // Three are needed because the records below, and the second listener's, use trackBody(0)
        // to trackBody(2).
        QVERIFY(released.size() >= 3);
        // The first one goes into the own playlist: one that the saved platform playlist
        // lacks, so that the picker marks exactly one row.
        QStringList inSaved;
        for (const QJsonValue &t :
             http->get("/api/v1/playlists/2").json().object().value("tracks").toArray())
            inSaved << t.toObject().value("id").toVariant().toString();
        const auto own = std::find_if(released.begin(), released.end(),
                                      [&](const QString &id) { return !inSaved.contains(id); });
        // Must hold before the move: with no match the index would equal the list's size, which is
        // out of range.
        QVERIFY(own != released.end());
        // With released tracks 7, 8, 9 and only 7 in the saved playlist, the match is at index 1
        // and the list becomes 8, 7, 9. From here on index 0 means the track that only the own
        // playlist holds.
        released.move(own - released.begin(), 0);
        // A library with something in every list.
        QCOMPARE(http->post("/api/v1/likes/tracks", trackBody(0), token).status / 100, 2);
        // Integer division keeps the class of the status: 200 and 201 both give 2, while 404 gives
        // 4.
        QCOMPARE(http->post("/api/v1/likes/tracks", trackBody(1), token).status / 100, 2);
        QCOMPARE(http->post("/api/v1/follows/artists", R"({"artist_id":"1"})", token).status / 100,
                 2);
        QCOMPARE(http->post("/api/v1/follows/artists", R"({"artist_id":"2"})", token).status / 100,
                 2);
        // Saving a playlist is done by liking it. This is the same playlist 2 whose tracks were
        // excluded above.
        QCOMPARE(
            http->post("/api/v1/likes/playlists", R"({"playlist_id":"2"})", token).status / 100, 2);
        const HttpAnswer created = http->post(
            "/api/v1/playlists/",
            R"({"title":"Late Night Mix","description":"Mine","is_public":false})", token);
        QCOMPARE(created.status / 100, 2);
        // The id is the service's choice, so it is kept for the addition below and for the path of
        // the own playlist's page.
        ownPlaylistId = created.json().object().value("id").toVariant().toString();
        QVERIFY(!ownPlaylistId.isEmpty());
        QCOMPARE(http->post("/api/v1/playlists/" + ownPlaylistId + "/tracks", trackBody(0), token)
                         .status /
                     100,
                 2);
        // The two plays are of different tracks, 0 and 2, so the history screen has two rows to
        // show even if it lists each track once.
        QCOMPARE(http->post("/api/v1/recently-played/", trackBody(0), token).status / 100, 2);
        QCOMPARE(http->post("/api/v1/recently-played/", trackBody(2), token).status / 100, 2);
    }
    // Qt Test calls this after a failed test too, so the next test does not start with the
    // previous window still open.
    void cleanup() { driver.close(); }
    void cleanupTestCase() {
        // The client goes before the process it talks to.
        http.reset();
        platform.reset();
    }

    void signInScreenInBothModes() {
        // The sign-in screen stands outside the shell: no shell page, no shell.
        QCOMPARE(open("/auth/sign-in", false), nullptr);
        QQuickItem *page = nullptr;
        // The assignment sits inside the polled expression, so page holds the result of the last
        // lookup once the check passes.
        QTRY_VERIFY((page = standalonePage()) != nullptr);
        QCOMPARE(page->objectName(), QString("AuthScreen"));
        QVERIFY(!find("AppShell"));
        QVERIFY(driver.waitUntilShown(page));
        QCOMPARE(find("titleBarText")->property("text").toString(), QString("Sign in"));
        QCOMPARE(find("heading")->property("text").toString(), QString("Welcome back"));
        // The field is looked up without a null check: it exists in both modes and is only hidden
        // when signing in.
        QVERIFY(!find("displayNameField")->isVisible());
        QVERIFY(!find("submitButton")->property("enabled").toBool());
        QVERIFY(find("termsText")->property("text").toString().contains("By signing in"));
        driver.shoot("auth_sign_in.png");

        // A tap on the terms line's words checks the box and enables the button.
        QVERIFY(driver.click(find("termsLead")));
        QTRY_VERIFY(find("termsCheckBox")->property("checked").toBool());
        QVERIFY(find("submitButton")->property("enabled").toBool());

        QVERIFY(driver.click(find("modeSwitchButton")));
        QTRY_COMPARE(find("heading")->property("text").toString(), QString("Join AI Music"));
        QCOMPARE(find("titleBarText")->property("text").toString(), QString("Create account"));
        QVERIFY(find("displayNameField")->isVisible());
        // The tick made for signing in does not carry over: switching the mode clears it, and the
        // terms must be accepted again.
        QVERIFY(!find("termsCheckBox")->property("checked").toBool());
        QVERIFY(find("termsText")->property("text").toString().contains("By registering"));
        driver.shoot("auth_create_account.png");

        // Empty fields: the snack bar asks for them.
        QVERIFY(driver.click(find("termsCheckBox")));
        // The box alone enables the button, even with empty fields; they are checked only when the
        // form is submitted.
        QTRY_VERIFY(find("submitButton")->property("enabled").toBool());
        QVERIFY(driver.click(find("submitButton")));
        QTRY_VERIFY(shown("NoticeHost"));
        QCOMPARE(find("snackBarText", find("NoticeHost"))->property("text").toString(),
                 QString("Email and password are required"));
        noWarnings();
    }

    void libraryTabsSignedIn() {
        QQuickItem *page = open("/library", true);
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("LibraryScreen"));
        // Taken after open(), which has just made this scope.
        AppScope &scope = driver.scope();
        // Waits for the data before counting, because a list that has not loaded yet could not be
        // told from a wrong count.
        QTRY_VERIFY_WITH_TIMEOUT(scope.likedTracks()->hasData(), 10000);
        QCOMPARE(scope.likedTracks()->count(), 2);
        QVERIFY(!shown("GuestLibraryView"));
        QTRY_VERIFY(driver.findAll("TrackListTile").size() == 2);
        QVERIFY(shown("playAllButton"));
        QVERIFY(shown("removeLikeButton"));
        settle();
        driver.shoot("library_liked.png");

        QVERIFY(driver.click(find("libraryTab1")));
        QTRY_VERIFY_WITH_TIMEOUT(scope.libraryPlaylists()->hasData(), 10000);
        // One card is the own playlist made in initTestCase(), the other the saved platform
        // playlist 2.
        QTRY_COMPARE(driver.findAll("PlaylistCard").size(), 2);
        // The saved playlist of the platform has the remove button; the own one has none.
        QCOMPARE(driver.findAll("unsaveButton").size(), 1);
        QVERIFY(shown("floatingCreateButton"));
        settle();
        driver.shoot("library_playlists.png");

        QVERIFY(driver.click(find("floatingCreateButton")));
        QTRY_VERIFY(shown("createPlaylistForm"));
        QVERIFY(driver.waitUntilShown(find("createPlaylistForm"))); // the dialog has come in
        driver.shoot("dialog_create_playlist.png");
        // Submitted with no title, so the form stays open with an error. A playlist created here
        // would raise the count of 2 that pickerSignedIn() relies on.
        QVERIFY(driver.click(find("createButton")));
        QTRY_COMPARE(find("formErrorText")->property("text").toString(),
                     QString("Title is required"));
        QVERIFY(driver.click(find("cancelButton")));
        QTRY_VERIFY(!shown("createPlaylistForm"));

        QVERIFY(driver.click(find("libraryTab2")));
        QTRY_VERIFY_WITH_TIMEOUT(scope.followedArtists()->hasData(), 10000);
        // Artists 1 and 2, followed in initTestCase(); each card has its own unfollow button.
        QTRY_COMPARE(driver.findAll("ArtistCard").size(), 2);
        QCOMPARE(driver.findAll("unfollowButton").size(), 2);
        settle();
        driver.shoot("library_artists.png");
        noWarnings();
    }

    void ownAndPlatformPlaylistPages() {
        QQuickItem *page = open("/playlist/" + ownPlaylistId, true);
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("PlaylistScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("TrackListTile").size() == 1, 10000);
        QCOMPARE(find("playlistTitle")->property("text").toString(), QString("Late Night Mix"));
        // Only the start is compared: the count is known from the one track added, and whatever
        // follows the bullet is left open.
        QVERIFY(find("playlistFigures")->property("text").toString().startsWith("1 tracks • "));
        QVERIFY(!shown("saveButton"));
        // The owner's name, as the service gives it, follows "Curated by".
        const QString owner = ownerName(ownPlaylistId);
        // The expectation comes from the service's own record, so the check holds whether or not
        // the service gives an owner: the line must be visible exactly when there is a name.
        QCOMPARE(shown("playlistCurator"), !owner.isEmpty());
        if (!owner.isEmpty())
            QCOMPARE(find("playlistCurator")->property("text").toString(), "Curated by " + owner);
        // The row's actions show under the pointer.
        QVERIFY(driver.findAll("removeFromPlaylistButton").isEmpty());
        // Before the hover no such button is found at all, so the count going from 0 to 1 shows
        // that the pointer brought it in.
        QVERIFY(driver.hover(find("TrackListTile")));
        QTRY_COMPARE(driver.findAll("removeFromPlaylistButton").size(), 1);
        settle();
        driver.shoot("playlist_own.png");
        noWarnings();

        // Opens the second page in a scope of its own, so nothing loaded for the own playlist can
        // help it.
        page = open("/playlist/2", true);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("TrackListTile").size() > 0, 10000);
        QTRY_VERIFY(shown("saveButton"));
        // Polled, since the button may be visible before the app knows that the playlist is saved;
        // until then its label can differ.
        QTRY_COMPARE(find("saveButton")->property("text").toString(), QString("Saved"));
        QVERIFY(driver.findAll("removeFromPlaylistButton").isEmpty());
        // A platform playlist has no owner, so no "Curated by" line.
        QVERIFY(ownerName("2").isEmpty());
        // Shows that the item exists under this name. Without it the next line would also pass for
        // a misspelt name.
        QVERIFY(find("playlistCurator"));
        QVERIFY(!shown("playlistCurator"));
        settle();
        driver.shoot("playlist_platform.png");
        noWarnings();
    }

    void pickerSignedIn() {
        QVERIFY(open("/library", true));
        // The picker is made only after the library's playlists have loaded, so its rows do not
        // depend on how fast that request is.
        QTRY_VERIFY_WITH_TIMEOUT(driver.scope().libraryPlaylists()->hasData(), 10000);
        QObject *picker =
            makeDialog("PlaylistPickerModal { trackId: \"" + released.value(0).toUtf8() + "\" }");
        QVERIFY(picker);
        QMetaObject::invokeMethod(picker, "open");
        QTRY_VERIFY(shown("pickerList"));
        // Both the own and the saved playlist are offered, but only the first holds released track
        // 0, hence the single icon below.
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("PlaylistPickerItem").size() == 2, 5000);
        // The first track is already in the own playlist.
        QTRY_COMPARE_WITH_TIMEOUT(driver.findAll("addedIcon").size(), 1, 5000);
        settle();
        driver.shoot("dialog_playlist_picker.png");
        // The capitals are deliberate: "NIGHT" has to match "Late Night Mix" regardless of case,
        // and leave out the other playlist.
        find("pickerSearchField")->setProperty("text", "NIGHT");
        QTRY_COMPARE(driver.findAll("PlaylistPickerItem").size(), 1);
        find("pickerSearchField")->setProperty("text", "nothing like this");
        QTRY_VERIFY(shown("pickerEmpty"));
        noWarnings();
        // Deleted while the engine and window that it was made in are still there; cleanup()
        // closes them afterwards.
        delete picker;
    }

    void recentSignedIn() {
        QQuickItem *page = open("/recent", true);
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("RecentScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(driver.scope().recentlyPlayed()->hasData(), 10000);
        QTRY_COMPARE(driver.findAll("TrackListTile").size(), 2);
        QVERIFY(find("playAllButton")->property("enabled").toBool());
        settle();
        driver.shoot("recent.png");
        noWarnings();
    }

    // Each row pairs a path with the object name of the view that a guest should find there.
    void guestViews_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("guestView");
        QTest::newRow("library") << "/library"
                                 << "GuestLibraryView";
        QTest::newRow("recent") << "/recent"
                                << "GuestView";
    }
    void guestViews() {
        QFETCH(QString, path);
        QFETCH(QString, guestView);
        QVERIFY(open(path, false));
        // Checked without waiting: the guest view has to be there as soon as the page is open, not
        // after a failed request.
        QVERIFY(shown(guestView));
        QVERIFY(driver.findAll("TrackListTile").isEmpty());
        settle();
        // The leading slash is dropped, so "/library" gives guest_library.png.
        driver.shoot("guest_" + path.mid(1) + ".png");
        QVERIFY(driver.click(find("guestSignInButton")));
        QTRY_COMPARE(driver.scope().router()->location(), QString("/auth/sign-in"));
        noWarnings();
    }

    void guestPlaylistPageAndDialogs() {
        QVERIFY(open("/playlist/1", false));
        // The tracks of a platform playlist are readable without a session; only saving it is tied
        // to an account.
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("TrackListTile").size() > 0, 10000);
        QTRY_VERIFY(shown("saveButton"));
        QCOMPARE(find("saveButton")->property("text").toString(), QString("Save"));
        QVERIFY(driver.findAll("removeFromPlaylistButton").isEmpty());
        noWarnings();

        QObject *create = makeDialog("CreatePlaylistModal {}");
        QVERIFY(create);
        QMetaObject::invokeMethod(create, "open");
        QTRY_VERIFY(shown("dialogSignInButton"));
        QVERIFY(driver.waitUntilShown(find("dialogSignInButton"))); // the dialog has come in
        driver.shoot("guest_dialog_create.png");
        QMetaObject::invokeMethod(create, "close");
        // Both dialogs use the same name for their sign-in button, so the first must be gone
        // before the second opens, or the checks below could find the wrong button.
        QTRY_VERIFY(!shown("dialogSignInButton"));

        QObject *picker = makeDialog("PlaylistPickerModal { trackId: \"1\" }");
        QVERIFY(picker);
        QMetaObject::invokeMethod(picker, "open");
        QTRY_VERIFY(shown("dialogSignInButton"));
        QVERIFY(driver.click(find("dialogSignInButton")));
        QTRY_COMPARE(driver.scope().router()->location(), QString("/auth/sign-in"));
        noWarnings();
        delete picker;
        delete create;
    }

    void anotherAccountSeesOnlyItsOwnLibrary() {
        // A second listener: likes one track, follows artist 3, saved platform playlist 1.
        const QByteArray other = http->signIn("second@orvane.test");
        // These records go to another account, so the first listener's counts stay as the other
        // tests expect them.
        QVERIFY(!other.isEmpty());
        QCOMPARE(http->post("/api/v1/likes/tracks", trackBody(2), other).status / 100, 2);
        QCOMPARE(http->post("/api/v1/follows/artists", R"({"artist_id":"3"})", other).status / 100,
                 2);
        QCOMPARE(
            http->post("/api/v1/likes/playlists", R"({"playlist_id":"1"})", other).status / 100, 2);
        QCOMPARE(http->post("/api/v1/recently-played/", trackBody(1), other).status / 100, 2);

        // The first listener's library, every list loaded.
        QVERIFY(open("/library", true));
        AppScope &scope = driver.scope();
        AuthController *auth = scope.authController();
        // The controllers share a base class, so the same checks run on all four. The pointers are
        // kept through the sign-out and sign-in below: the same objects have to drop one account's
        // data and load the other's.
        const QList<LibraryStateController *> lists = {scope.likedTracks(), scope.followedArtists(),
                                                       scope.libraryPlaylists(),
                                                       scope.recentlyPlayed()};
        for (LibraryStateController *list : lists)
            QTRY_VERIFY_WITH_TIMEOUT(list->hasData(), 10000);
        // A known starting point: the first listener's saved playlist is loaded, so a leftover of
        // it would be noticed later.
        QCOMPARE(scope.libraryPlaylists()->savedPlaylistIds(), QStringList{"2"});

        auth->signOut();
        QTRY_VERIFY(shown("GuestLibraryView"));
        // No waiting here: once the guest view is up, each list must already be empty.
        for (LibraryStateController *list : lists)
            QCOMPARE(list->count(), 0);

        auth->signIn("second@orvane.test", "secret123");
        QTRY_VERIFY_WITH_TIMEOUT(auth->isAuthenticated(), 10000);
        QTRY_VERIFY(!shown("GuestLibraryView"));
        for (LibraryStateController *list : lists)
            QTRY_VERIFY_WITH_TIMEOUT(list->hasData(), 10000);
        // The two accounts have nothing in common in these three lists: tracks 0 and 1 against 2,
        // artists 1 and 2 against 3, playlist 2 against 1. Exact comparison therefore catches both
        // a leftover and a missing entry.
        QCOMPARE(scope.likedTracks()->likedTrackIds(), QStringList{released.value(2)});
        QCOMPARE(scope.followedArtists()->followedArtistIds(), QStringList{"3"});
        QCOMPARE(scope.libraryPlaylists()->savedPlaylistIds(), QStringList{"1"});
        QCOMPARE(scope.libraryPlaylists()->count(), 1); // the first listener's own one is not here
        // The first listener has two plays and the second one, so a merged or stale history would
        // give another number.
        QCOMPARE(scope.recentlyPlayed()->count(), 1);

        // And on screen: each tab shows the second listener's list only.
        QTRY_COMPARE(driver.findAll("TrackListTile").size(), 1);
        QVERIFY(driver.click(find("libraryTab1")));
        QTRY_COMPARE(driver.findAll("PlaylistCard").size(), 1);
        // The one card left has the button for unsaving, so it is the saved playlist and not the
        // first listener's own.
        QCOMPARE(driver.findAll("unsaveButton").size(), 1);
        QVERIFY(driver.click(find("libraryTab2")));
        QTRY_COMPARE(driver.findAll("ArtistCard").size(), 1);
        noWarnings();

        // The playlist page's Save state is the second listener's too.
        scope.router()->go("/playlist/2");
        QTRY_VERIFY_WITH_TIMEOUT(shown("saveButton"), 10000);
        QTRY_COMPARE(find("saveButton")->property("text").toString(), QString("Save"));
        scope.router()->go("/playlist/1");
        QTRY_VERIFY_WITH_TIMEOUT(shown("saveButton"), 10000);
        // The wait that matters is on the label: a button left from the page before could already
        // satisfy the visibility check, but it would read "Save".
        QTRY_COMPARE(find("saveButton")->property("text").toString(), QString("Saved"));
        noWarnings();
    }

    void signingOutShowsTheGuestViewAtOnce() {
        QVERIFY(open("/library", true));
        QTRY_VERIFY(!shown("GuestLibraryView"));
        driver.scope().authController()->signOut();
        QTRY_VERIFY(shown("GuestLibraryView"));
        // Read once, without polling: by the time the guest view is visible, the liked ids must be
        // gone as well.
        QVERIFY(driver.scope().likedTracks()->likedTrackIds().isEmpty());
        noWarnings();
    }
};

QTEST_MAIN(TestLibraryScreens)
#include "tst_library_screens.moc"
