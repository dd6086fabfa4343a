// The logic of the playlist dialogs and the playlist page over a real HTTP server: creating,
// the picker's filter and rows, adding to a new playlist, removing a track.
#include "app/app_scope.h"
#include "fixtures/test_http_server.h"
#include "presentation/library/library_playlists_controller.h"
#include "presentation/playlist/create_playlist_form.h"
#include "presentation/playlist/playlist_picker.h"
#include "presentation/playlist/playlist_queries.h"
#include "presentation/playlist/playlist_track_remover.h"
#include "services/auth/memory_token_store.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

QString tokenFor(const QString &userId) {
    const QByteArray claims = QByteArray(R"({"sub":")") + userId.toUtf8() + R"("})";
    return QStringLiteral("h.") +
           QString::fromLatin1(
               claims.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)) +
           QStringLiteral(".s");
}

} // namespace

class TestPlaylistDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<AppScope> scope;

    QList<RecordedRequest> sent(const QByteArray &method, const QString &path) const {
        QList<RecordedRequest> out;
        for (const auto &r : server->requests()) {
            if (r.method == method && r.path == path)
                out.append(r);
        }
        return out;
    }
    qsizetype countOf(const QByteArray &method, const QString &path) const {
        return sent(method, path).size();
    }

private slots:
    void init() {
        server = std::make_unique<TestHttpServer>();
        server->on("GET", "/api/v1/playlists/",
                   ScriptedResponse::json(R"([{"id":"p1","title":"Rock Classics","user_id":"u1"},
                       {"id":"p2","title":"Chill","user_id":"u1"},
                       {"id":"p3","title":"HARD ROCKers","user_id":"u1"}])"));
        server->on("GET", "/api/v1/likes/playlists", ScriptedResponse::json("[]"));
        QHash<QString, QString> values{{"auth.accessToken", tokenFor("u1")}, {"auth.userId", "u1"}};
        scope = std::make_unique<AppScope>();
        scope->setSessionOptions({.tokenStore = std::make_shared<MemoryTokenStore>(values),
                                  .apiBaseUrl = server->baseUrl()});
        QTRY_VERIFY(scope->authStatus());
    }
    void cleanup() {
        scope.reset();
        server.reset();
    }

    void blankTitleSendsNothing() {
        CreatePlaylistForm form;
        QVERIFY(!form.submit("   ", "desc"));
        QCOMPARE(form.errorMessage(), QString("Title is required"));
        QVERIFY(!form.submitting());
        QTest::qWait(50);
        QCOMPARE(countOf("POST", "/api/v1/playlists/"), 0);
    }

    void createsTrimmedWithBlankDescriptionAbsent() {
        server->on("POST", "/api/v1/playlists/", ScriptedResponse::json(R"({"id":"p9"})", 201));
        LibraryPlaylistsController *library = scope->libraryPlaylists();
        QTRY_VERIFY(library->hasData());
        const qsizetype loadsBefore = countOf("GET", "/api/v1/likes/playlists");
        CreatePlaylistForm form;
        form.setIsPublic(true);
        QSignalSpy created(&form, &CreatePlaylistForm::created);
        QVERIFY(form.submit("  Road trip ", "   "));
        QVERIFY(form.submitting());
        QVERIFY(!form.submit("again", "")); // one request while submitting
        QTRY_COMPARE(created.size(), 1);
        QCOMPARE(created.first().first().toString(), QString("p9"));
        QVERIFY(!form.submitting());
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
        QSignalSpy created(&form, &CreatePlaylistForm::created);
        form.submit("Mix", "About it");
        QTRY_VERIFY(!form.submitting());
        QCOMPARE(form.errorMessage(), QString("Failed to create playlist: NetworkFailure"));
        QCOMPARE(created.size(), 0);
    }

    void pickerFiltersByTitleInAnyCase() {
        PlaylistPicker picker;
        QTRY_COMPARE(picker.entries().size(), 3);
        picker.setSearch("ROCK");
        QCOMPARE(picker.search(), QString("rock"));
        QStringList titles;
        for (const QVariant &v : picker.entries())
            titles << v.value<LibraryPlaylistEntry>().playlist.title;
        QCOMPARE(titles, (QStringList{"Rock Classics", "HARD ROCKers"}));
        picker.setSearch("");
        QCOMPARE(picker.entries().size(), 3);
        picker.setSearch("zzz");
        QVERIFY(picker.entries().isEmpty());
    }

    void itemKnowsWhenTheTrackIsAlreadyThere() {
        server->on("GET", "/api/v1/playlists/p1",
                   ScriptedResponse::json(R"({"id":"p1","title":"Rock","tracks":[{"id":"t1"}]})"));
        PlaylistPickerItemModel item;
        item.setPlaylistId("p1");
        item.setTrackId("t1");
        QTRY_VERIFY(item.alreadyAdded());
        QSignalSpy added(&item, &PlaylistPickerItemModel::added);
        QVERIFY(!item.add());
        QTest::qWait(50);
        QCOMPARE(countOf("POST", "/api/v1/playlists/p1/tracks"), 0);
    }

    void twoQuickTapsSendOneRequest() {
        server->on("GET", "/api/v1/playlists/p2",
                   ScriptedResponse::json(R"({"id":"p2","title":"Chill","tracks":[]})"));
        ScriptedResponse slow = ScriptedResponse::json("{}", 201);
        slow.delayMs = 200;
        server->on("POST", "/api/v1/playlists/p2/tracks", slow);
        PlaylistPickerItemModel item;
        item.setPlaylistId("p2");
        item.setTrackId("t5");
        QSignalSpy added(&item, &PlaylistPickerItemModel::added);
        QVERIFY(item.add());
        QVERIFY(item.adding());
        QVERIFY(!item.add());
        QTRY_COMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toString(), QString("p2"));
        QVERIFY(item.alreadyAdded());
        QVERIFY(!item.adding());
        QCOMPARE(countOf("POST", "/api/v1/playlists/p2/tracks"), 1);
        QCOMPARE(server->requestsTo("/api/v1/playlists/p2/tracks").last().body,
                 QByteArray(R"({"playlist_id":"p2","track_id":"t5","position":0})"));
    }

    void failedAddShowsTheFailureAndStaysAddable() {
        server->on("POST", "/api/v1/playlists/p2/tracks", ScriptedResponse::json("{}", 500));
        PlaylistPickerItemModel item;
        item.setPlaylistId("p2");
        item.setTrackId("t5");
        QSignalSpy message(&item, &PlaylistPickerItemModel::message);
        QVERIFY(item.add());
        QTRY_COMPARE(message.size(), 1);
        QCOMPARE(message.first().first().toString(),
                 QString("Failed to add track: NetworkFailure"));
        QVERIFY(!item.adding());
        QVERIFY(!item.alreadyAdded());
    }

    void createAndAddFinishesEvenWhenAddingFails() {
        server->on("POST", "/api/v1/playlists/p9/tracks", ScriptedResponse::json("{}", 500));
        PlaylistPicker picker;
        picker.setTrackId("t5");
        QSignalSpy message(&picker, &PlaylistPicker::message);
        QSignalSpy finished(&picker, &PlaylistPicker::finished);
        picker.addToNewPlaylist("p9");
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toString(), QString("p9"));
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
        query.setPlaylistId("p1");
        QTRY_VERIFY(query.hasValue());
        QVERIFY(query.isOwner());
        PlaylistTrackRemover remover;
        remover.setPlaylistId("p1");
        QSignalSpy message(&remover, &PlaylistTrackRemover::message);
        const qsizetype loads = countOf("GET", "/api/v1/playlists/p1");
        remover.remove("t1");
        QTRY_COMPARE(message.size(), 1);
        QCOMPARE(message.last().first().toString(), QString("Track removed from playlist"));
        QTRY_COMPARE(countOf("GET", "/api/v1/playlists/p1"), loads + 1);
        remover.remove("t2");
        QTRY_COMPARE(message.size(), 2);
        QVERIFY(message.last().first().toString().startsWith("Failed to remove track: "));
        QTest::qWait(100);
        QCOMPARE(countOf("GET", "/api/v1/playlists/p1"), loads + 1);
    }

    void ownerIsTheSignedInUserOnly() {
        PlaylistDetail p;
        QVERIFY(!PlaylistDetailQuery::isOwnedBy(p, "u1"));
        p.userId = "u1";
        QVERIFY(PlaylistDetailQuery::isOwnedBy(p, "u1"));
        QVERIFY(!PlaylistDetailQuery::isOwnedBy(p, ""));
        QVERIFY(!PlaylistDetailQuery::isOwnedBy(p, "u2"));
    }
};

QTEST_MAIN(TestPlaylistDialogs)
#include "tst_playlist_dialogs.moc"
