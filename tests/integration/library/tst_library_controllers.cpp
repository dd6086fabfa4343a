// The library controllers over a real HTTP server: optimistic toggles with exact rollback, the
// id sets, every per-user list following sign-in, sign-out and a switch of accounts (late
// answers for the previous user dropped), the lists reaching views as row edits, and
// membership watchers that hear only about their own id.
#include "app/app_scope.h"
#include "fixtures/await.h"
#include "fixtures/round_trip.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"
#include "presentation/library/followed_artists_controller.h"
#include "presentation/library/library_membership.h"
#include "presentation/library/library_playlists_controller.h"
#include "presentation/library/liked_tracks_controller.h"
#include "presentation/recent/recently_played_controller.h"
#include "services/auth/memory_token_store.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;
using orvane::test::tokenFor;

namespace {

// A token whose claims carry the user id and no expiry; `salt` tells sessions of one user apart
// (the stored session's token has tokenFor's own).
QByteArray pairFor(const QString &userId, const QString &salt = QStringLiteral("c2ln")) {
    // The JSON is pasted together without escaping, so ids and salts must stay free of quotes and
    // backslashes. The refresh token follows the salt: pairFor("u1", "b") answers with the refresh
    // token "r-b".
    return QByteArray(R"({"access_token":")") + tokenFor(userId, salt).toUtf8() +
           R"(","refresh_token":"r-)" + salt.toUtf8() + R"("})";
}

// Only the id and title are set. The title follows from the id, so a test can tell that the
// toggled track itself reached the list: "t2" must show as "Track t2".
Track makeTrack(const QString &id) {
    Track t;
    t.id = id;
    t.title = QStringLiteral("Track ") + id;
    return t;
}

ArtistSummary makeArtist(const QString &id) {
    ArtistSummary a;
    a.id = id;
    a.name = QStringLiteral("Artist ") + id;
    return a;
}

// The owner is left unset here. Whether a toggle means an owned or a saved playlist is told to
// toggleSaved by its second argument.
PlaylistSummary makePlaylist(const QString &id) {
    PlaylistSummary p;
    p.id = id;
    p.title = QStringLiteral("Playlist ") + id;
    return p;
}

// The row signals of a model, in order.
QStringList *logRows(QAbstractItemModel *model, QObject *context) {
    // The list lives exactly as long as the context object, which frees it when destroyed. The
    // returned pointer must not be used after that, and callers never delete it.
    auto *lines = new QStringList;
    QObject::connect(context, &QObject::destroyed, [lines] { delete lines; });
    // Both ends are inclusive, as in Qt's row signals: one row at the top reads "0-0", the first
    // two rows read "0-1".
    const auto range = [](int a, int b) {
        return QString::number(a) + '-' + QString::number(b);
    };
    // The context is the receiver of each connection, so logging ends with it and no handler can
    // write to the freed list. The model may outlive the log.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context,
                     [=](const QModelIndex &, int a, int b) { *lines << "insert " + range(a, b); });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context,
                     [=](const QModelIndex &, int a, int b) { *lines << "remove " + range(a, b); });
    QObject::connect(model, &QAbstractItemModel::rowsMoved, context,
                     [=] { *lines << QStringLiteral("move"); });
    // Resets are logged so that a test comparing the whole log fails when the model is rebuilt
    // instead of edited row by row.
    QObject::connect(model, &QAbstractItemModel::modelReset, context,
                     [=] { *lines << QStringLiteral("reset"); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, context,
                     [=](const QModelIndex &a, const QModelIndex &b) {
                         *lines << "change " + range(a.row(), b.row());
                     });
    return lines;
}

// The ids are read through the model's data(), as a view would read them, so these checks cover
// the model and not just the controller's state.
QStringList rowIds(const GadgetListModelBase *model) {
    QStringList ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->data(model->index(row), GadgetListModelBase::IdRole).toString();
    return ids;
}

// What a list shows, by entry: a history entry without the moment of its play.
QStringList shownIds(LibraryStateController *list) {
    // Keeps what stands before the first '@': "t1@x" becomes "t1". An id without one, such as
    // "p9#saved", stays whole, so the same helper serves all four lists.
    QStringList ids = rowIds(list->entriesModel());
    for (QString &id : ids)
        id = id.section('@', 0, 0);
    return ids;
}

// The per-user lists of two accounts (u1 signs in as a@x.org, u2 as b@x.org).
const QStringList kUserPaths = {"/api/v1/likes/tracks", "/api/v1/follows/artists",
                                "/api/v1/likes/playlists", "/api/v1/recently-played/"};
