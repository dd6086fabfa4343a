// The logic of the playlist dialogs and the playlist page over a real HTTP server: creating,
// the picker's filter and rows, adding to a new playlist, removing a track.
#include "app/app_scope.h"
#include "fixtures/round_trip.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"
#include "presentation/library/library_playlists_controller.h"
#include "presentation/playlist/create_playlist_form.h"
#include "presentation/playlist/playlist_picker.h"
#include "presentation/playlist/playlist_queries.h"
#include "presentation/playlist/playlist_track_remover.h"
#include "services/auth/memory_token_store.h"

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;
using orvane::test::tokenFor;

namespace {} // namespace

// init() gives a test its own scripted HTTP server and an AppScope signed in as u1 against it. The
// tests drive the form, picker, query and remover directly, without their screens, and read the
// outcome from return values, signals and the requests the server recorded. A claim that something
// was not sent needs a round trip through the same API client first, since a count of zero taken
// too early proves nothing.
class TestPlaylistDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    // Declared after the server, so that even without cleanup() the scope is destroyed first,
    // while the server its client points at still exists.
    std::unique_ptr<AppScope> scope;

    // Returns copies in the order the server recorded them, so last() is the newest. The path must
    // match in full: the list path ending in "playlists/" does not pick up the path of p1.
    QList<RecordedRequest> sent(const QByteArray &method, const QString &path) const {
        QList<RecordedRequest> out;
        for (const auto &r : server->requests()) {
            if (r.method == method && r.path == path)
                out.append(r);
        }
        return out;
    }
    // The number is a snapshot. A request still on its way is not in it, so callers poll with
    // QTRY_COMPARE or wait for the server before they compare.
    qsizetype countOf(const QByteArray &method, const QString &path) const {
        return sent(method, path).size();
    }
    // What the dialogs hand the form and the picker.
    template <typename T>
    void handIn(T &object) {
        // The object gets plain pointers into the fixture. Test objects are locals of the test
        // function, so they are gone before cleanup() resets the scope.
        object.setScope(scope.get());
        object.setLibraryPlaylists(scope->libraryPlaylists());
    }