// Any user but "u1" gets u2's data, and any path not matched above the last return gets the
// history answer. The caller must therefore filter users first and pass only paths from
// kUserPaths.
QByteArray userList(const QString &user, const QString &path) {
    const bool a = user == "u1";
    if (path == "/api/v1/likes/tracks")
        return a ? R"([{"track_id":"t1"}])" : R"([{"track_id":"t2"}])";
    if (path == "/api/v1/follows/artists")
        return a ? R"([{"artist_id":"a1","created_at":"2026-01-02T03:04:05Z",
                        "artist":{"id":"a1","name":"One"}}])"
                 : R"([{"artist_id":"a2","created_at":"2026-01-02T03:04:05Z",
                        "artist":{"id":"a2","name":"Two"}}])";
    if (path == "/api/v1/likes/playlists")
        return a ? R"([{"playlist_id":"p9","playlist":{"id":"p9","title":"Nine","user_id":"u9"}}])"
                 : R"([{"playlist_id":"p8","playlist":{"id":"p8","title":"Eight","user_id":"u9"}}])";
    return a ? R"([{"track_id":"t1","played_at":"2026-01-02T03:04:05Z"}])"
             : R"([{"track_id":"t3","played_at":"2026-01-02T03:04:05Z"}])";
}

} // namespace

// Each test scripts the server first, then calls startScope and works on controllers taken from
// the scope. The server and scope belong to one test run only, so request counts and list states
// never carry over between tests or data rows.
class TestLibraryControllers : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    std::shared_ptr<MemoryTokenStore> store;
    // Declared after the server, so it is also destroyed before it if the members are torn down
    // without cleanup().
    std::unique_ptr<AppScope> scope;

    // A signed-in session (user u1) whose catalogue lists one liked and one plain track.
    void startScope(bool signedIn = true) {
        // Call this after the server's answers are scripted, because lists may send their requests
        // as soon as they exist. With signedIn false the store stays empty and the session starts
        // signed out.
        QHash<QString, QString> values;
        if (signedIn) {
            values.insert("auth.accessToken", tokenFor("u1"));
            values.insert("auth.refreshToken", "r0");
            values.insert("auth.userId", "u1");
        }
        store = std::make_shared<MemoryTokenStore>(values);
        scope = std::make_unique<AppScope>();
        scope->setSessionOptions({.tokenStore = store, .apiBaseUrl = server->baseUrl()});
        // Waits until the session has settled on a status. Without this a test could look at the
        // lists before it is known whether there is a user to load them for.
        QTRY_VERIFY(scope->authController()->statusName() != "unknown");
    }

    // Since only t1 is liked, toggling t1 sends a DELETE while toggling t2 or t3 sends a POST.
    // Tests that need another likes answer replace it after this call.
    void serveCatalogue() {
        server->on("GET", "/api/v1/tracks/",
                   ScriptedResponse::json(R"([{"id":"t1","title":"One"},{"id":"t2","title":"Two"},
                                             {"id":"t3","title":"Three"}])"));
        server->on(
            "GET", "/api/v1/likes/tracks",
            ScriptedResponse::json(R"([{"track_id":"t1","created_at":"2026-01-02T03:04:05Z"}])"));
    }

    // Both accounts on the server: each per-user list answers by the bearer token, after the
    // delay given for that user and path ("u1 /api/v1/follows/artists" -> ms).
    void serveTwoAccounts(QHash<QString, int> delays = {}) {
        server->on("GET", "/api/v1/tracks/",
                   ScriptedResponse::json(R"([{"id":"t1"},{"id":"t2"},{"id":"t3"}])"));
        // Both users receive both playlists, so ownership has to come from user_id: u1 must end up
        // with pa alone and u2 with pb alone.
        server->on("GET", "/api/v1/playlists/",
                   ScriptedResponse::json(R"([{"id":"pa","title":"A's","user_id":"u1"},
                                             {"id":"pb","title":"B's","user_id":"u2"}])"));
        for (const QString &path : kUserPaths) {
            // The path and the delays are captured by value because the handler runs long after
            // this function and its loop variable are gone.
            server->on("GET", path, [path, delays](const RecordedRequest &r) {
                // The user the token names, whichever session of theirs it comes from.
                const QByteArray bearer = r.header("Authorization");
                // The token starts after the seven characters of "Bearer ". A missing header or a
                // token without a user id gives an empty name, which the next check turns into a
                // 401.
                const QString user =
                    bearer.startsWith("Bearer ")
                        ? TokenClaims::userId(QString::fromUtf8(bearer.mid(7))).value_or(QString())
                        : QString();
                if (user != "u1" && user != "u2")
                    return ScriptedResponse::json(R"({"detail":"no"})", 401);
                // A pair without an entry in the delays looks up as 0, so only the answers a test
                // names are held back.
                ScriptedResponse answer = ScriptedResponse::json(userList(user, path));
                answer.delayMs = delays.value(user + ' ' + path);
                return answer;
            });
        }
        server->on("POST", "/api/v1/auth/signin", [](const RecordedRequest &r) {
            return ScriptedResponse::json(pairFor(r.body.contains("b@x.org") ? "u2" : "u1"));
        });
    }
    // The order matters: listsOf gives its expected values by position, so a list added or moved
    // here must be added or moved there too.
    QList<LibraryStateController *> userLists() {
        return {scope->likedTracks(), scope->followedArtists(), scope->libraryPlaylists(),
                scope->recentlyPlayed()};
    }
    // What each of the four lists shows, in the order of userLists().
    QList<QStringList> shownLists() {
        // Builds a new snapshot on each call, so QTRY_COMPARE can call it again and again until
        // all four lists match together.
        QList<QStringList> out;
        for (LibraryStateController *list : userLists())
            out << shownIds(list);
        return out;
    }
    // In the playlists entry the owned playlist comes first and the saved one follows with a
    // "#saved" suffix, so u1 expects "pa" and then "p9#saved".
    static QList<QStringList> listsOf(const QString &user) {
        if (user == "u1")
            return {{"t1"}, {"a1"}, {"pa", "p9#saved"}, {"t1"}};
        return {{"t2"}, {"a2"}, {"pb", "p8#saved"}, {"t3"}};
    }