private slots:
    // Qt Test runs this before each test function, so request counts start from nothing and a
    // route added by one test does not reach the next.
    void init() {
        server = std::make_unique<TestHttpServer>();
        // Routes are in place before the scope exists, so a load that starts with the session
        // finds its answer. The order p1, p2, p3 is the row order the picker tests rely on, and
        // two of the three titles contain "rock" in different letter case.
        server->on("GET", "/api/v1/playlists/",
                   ScriptedResponse::json(R"([{"id":"p1","title":"Rock Classics","user_id":"u1"},
                       {"id":"p2","title":"Chill","user_id":"u1"},
                       {"id":"p3","title":"HARD ROCKers","user_id":"u1"}])"));
        server->on("GET", "/api/v1/likes/playlists", ScriptedResponse::json("[]"));
        // The store already holds a token and the user id u1, so the session starts signed in and
        // no login route is needed. The same u1 owns the playlists above and appears in the body
        // of a create request.
        QHash<QString, QString> values{{"auth.accessToken", tokenFor("u1")}, {"auth.userId", "u1"}};
        scope = std::make_unique<AppScope>();
        scope->setSessionOptions({.tokenStore = std::make_shared<MemoryTokenStore>(values),
                                  .apiBaseUrl = server->baseUrl()});
        QTRY_VERIFY(scope->authStatus());
    }
    // The scope goes first because its API client was given this server's address; the other order
    // would leave it running against a server that is gone.
    void cleanup() {
        scope.reset();
        server.reset();
    }

    void blankTitleSendsNothing() {
        CreatePlaylistForm form;
        handIn(form);
        // Three spaces count as no title at all. The refusal is immediate: submit() returns false
        // with the message already set, so the next lines need no waiting.
        QVERIFY(!form.submit("   ", "desc"));
        QCOMPARE(form.errorMessage(), QString("Title is required"));
        QVERIFY(!form.submitting());
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // anything sent has arrived
        QCOMPARE(countOf("POST", "/api/v1/playlists/"), 0);
    }

    void createsTrimmedWithBlankDescriptionAbsent() {
        server->on("POST", "/api/v1/playlists/", ScriptedResponse::json(R"({"id":"p9"})", 201));
        LibraryPlaylistsController *library = scope->libraryPlaylists();
        // The first load has to be over before the count below is taken, otherwise its own request
        // could be mistaken for the reload that creating causes.
        QTRY_VERIFY(library->hasData());
        const qsizetype loadsBefore = countOf("GET", "/api/v1/likes/playlists");
        CreatePlaylistForm form;
        handIn(form);
        form.setIsPublic(true);
        QSignalSpy created(&form, &CreatePlaylistForm::created);
        // Both fields are trimmed but end differently: "  Road trip " is sent as "Road trip",
        // while a description of three spaces is sent as null and not as an empty string.
        QVERIFY(form.submit("  Road trip ", "   "));
        QVERIFY(form.submitting());
        // The event loop has not run since the first submit(), so its answer cannot have been
        // handled yet and this call meets a form that is still submitting.
        QVERIFY(!form.submit("again", "")); // one request while submitting
        QTRY_COMPARE(created.size(), 1);
        // The signal carries the id from the server's answer, which is what a caller needs to go
        // on with the new playlist.
        QCOMPARE(created.first().first().toString(), QString("p9"));
        QVERIFY(!form.submitting());
        // The comparison is on raw bytes, so it also fixes the order of the fields and the absence
        // of others. The user_id comes from the session; the test sets it nowhere on the form.
        QCOMPARE(
            sent("POST", "/api/v1/playlists/").last().body,
            QByteArray(
                R"({"title":"Road trip","description":null,"is_public":true,"user_id":"u1"})"));
        // The library's playlists reload.
        QTRY_COMPARE(countOf("GET", "/api/v1/likes/playlists"), loadsBefore + 1);
    }

    void failedCreateShowsTheErrorAndKeepsTheForm() {
        server->on("POST", "/api/v1/playlists/", ScriptedResponse::json(R"({"detail":"x"})", 500));
        CreatePlaylistForm form;
        handIn(form);
        QSignalSpy created(&form, &CreatePlaylistForm::created);
        form.submit("Mix", "About it");
        // The end of submitting is the event to wait for, because created does not come on
        // failure. The message on the next line then tells a failed request from one that never
        // started.
        QTRY_VERIFY(!form.submitting());
        // The "x" in the answer's detail does not reach the user: a 500 is shown as the fixed
        // prefix and "Network failure".
        QCOMPARE(form.errorMessage(), QString("Failed to create playlist: Network failure"));
        QCOMPARE(created.size(), 0);
    }

    // Keeps the rows' order, so comparing against a list checks the sorting as well as which rows
    // are there.
    static QStringList titles(const PlaylistPicker &picker) {
        QStringList out;
        for (const PlaylistPickerRow &row : picker.rowList())
            out << row.title;
        return out;
    }
    // Gives nullptr for an id without a row, and the tests dereference the result directly, so
    // they first wait until the rows are in. Call it again after a change instead of keeping the
    // pointer, as the rows may have been replaced.
    static const PlaylistPickerRow *row(const PlaylistPicker &picker, const QString &id) {
        for (const PlaylistPickerRow &r : picker.rowList()) {
            if (r.id == id)
                return &r;
        }
        return nullptr;
    }

    void pickerFiltersByTitleInAnyCase() {
        PlaylistPicker picker;
        handIn(picker);
        QTRY_COMPARE(picker.rowList().size(), 3);
        picker.setSearch("ROCK");
        // The search text is kept in lower case, so "ROCK" reads back as "rock". It then finds
        // "Rock Classics" and "HARD ROCKers" alike, which shows that titles are compared without
        // regard to case.
        QCOMPARE(picker.search(), QString("rock"));
        QCOMPARE(titles(picker), (QStringList{"Rock Classics", "HARD ROCKers"}));
        picker.setSearch("");
        QCOMPARE(titles(picker), (QStringList{"Rock Classics", "Chill", "HARD ROCKers"}));
        picker.setSearch("zzz");
        QVERIFY(picker.rowList().isEmpty());
        // The list and the item model are two views of the same rows, and a filter without matches
        // must empty both.
        QCOMPARE(picker.rows()->rowCount(), 0);
    }

    void rowKnowsWhenTheTrackIsAlreadyThere() {
        server->on("GET", "/api/v1/playlists/p1",
                   ScriptedResponse::json(R"({"id":"p1","title":"Rock","tracks":[{"id":"t1"}]})"));
        server->on("GET", "/api/v1/playlists/p2",
                   ScriptedResponse::json(R"({"id":"p2","title":"Chill","tracks":[{"id":"t2"}]})"));
        PlaylistPicker picker;
        handIn(picker);
        // The track is set before the checks because it is what they look for: t1 is in p1's
        // answer, while p2 holds t2 instead.
        picker.setTrackId("t1");
        QTRY_COMPARE(picker.rowList().size(), 3);
        picker.check("p1");
        picker.check("p2");
        QTRY_VERIFY(row(picker, "p1")->alreadyAdded);
        // A flag that stays false is harder to prove than one that turns true. First the request
        // must be seen, then answered, then read by the client; before that p2 would look unadded
        // anyway.
        QTRY_COMPARE(countOf("GET", "/api/v1/playlists/p2"), 1);
        // p2's answer has been read.
        QVERIFY(server->waitForAnswersTo("/api/v1/playlists/p2"));
        QVERIFY(test::roundTrip(scope->apiClient(), *server));
        QVERIFY(!row(picker, "p2")->alreadyAdded);
        QSignalSpy added(&picker, &PlaylistPicker::added);
        QVERIFY(!picker.add("p1")); // a tap on a row that holds the track does nothing
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // anything sent has arrived
        QCOMPARE(countOf("POST", "/api/v1/playlists/p1/tracks"), 0);
        QCOMPARE(added.size(), 0);
    }

    // Each playlist is looked at once per showing, however often its row is shown and whatever
    // else changes; what changes reaches only the rows it concerns.
    void checksRunOnceAndEditsReachOnlyTheirRows() {
        // Of the three playlists p2 alone holds t5, so the checks should change exactly one row.
        server->on("GET", "/api/v1/playlists/p1",
                   ScriptedResponse::json(R"({"id":"p1","title":"Rock","tracks":[]})"));
        server->on("GET", "/api/v1/playlists/p2",
                   ScriptedResponse::json(R"({"id":"p2","title":"Chill","tracks":[{"id":"t5"}]})"));
        server->on("GET", "/api/v1/playlists/p3",
                   ScriptedResponse::json(R"({"id":"p3","title":"Hard","tracks":[]})"));
        server->on("POST", "/api/v1/playlists/p3/tracks", ScriptedResponse::json("{}", 201));
        LibraryPlaylistsController *library = scope->libraryPlaylists();
        PlaylistPicker picker;
        handIn(picker);
        picker.setTrackId("t5");
        QTRY_COMPARE(picker.rowList().size(), 3);
        QAbstractItemModel *model = picker.rows();
        // The spies start after the first three rows are in, so filling the empty list is not
        // counted in them.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);

        // Nine calls in all, three for each playlist, as when rows scroll in and out of view. The
        // counts below expect one request per playlist.
        for (int pass = 0; pass < 3; ++pass) {
            for (const QString &id : QStringList{"p1", "p2", "p3"})
                picker.check(id);
        }
        QTRY_VERIFY(row(picker, "p2")->alreadyAdded);
        // Every look the picker took has arrived and been answered.
        QVERIFY(server->waitUntilAllAnswered());
        QVERIFY(test::roundTrip(scope->apiClient(), *server));
        for (const QString &id : QStringList{"p1", "p2", "p3"})
            QCOMPARE(countOf("GET", "/api/v1/playlists/" + id), 1);
        // Only p2's row changed, in the one role.
        QCOMPARE(changed.size(), 1);
        // dataChanged gives the first and last index of the changed range. Both in row 1 means the
        // range is p2's row and nothing around it.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);

        // The library reloads with one more playlist: one row goes in, nothing is looked at
        // again.
        server->replace(
            "GET", "/api/v1/playlists/",
            ScriptedResponse::json(R"([{"id":"p1","title":"Rock Classics","user_id":"u1"},
                            {"id":"p2","title":"Chill","user_id":"u1"},
                            {"id":"p4","title":"Fresh","user_id":"u1"},
                            {"id":"p3","title":"HARD ROCKers","user_id":"u1"}])"));
        changed.clear();
        // The new answer puts p4 between p2 and p3. The model should report one insertion with
        // first row 2, and p2 keeps its flag without another request.
        library->refresh();
        QTRY_COMPARE(picker.rowList().size(), 4);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 2);
        QVERIFY(changed.isEmpty());
        QVERIFY(row(picker, "p2")->alreadyAdded);
        for (const QString &id : QStringList{"p1", "p2", "p3"})
            QCOMPARE(countOf("GET", "/api/v1/playlists/" + id), 1);

        // Adding to p3 touches p3's row only: adding, then added.
        QSignalSpy added(&picker, &PlaylistPicker::added);
        QVERIFY(picker.add("p3"));
        // The flag is set before add() returns, so the row can show progress at once.
        QVERIFY(row(picker, "p3")->adding);
        QTRY_COMPARE(added.size(), 1);
        QVERIFY(row(picker, "p3")->alreadyAdded && !row(picker, "p3")->adding);
        // Two changes: one when adding starts, one when it ends and the row becomes added. p3 sits
        // in row 3 by now, because p4 took row 2.
        QCOMPARE(changed.size(), 2);
        for (const QList<QVariant> &args : changed)
            QCOMPARE(args.at(0).toModelIndex().row(), 3);
        // The search narrows by removing rows, and widening brings them back without a check.
        picker.setSearch("rock");
        QCOMPARE(titles(picker), (QStringList{"Rock Classics", "HARD ROCKers"}));
        picker.setSearch("");
        QCOMPARE(picker.rowList().size(), 4);
        QVERIFY(removed.size() > 0);
        // No reset over the reload, the add and both searches. A reset would make a view drop its
        // rows and state, which inserting and removing single rows avoids.
        QCOMPARE(resets.size(), 0);
        QCOMPARE(countOf("GET", "/api/v1/playlists/p2"), 1);

        // A new showing looks again.
        picker.restart();
        // restart() forgets the earlier results, so p2 reads as not added until it is checked
        // again. That second look makes the count 2.
        QVERIFY(!row(picker, "p2")->alreadyAdded);
        picker.check("p2");
        QTRY_VERIFY(row(picker, "p2")->alreadyAdded);
        QCOMPARE(countOf("GET", "/api/v1/playlists/p2"), 2);
    }

    void twoQuickTapsSendOneRequest() {
        ScriptedResponse slow = ScriptedResponse::json("{}", 201);
        // The delay keeps the first request unanswered while the second tap is made.
        slow.delayMs = 200;
        server->on("POST", "/api/v1/playlists/p2/tracks", slow);
        PlaylistPicker picker;
        handIn(picker);
        picker.setTrackId("t5");
        QTRY_COMPARE(picker.rowList().size(), 3);
        QSignalSpy added(&picker, &PlaylistPicker::added);
        QVERIFY(picker.add("p2"));
        QVERIFY(row(picker, "p2")->adding);
        // The row is still adding, so the second call is refused without a request; the count of
        // one below confirms it.
        QVERIFY(!picker.add("p2"));
        QTRY_COMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toString(), QString("p2"));
        // No GET for p2 was scripted or asked for here, so the flag comes from the successful add
        // itself and not from a check.
        QVERIFY(row(picker, "p2")->alreadyAdded);
        QVERIFY(!row(picker, "p2")->adding);
        QCOMPARE(countOf("POST", "/api/v1/playlists/p2/tracks"), 1);
        QCOMPARE(server->requestsTo("/api/v1/playlists/p2/tracks").last().body,
                 QByteArray(R"({"playlist_id":"p2","track_id":"t5","position":0})"));
    }

    void failedAddShowsTheFailureAndStaysAddable() {
        server->on("POST", "/api/v1/playlists/p2/tracks", ScriptedResponse::json("{}", 500));
        PlaylistPicker picker;
        handIn(picker);
        picker.setTrackId("t5");
        QTRY_COMPARE(picker.rowList().size(), 3);
        QSignalSpy message(&picker, &PlaylistPicker::message);
        QSignalSpy added(&picker, &PlaylistPicker::added);
        QVERIFY(picker.add("p2"));
        QTRY_COMPARE(message.size(), 1);
        QCOMPARE(message.first().first().toString(),
                 QString("Failed to add track: Network failure"));
        // After a failure both flags are false again, which is the state in which add() accepts
        // another tap.
        QVERIFY(!row(picker, "p2")->adding);
        QVERIFY(!row(picker, "p2")->alreadyAdded);
        QCOMPARE(added.size(), 0);
    }

    void createAndAddFinishesEvenWhenAddingFails() {
        server->on("POST", "/api/v1/playlists/p9/tracks", ScriptedResponse::json("{}", 500));
        PlaylistPicker picker;
        handIn(picker);
        picker.setTrackId("t5");
        QSignalSpy message(&picker, &PlaylistPicker::message);
        QSignalSpy finished(&picker, &PlaylistPicker::finished);
        // p9 is not in the library list, so the add has to work without a row for it.
        picker.addToNewPlaylist("p9");
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toString(), QString("p9"));
        // Compared without waiting: the failure must have been reported by the time finished
        // arrives. A caller that closes on finished has then already had the message.
        QCOMPARE(message.size(), 1);
        QCOMPARE(countOf("POST", "/api/v1/playlists/p9/tracks"), 1);
    }

    void removingATrackReloadsThePage() {
        server->on("GET", "/api/v1/playlists/p1",
                   ScriptedResponse::json(
                       R"({"id":"p1","title":"Rock","user_id":"u1","tracks":[{"id":"t1"}]})"));
        server->on("DELETE", "/api/v1/playlists/p1/tracks/t1", ScriptedResponse::json("{}"));
        server->on("DELETE", "/api/v1/playlists/p1/tracks/t2", ScriptedResponse::json("{}", 500));
        PlaylistDetailQuery query;
        query.setScope(scope.get());
        query.setPlaylistId("p1");
        // Waiting for the value puts the page's first load into the count taken below.
        QTRY_VERIFY(query.hasValue());
        QVERIFY(query.isOwner());
        PlaylistTrackRemover remover;
        remover.setScope(scope.get());
        remover.setPlaylistId("p1");
        QSignalSpy message(&remover, &PlaylistTrackRemover::message);
        const qsizetype loads = countOf("GET", "/api/v1/playlists/p1");
        remover.remove("t1");
        QTRY_COMPARE(message.size(), 1);
        QCOMPARE(message.last().first().toString(), QString("Track removed from playlist"));
        // The remover and the query know nothing of each other here beyond the shared scope and
        // playlist id, yet a successful removal makes the query load again, exactly once.
        QTRY_COMPARE(countOf("GET", "/api/v1/playlists/p1"), loads + 1);
        remover.remove("t2");
        QTRY_COMPARE(message.size(), 2);
        QVERIFY(message.last().first().toString().startsWith("Failed to remove track: "));
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // no reload went out
        QCOMPARE(countOf("GET", "/api/v1/playlists/p1"), loads + 1);
    }

    // A remover its screen gave no scope sends nothing and says why.
    void removerWithoutAScopeSendsNothing() {
        PlaylistTrackRemover remover;
        remover.setPlaylistId("p1");
        QSignalSpy message(&remover, &PlaylistTrackRemover::message);
        remover.remove("t1");
        QTRY_COMPARE(message.size(), 1);
        QCOMPARE(message.first().first().toString(),
                 QString("Failed to remove track: No scope: the remover was not given one"));
        QVERIFY(test::roundTrip(scope->apiClient(), *server));
        QCOMPARE(countOf("DELETE", "/api/v1/playlists/p1/tracks/t1"), 0);
    }

    void ownerIsTheSignedInUserOnly() {
        PlaylistDetail p;
        QVERIFY(!PlaylistDetailQuery::isOwnedBy(p, "u1"));
        p.userId = "u1";
        QVERIFY(PlaylistDetailQuery::isOwnedBy(p, "u1"));
        // An empty user id, as when nobody is signed in, owns nothing.
        QVERIFY(!PlaylistDetailQuery::isOwnedBy(p, ""));
        QVERIFY(!PlaylistDetailQuery::isOwnedBy(p, "u2"));
    }
};

QTEST_MAIN(TestPlaylistDialogs)
#include "tst_playlist_dialogs.moc"