private slots:
    // Qt Test runs this before each test function and each data row, so requests are counted from
    // zero every time.
    void init() { server = std::make_unique<TestHttpServer>(); }
    void cleanup() {
        // The scope goes first, so nothing in it is left talking to a server that has already been
        // destroyed. Resetting is harmless when a test has already dropped the scope itself.
        scope.reset();
        server.reset();
    }

    void likeShowsAtOnceAndSurvivesSuccess() {
        serveCatalogue();
        ScriptedResponse slow = ScriptedResponse::json("{}", 201);
        // The delay holds the answer back while the checks after the toggle run, so what they see
        // can only be the optimistic state.
        slow.delayMs = 300;
        server->on("POST", "/api/v1/likes/tracks", slow);
        startScope();
        LikedTracksController *liked = scope->likedTracks();
        QTRY_VERIFY(liked->hasData());
        QCOMPARE(liked->likedTrackIds(), QStringList{"t1"});

        QSignalSpy changed(liked, &LibraryStateController::stateChanged);
        // The like's time is set on the client, as the server has not answered yet. Taking the
        // clock before and after the toggle brackets it without assuming an exact value.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        liked->toggleLike(makeTrack("t2"));
        // Before the service has answered.
        QCOMPARE(changed.size(), 1);
        // A new like goes to the front of the list, ahead of t1 which was loaded earlier.
        QCOMPARE(liked->likedTrackIds(), (QStringList{"t2", "t1"}));
        QVERIFY(liked->isLiked("t2"));
        const QDateTime likedAt = liked->state().value()->first().likedAt;
        QVERIFY(likedAt >= before && likedAt <= QDateTime::currentDateTimeUtc());
        // Loading the list takes two requests, the catalogue and the likes, so the POST is the
        // third.
        QVERIFY(server->waitForRequests(3));
        // The load's GET and the like's POST share this path, so the last entry is the one to
        // check.
        const RecordedRequest post = server->requestsTo("/api/v1/likes/tracks").last();
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.body, QByteArray(R"({"track_id":"t2"})"));
        // Its answer has been read, and changed nothing.
        QVERIFY(server->waitUntilAllAnswered());
        // That the server has answered does not mean the client has read the answer. A further
        // request through the same client gives it time to do so; without it the checks below
        // could pass too early.
        QVERIFY(test::roundTrip(scope->apiClient(), *server));
        QCOMPARE(liked->likedTrackIds(), (QStringList{"t2", "t1"}));
        // Still the one signal from the toggle: a successful answer must not announce a second
        // change.
        QCOMPARE(changed.size(), 1);
    }

    void failedToggleRestoresThePreviousStateExactly_data() {
        QTest::addColumn<QString>("trackId");
        QTest::addColumn<QByteArray>("method");
        // The method follows from the starting state: t2 is not liked, so toggling it posts, while
        // t1 is liked, so toggling it deletes.
        QTest::newRow("like refused") << "t2" << QByteArray("POST");
        QTest::newRow("unlike refused") << "t1" << QByteArray("DELETE");
    }
    void failedToggleRestoresThePreviousStateExactly() {
        QFETCH(QString, trackId);
        QFETCH(QByteArray, method);
        serveCatalogue();
        server->on("POST", "/api/v1/likes/tracks", ScriptedResponse::json("{}", 500));
        server->on("DELETE", "/api/v1/likes/tracks/t1", ScriptedResponse::json("{}", 500));
        startScope();
        LikedTracksController *liked = scope->likedTracks();
        QTRY_VERIFY(liked->hasData());
        // A copy, not a reference, because the toggle replaces the state this is later compared
        // with.
        const auto before = *liked->state().value();

        // Must be set up before the toggle. It also works as a check, since Qt Test fails the test
        // if the expected warning never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Failed to toggle like: Network failure$"));
        liked->toggleLike(makeTrack(trackId));
        // One line for both rows. For t2 the like must show, so true != false; for t1 it must be
        // gone, so false != true.
        QVERIFY(liked->isLiked(trackId) != (trackId == "t1"));
        QTRY_COMPARE(liked->likedTrackIds(), QStringList{"t1"});
        QCOMPARE(liked->state().value()->size(), before.size());
        // Comparing the time shows that the old entry itself came back. An entry liked anew would
        // carry the present time instead of the one the server sent.
        QCOMPARE(liked->state().value()->first().likedAt, before.first().likedAt);
        QCOMPARE(server->requests().last().method, method);
    }

    void likingWhileTheListLoads() {
        serveCatalogue();
        ScriptedResponse slowList =
            ScriptedResponse::json(R"([{"track_id":"t1","created_at":"2026-01-02T03:04:05Z"}])");
        // Long enough for the toggle to happen while the list is still loading, which the checks
        // right after startScope confirm.
        slowList.delayMs = 600;
        // serveCatalogue has already scripted this path, so its answer is replaced and not added.
        server->replace("GET", "/api/v1/likes/tracks", slowList);
        server->on("POST", "/api/v1/likes/tracks", ScriptedResponse::json("{}", 201));
        startScope();
        LikedTracksController *liked = scope->likedTracks();
        QVERIFY(liked->loading());
        QVERIFY(!liked->isLiked("t1"));
        QVERIFY(liked->likedTrackIds().isEmpty());

        liked->toggleLike(makeTrack("t3"));
        QVERIFY(liked->hasData());
        QCOMPARE(liked->likedTrackIds(), QStringList{"t3"});
        // The load's answer replaces the optimistic list once it lands.
        QTRY_COMPARE(liked->likedTrackIds(), QStringList{"t1"});
    }

    void failedLikeDuringLoadGoesBackToLoading() {
        serveCatalogue();
        ScriptedResponse slowList = ScriptedResponse::json("[]");
        // The refusal is not delayed but the list is, which leaves a gap where the rollback can be
        // seen before the load lands.
        slowList.delayMs = 800;
        server->replace("GET", "/api/v1/likes/tracks", slowList);
        server->on("POST", "/api/v1/likes/tracks", ScriptedResponse::json("{}", 500));
        startScope();
        LikedTracksController *liked = scope->likedTracks();
        QVERIFY(liked->loading());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to toggle like"));
        liked->toggleLike(makeTrack("t3"));
        QVERIFY(liked->hasData());
        // The rollback returns to the state before the toggle, which was loading. An empty list
        // here would wrongly tell the user that nothing is liked.
        QTRY_VERIFY(liked->loading());
        // and the load still lands afterwards
        QTRY_VERIFY(liked->hasData());
        // The server's list is empty, so this also shows that the refused t3 has not been merged
        // into the loaded answer.
        QVERIFY(liked->likedTrackIds().isEmpty());
    }

    void followsTheSession() {
        serveCatalogue();
        // Sign-in and refresh use different salts, so the token on a later request tells which of
        // the two sessions sent it.
        server->on("POST", "/api/v1/auth/signin", ScriptedResponse::json(pairFor("u1", "b")));
        server->on("POST", "/api/v1/auth/refresh", ScriptedResponse::json(pairFor("u1", "c")));
        startScope();
        LikedTracksController *liked = scope->likedTracks();
        QTRY_VERIFY(liked->hasData());
        QCOMPARE(liked->likedTrackIds(), QStringList{"t1"});
        const auto listLoads = [&] {
            return server->requestsTo("/api/v1/likes/tracks").size();
        };
        QCOMPARE(listLoads(), 1);

        // A token refresh: nothing reloads, nothing empties.
        QVERIFY(test::await(scope->authController()->refreshIfPossible()).has_value());
        QCoreApplication::sendPostedEvents(); // what the new session queued for the lists
        QVERIFY(!liked->loading());
        // A reload wrongly started by the refresh would have time to reach the server during this
        // round trip, so the count below would catch it.
        QVERIFY(test::roundTrip(scope->apiClient(), *server));
        QCOMPARE(listLoads(), 1);
        QCOMPARE(liked->likedTrackIds(), QStringList{"t1"});
        QVERIFY(!liked->loading());

        // Sign-out empties at once.
        scope->authController()->signOut();
        QTRY_VERIFY(!scope->authStatus());
        // Signed out is an empty list with data, neither loading nor an error.
        QVERIFY(liked->hasData());
        QVERIFY(liked->likedTrackIds().isEmpty());

        // Sign-in reloads, with the new session's token.
        scope->authController()->signIn("a@b.c", "pw");
        // Two in all: the first load and this one. Neither the refresh nor the sign-out may have
        // asked for the list.
        QTRY_COMPARE(listLoads(), 2);
        QTRY_COMPARE(liked->likedTrackIds(), QStringList{"t1"});
        // Salt "b" belongs to the sign-in. A request still using the refreshed session would carry
        // the token made with "c".
        QCOMPARE(server->requestsTo("/api/v1/likes/tracks").last().header("Authorization"),
                 ("Bearer " + tokenFor("u1", "b")).toUtf8());
    }

    void switchingAccountsShowsOnlyTheNewUsersLists() {
        serveTwoAccounts();
        startScope(); // u1
        AuthController *auth = scope->authController();
        const QList<LibraryStateController *> lists = userLists();
        QTRY_VERIFY(std::all_of(lists.cbegin(), lists.cend(),
                                [](LibraryStateController *l) { return l->hasData(); }));
        QCOMPARE(shownLists(), listsOf("u1"));
        // What rows and buttons watch: u1 saved p9 and follows a1, u2 saved p8 and follows a2.
        LibraryMembership savedByA, savedByB, followedByA, likedByB;
        // The watchers are kept through all the switches below, so they must follow the lists as
        // they empty and refill without being set up again.
        savedByA.setController(scope->libraryPlaylists());
        savedByA.setItemId("p9");
        savedByB.setController(scope->libraryPlaylists());
        savedByB.setItemId("p8");
        followedByA.setController(scope->followedArtists());
        followedByA.setItemId("a1");
        likedByB.setController(scope->likedTracks());
        likedByB.setItemId("t2");
        QVERIFY(savedByA.member() && followedByA.member());
        QVERIFY(!savedByB.member() && !likedByB.member());

        // Signing out empties every list at once.
        test::await(auth->signOutAsync());
        for (LibraryStateController *list : userLists()) {
            // The class name in the message tells which of the four lists failed, as the loop runs
            // the same check on each.
            QVERIFY2(list->hasData(), list->metaObject()->className());
            QCOMPARE(list->count(), 0);
            QCOMPARE(list->entriesModel()->rowCount(), 0);
        }
        QVERIFY(!savedByA.member() && !followedByA.member());

        // Signing in as u2 loads u2's lists.
        test::await(auth->signInAsync("b@x.org", "pw"));
        QTRY_COMPARE(shownLists(), listsOf("u2"));
        QVERIFY(savedByB.member() && likedByB.member());
        QVERIFY(!savedByA.member() && !followedByA.member());
        // The saved ids are plain, without the "#saved" suffix, and leave out pb, which u2 owns.
        QCOMPARE(scope->libraryPlaylists()->savedPlaylistIds(), QStringList{"p8"});

        // Straight to the other account, no sign-out between: nothing of u2 stays on screen
        // while u1's lists load.
        test::await(auth->signInAsync("a@x.org", "pw"));
        // Checked straight after signing in, with no waiting. Unlike refresh(), which keeps the
        // rows while it runs, a change of user must clear them before the new lists arrive.
        for (LibraryStateController *list : userLists()) {
            QVERIFY2(list->loading(), list->metaObject()->className());
            QCOMPARE(list->entriesModel()->rowCount(), 0);
        }
        QVERIFY(!savedByB.member() && !likedByB.member());
        QTRY_COMPARE(shownLists(), listsOf("u1"));
        QVERIFY(savedByA.member() && followedByA.member());
        QVERIFY(!savedByB.member());
    }

    void lateAnswerForThePreviousUserIsDropped_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("signOutFirst");
        for (const QString &path : kUserPaths) {
            // Four paths with two ways of switching make eight rows, so each list is tested with
            // its own late answer.
            QTest::addRow("%s, signed out between", qPrintable(path)) << path << true;
            QTest::addRow("%s, straight to the other account", qPrintable(path)) << path << false;
        }
    }
    void lateAnswerForThePreviousUserIsDropped() {
        QFETCH(QString, path);
        QFETCH(bool, signOutFirst);
        // Only u1's answer on this one path is slow. The answer for u2 on the same path is not
        // delayed, so it overtakes the older one, which is the order this test needs.
        serveTwoAccounts({{"u1 " + path, 600}});
        startScope(); // u1, whose answer on `path` is slow
        const QList<LibraryStateController *> lists = userLists();
        // Taken before the switch, because the late answer comes back through u1's client and the
        // round trip below must use that same one.
        const std::shared_ptr<ApiClient> u1Client = scope->apiClient();
        // Guards the setup: if no list were still loading here, there would be no late answer and
        // the test would prove nothing.
        QVERIFY(std::any_of(lists.cbegin(), lists.cend(),
                            [](LibraryStateController *l) { return l->loading(); }));
        if (signOutFirst)
            test::await(scope->authController()->signOutAsync());
        test::await(scope->authController()->signInAsync("b@x.org", "pw"));
        QTRY_COMPARE(shownLists(), listsOf("u2"));
        // u1's answer arrives, is read, and changes nothing.
        QTRY_VERIFY(server->requestsTo(path).size() >= 2);
        QVERIFY(server->waitForAnswersTo(path));
        // The round trip runs on u1's client so that its late answer has been handled before the
        // lists are compared again.
        QVERIFY(test::roundTrip(u1Client, *server));
        QCOMPARE(shownLists(), listsOf("u2"));
    }

    void failedToggleOfThePreviousUserDoesNotComeBack() {
        // u1 unfollows a1, which fails only after u2 has signed in, while u2's list still loads.
        serveTwoAccounts({{"u2 /api/v1/follows/artists", 1200}});
        ScriptedResponse refused = ScriptedResponse::json("{}", 500);
        // The refusal is due after 300 ms and u2's list after 1200 ms, so there is a window in
        // which a wrong rollback would show.
        refused.delayMs = 300;
        server->on("DELETE", "/api/v1/follows/artists/a1", refused);
        startScope();
        FollowedArtistsController *follows = scope->followedArtists();
        QTRY_VERIFY(follows->hasData());
        QCOMPARE(follows->followedArtistIds(), QStringList{"a1"});
        const std::shared_ptr<ApiClient> u1Client = scope->apiClient();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to toggle follow"));
        // The sign-in follows without waiting for the DELETE to be answered, so the toggle is
        // still open when the user changes.
        follows->toggleFollow(makeArtist("a1"));
        test::await(scope->authController()->signInAsync("b@x.org", "pw"));
        QTRY_VERIFY(!server->requestsTo("/api/v1/follows/artists/a1").isEmpty());
        // The refusal has come back and been read; u2's list has not.
        QVERIFY(server->waitForAnswersTo("/api/v1/follows/artists/a1"));
        QVERIFY(test::roundTrip(u1Client, *server));
        // A rollback applied here would put u1's list back, giving a list with data and a1 in it.
        // Still loading with no rows means it was dropped.
        QVERIFY(follows->loading());
        QVERIFY(!follows->isFollowed("a1"));
        QCOMPARE(follows->entriesModel()->rowCount(), 0);
        QTRY_COMPARE(follows->followedArtistIds(), QStringList{"a2"});
    }

    void signOutWhileLoadingDropsTheOldSessionsAnswer() {
        serveCatalogue();
        ScriptedResponse slowList =
            ScriptedResponse::json(R"([{"track_id":"t1","created_at":"2026-01-02T03:04:05Z"}])");
        slowList.delayMs = 500;
        server->replace("GET", "/api/v1/likes/tracks", slowList);
        startScope();
        LikedTracksController *liked = scope->likedTracks();
        QVERIFY(liked->loading());
        // Held from before the sign-out, as the pending answer belongs to this client and not to
        // one used afterwards.
        const std::shared_ptr<ApiClient> signedInClient = scope->apiClient();
        scope->authController()->signOut();
        QTRY_VERIFY(!scope->authStatus());
        // The sign-out ends the loading state at once; it does not wait for the request still
        // under way.
        QVERIFY(liked->hasData());
        // The old session's answer arrives and is read: the list stays empty.
        QVERIFY(server->waitForAnswersTo("/api/v1/likes/tracks"));
        QVERIFY(test::roundTrip(signedInClient, *server));
        QVERIFY(liked->likedTrackIds().isEmpty());
    }

    void signedOutLikeIsRefusedAndRolledBack() {
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json(R"([{"id":"t1"}])"));
        server->on("GET", "/api/v1/likes/tracks",
                   ScriptedResponse::json(R"({"detail":"no"})", 401));
        server->on("POST", "/api/v1/likes/tracks",
                   ScriptedResponse::json(R"({"detail":"no"})", 401));
        // Starts without a stored session, so the lists have no user from the beginning.
        startScope(false);
        LikedTracksController *liked = scope->likedTracks();
        QTRY_VERIFY(liked->hasData());
        QVERIFY(liked->likedTrackIds().isEmpty());
        // Signed out, there is no list to ask for.
        QCOMPARE(server->requestsTo("/api/v1/likes/tracks").size(), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to toggle like"));
        liked->toggleLike(makeTrack("t1"));
        QVERIFY(liked->isLiked("t1"));
        QTRY_VERIFY(!liked->isLiked("t1"));
        // The rollback leads back to the empty list, not to an error, although the request was
        // refused.
        QVERIFY(liked->hasData());
    }

    void ownedAndSavedPlaylists() {
        // p1 is the user's own and also saved; p2 is someone else's, saved.
        server->on("GET", "/api/v1/playlists/",
                   ScriptedResponse::json(R"([{"id":"p1","title":"Mine","user_id":"u1"},
                                             {"id":"p2","title":"Theirs","user_id":"u9"}])"));
        server->on("GET", "/api/v1/likes/playlists",
                   ScriptedResponse::json(R"([{"playlist_id":"p1","playlist":{"id":"p1",
                       "title":"Mine","user_id":"u1"}},{"playlist_id":"p2","playlist":{"id":"p2",
                       "title":"Theirs","user_id":"u9"}}])"));
        server->on("POST", "/api/v1/likes/playlists", ScriptedResponse::json("{}", 201));
        ScriptedResponse slowDelete = ScriptedResponse::json("{}", 500);
        slowDelete.delayMs = 300;
        server->on("DELETE", "/api/v1/likes/playlists/p2", slowDelete);
        startScope();
        LibraryPlaylistsController *lists = scope->libraryPlaylists();
        QTRY_VERIFY(lists->hasData());
        // p1 is in both answers, but its user_id is the signed-in user's, so it counts as owned
        // only and not as saved.
        QVERIFY(!lists->isSaved("p1"));
        QVERIFY(lists->isSaved("p2"));
        QCOMPARE(lists->savedPlaylistIds(), QStringList{"p2"});

        // Owned: always a save request, whatever the list holds.
        lists->toggleSaved(makePlaylist("p1"), true);
        // Waits for one request more than are recorded when this line runs, whatever number the
        // loads took.
        QVERIFY(server->waitForRequests(server->requests().size() + 1));
        QCOMPARE(server->requests().last().method, QByteArray("POST"));
        QCOMPARE(server->requests().last().body, QByteArray(R"({"playlist_id":"p1"})"));
        // The request is sent, yet the list stays as it was: p1 remains owned and gains no saved
        // entry.
        QVERIFY(!lists->isSaved("p1"));
        QCOMPARE(lists->savedPlaylistIds(), QStringList{"p2"});

        // Unsave p2: off at once, back when the service refuses.
        const int before = lists->count();
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("^Failed to toggle playlist save: Network failure$"));
        lists->toggleSaved(makePlaylist("p2"), false);
        QVERIFY(!lists->isSaved("p2"));
        QCOMPARE(lists->count(), before - 1);
        QTRY_VERIFY(lists->isSaved("p2"));
        QCOMPARE(lists->count(), before);
    }

    void unsavingKeepsAnOwnedEntryOfTheSamePlaylist() {
        server->on("GET", "/api/v1/playlists/",
                   ScriptedResponse::json(R"([{"id":"p1","title":"Mine","user_id":"u1"}])"));
        // The playlist inside this answer has no user_id, so it is not recognised as the user's
        // own. That is how p1 comes to be listed twice, unlike in the test before.
        server->on("GET", "/api/v1/likes/playlists",
                   ScriptedResponse::json(
                       R"([{"playlist_id":"p1","playlist":{"id":"p1","title":"Mine"}}])"));
        server->on("DELETE", "/api/v1/likes/playlists/p1", ScriptedResponse::json("{}", 200));
        startScope();
        LibraryPlaylistsController *lists = scope->libraryPlaylists();
        QTRY_VERIFY(lists->hasData());
        const auto entries = *lists->state().value();
        QCOMPARE(entries.size(), 2);
        // Exactly one of the two is the owned entry; which comes first is not fixed here.
        QVERIFY(entries[0].isOwned != entries[1].isOwned);
        QVERIFY(lists->isSaved("p1"));
        // With false the toggle concerns the saved entry. Removing by id alone would also take the
        // owned one, which the next checks rule out.
        lists->toggleSaved(makePlaylist("p1"), false);
        QCOMPARE(lists->count(), 1);
        QVERIFY(lists->state().value()->first().isOwned);
        QVERIFY(!lists->isSaved("p1"));
        QVERIFY(server->waitForRequests(server->requests().size() + 1));
        QCOMPARE(server->requests().last().method, QByteArray("DELETE"));
    }

    void followingWhileTheListFailedSendsAndKeepsTheError() {
        server->on("GET", "/api/v1/follows/artists", ScriptedResponse::json("{}", 500));
        server->on("POST", "/api/v1/follows/artists", ScriptedResponse::json("{}", 201));
        startScope();
        FollowedArtistsController *follows = scope->followedArtists();
        QTRY_VERIFY(follows->hasError());
        const QString error = follows->error();
        QCOMPARE(error, QString("Network failure"));
        QSignalSpy changed(follows, &LibraryStateController::stateChanged);
        follows->toggleFollow(makeArtist("a1"));
        // The failed load is the first request and the follow is the second.
        QVERIFY(server->waitForRequests(2));
        QCOMPARE(server->requests().last().method, QByteArray("POST"));
        QCOMPARE(server->requests().last().body, QByteArray(R"({"artist_id":"a1"})"));
        // Its answer has been read: the list keeps its error.
        QVERIFY(server->waitUntilAllAnswered());
        QVERIFY(test::roundTrip(scope->apiClient(), *server));
        QVERIFY(follows->hasError());
        QCOMPARE(follows->error(), error);
        QVERIFY(follows->followedArtistIds().isEmpty());
        // With a failed list there is nothing to edit, so the toggle only sends. While a list is
        // loading, by contrast, a toggle shows an optimistic list at once.
        QCOMPARE(changed.size(), 0);
    }

    void listEditsReachTheModelAsRows() {
        serveCatalogue();
        server->on("POST", "/api/v1/likes/tracks", ScriptedResponse::json("{}", 201));
        ScriptedResponse refused = ScriptedResponse::json("{}", 500);
        refused.delayMs = 200;
        server->on("DELETE", "/api/v1/likes/tracks/t2", refused);
        startScope();
        LikedTracksController *liked = scope->likedTracks();
        GadgetListModelBase *model = liked->entriesModel();
        // Qt's tester checks the model's signals and indexes against each other on each change and
        // reports a broken rule as a test failure.
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_VERIFY(liked->hasData());
        QCOMPARE(rowIds(model), QStringList{"t1"});
        // Logging starts after the first load, so the row inserted for t1 is not in the log. The
        // context lives to the end of the test, and the log with it.
        QObject context;
        QStringList *rows = logRows(model, &context);

        liked->toggleLike(makeTrack("t2"));
        QCOMPARE(*rows, QStringList{"insert 0-0"});
        QCOMPARE(rowIds(model), (QStringList{"t2", "t1"}));
        // The role is looked up by its name, as a QML delegate would use it, so renaming the role
        // breaks this check.
        QCOMPARE(model->data(model->index(0), model->roleNames().key("track")).value<Track>().title,
                 QString("Track t2"));
        // Makes sure the like has reached the server before the same track is unliked.
        QVERIFY(server->waitForRequests(3));

        // A refused unlike: the row goes at once and comes back where it was.
        rows->clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to toggle like"));
        liked->toggleLike(makeTrack("t2"));
        QCOMPARE(*rows, QStringList{"remove 0-0"});
        // The log was not cleared in between, so it must hold the removal and then the insertion.
        // Row 0 is where t2 stood, above t1.
        QTRY_COMPARE(*rows, (QStringList{"remove 0-0", "insert 0-0"}));
        QCOMPARE(rowIds(model), (QStringList{"t2", "t1"}));

        // A reload keeps the rows while it runs; the service's list then removes t2 alone.
        rows->clear();
        // The scripted answer still lists t1 alone, since the server does not remember the like.
        // The reload therefore has to drop t2 and leave the row of t1 untouched.
        liked->refresh();
        QVERIFY(liked->loading());
        QCOMPARE(model->rowCount(), 2);
        QTRY_VERIFY(liked->hasData());
        QCOMPARE(*rows, QStringList{"remove 0-0"});
        // The same answer again changes nothing.
        rows->clear();
        liked->refresh();
        QTRY_VERIFY(liked->hasData());
        QVERIFY(rows->isEmpty());

        // Signing out empties the list row by row, not with a reset.
        scope->authController()->signOut();
        QTRY_VERIFY(!scope->authStatus());
        // The list held only t1 at this point, so emptying it is a single removal.
        QCOMPARE(*rows, QStringList{"remove 0-0"});
        QCOMPARE(model->rowCount(), 0);
    }

    void membershipHearsOnlyItsOwnId() {
        serveCatalogue();
        server->on("POST", "/api/v1/likes/tracks", ScriptedResponse::json("{}", 201));
        server->on("DELETE", "/api/v1/likes/tracks/t1", ScriptedResponse::json("{}", 200));
        server->on("DELETE", "/api/v1/likes/tracks/t2", ScriptedResponse::json("{}", 200));
        startScope();
        LikedTracksController *liked = scope->likedTracks();
        LibraryMembership one, two, three;
        // The first watcher gets its id before its controller and the others the other way round,
        // as both orders must work.
        one.setItemId("t1");
        one.setController(liked);
        two.setController(liked);
        two.setItemId("t2");
        three.setController(liked);
        three.setItemId("t3");
        // The spies are attached before the list has loaded, so the change from not a member to
        // member during the load is counted for t1.
        QSignalSpy oneChanged(&one, &LibraryMembership::memberChanged);
        QSignalSpy twoChanged(&two, &LibraryMembership::memberChanged);
        QSignalSpy threeChanged(&three, &LibraryMembership::memberChanged);
        QTRY_VERIFY(liked->hasData());
        QVERIFY(one.member());
        QCOMPARE(oneChanged.size(), 1);
        QVERIFY(!two.member() && !three.member());

        liked->toggleLike(makeTrack("t2"));
        QVERIFY(two.member());
        QCOMPARE(twoChanged.size(), 1);
        QCOMPARE(oneChanged.size(), 1);
        QCOMPARE(threeChanged.size(), 0);

        liked->toggleLike(makeTrack("t1"));
        QVERIFY(!one.member());
        // One change when the load brought t1 in and one when it was unliked; liking t2 in between
        // added none.
        QCOMPARE(oneChanged.size(), 2);
        QCOMPARE(twoChanged.size(), 1);

        // Following another id, and the controller going away first.
        three.setItemId("t2");
        // Two watchers now share t2, and the new id's membership is known at once without any
        // change in the list.
        QVERIFY(three.member());
        {
            // This watcher dies before the controller does. The toggle of t2 below then shows that
            // the controller no longer tries to reach it.
            LibraryMembership orphan;
            orphan.setController(liked);
            orphan.setItemId("t2");
            QVERIFY(orphan.member());
        }
        liked->toggleLike(makeTrack("t2"));
        QVERIFY(!two.member() && !three.member());
        // Here the controller dies first, while the watchers still exist, so they have to let go
        // of it and report no membership.
        scope.reset();
        QVERIFY(two.controller() == nullptr);
        QVERIFY(!two.member());
        two.setItemId("t1"); // nothing to watch: no crash, not a member
        QVERIFY(!two.member());
    }

    void followToggleIsOptimisticWithRollback() {
        // This answer wraps the entries in an "items" object, while other tests send a bare array.
        // The list must load from both forms.
        server->on("GET", "/api/v1/follows/artists",
                   ScriptedResponse::json(
                       R"({"items":[{"artist_id":"a1","created_at":"2026-01-02T03:04:05Z",
                       "artist":{"id":"a1","name":"One"}}]})"));
        // A 503 has to roll back with the same "Network failure" text as the 500 used elsewhere.
        server->on("DELETE", "/api/v1/follows/artists/a1", ScriptedResponse::json("{}", 503));
        startScope();
        FollowedArtistsController *follows = scope->followedArtists();
        QTRY_VERIFY(follows->hasData());
        QCOMPARE(follows->followedArtistIds(), QStringList{"a1"});
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Failed to toggle follow: Network failure$"));
        follows->toggleFollow(makeArtist("a1"));
        QVERIFY(!follows->isFollowed("a1"));
        QTRY_VERIFY(follows->isFollowed("a1"));
    }
};

// Supplies main() and runs the private slots as tests. The include after it is needed because a
// class with Q_OBJECT defined in a .cpp file has its generated code compiled in here.
QTEST_MAIN(TestLibraryControllers)
#include "tst_library_controllers.moc"
