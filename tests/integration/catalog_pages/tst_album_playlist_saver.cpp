// Saving a whole album to a playlist: after the picker's own addition of the first track, the
// other tracks go in one after the other in album order, failures are skipped, and the report
// names the album's full count.
#include "app/app_scope.h"
#include "fixtures/round_trip.h"
#include "fixtures/test_http_server.h"
#include "presentation/album/album_playlist_saver.h"
#include "services/auth/memory_token_store.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

// Runs AlbumPlaylistSaver against a local HTTP server and checks both of its sides: the requests
// that arrive and the finished signal. init builds a new server and a scope pointed at its
// address; a test then gives that scope to a saver, calls addRemaining and lets the event loop run
// until the signal or the requests have come. The scope is the link between saver and server, so
// setScope comes before addRemaining.
class TestAlbumPlaylistSaver : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<AppScope> scope;

    // Sets nothing but the ids, numbered from 1: album(3) gives t1, t2 and t3. A test can thus
    // tell from a request which place in the album its track had.
    static QList<Track> album(int count) {
        QList<Track> tracks;
        for (int i = 1; i <= count; ++i) {
            Track t;
            t.id = QStringLiteral("t%1").arg(i);
            tracks.append(t);
        }
        return tracks;
    }

private slots:
    void init() {
        server = std::make_unique<TestHttpServer>();
        scope = std::make_unique<AppScope>();
        AppScope::SessionOptions options;
        options.tokenStore = std::make_shared<MemoryTokenStore>();
        options.apiBaseUrl = server->baseUrl();
        options.settingsFile = QDir::temp().filePath("orvane-album-saver-test.ini");
        scope->setSessionOptions(options);
    }
    void cleanup() {
        // The scope was set up with the server's address, so it goes while the server is still
        // there.
        scope.reset();
        server.reset();
    }

    void addsTheOtherTracksInOrderAndReportsTheFullCount() {
        int calls = 0;
        server->on("POST", "/api/v1/playlists/p1/tracks", [&calls](const RecordedRequest &) {
            // The third and the seventh addition fail.
            ++calls;
            // The counter is raised first and the first request carries t2, so calls 3 and 7 are
            // the additions of t4 and t8. Both must still show up among the nine requests below.
            return calls == 3 || calls == 7 ? ScriptedResponse::json(R"({"detail":"no"})", 500)
                                            : ScriptedResponse::json("{}", 201);
        });
        AlbumPlaylistSaver saver;
        saver.setScope(scope.get());
        QSignalSpy finished(&saver, &AlbumPlaylistSaver::finished);
        saver.addRemaining("p1", album(10));
        QVERIFY(saver.busy());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toInt(), 10);
        QVERIFY(!saver.busy());

        const QList<RecordedRequest> sent = server->requestsTo("/api/v1/playlists/p1/tracks");
        QCOMPARE(sent.size(), 9);
        for (int i = 0; i < 9; ++i) {
            const QJsonObject body = QJsonDocument::fromJson(sent[i].body).object();
            // The loop starts at 0 and t1 is never sent, hence the offset: request 0 carries t2,
            // request 8 carries t10.
            QCOMPARE(body.value("track_id").toString(), QStringLiteral("t%1").arg(i + 2));
        }
    }

    void aSingleTrackAlbumSendsNothingMore() {
        AlbumPlaylistSaver saver;
        saver.setScope(scope.get());
        QSignalSpy finished(&saver, &AlbumPlaylistSaver::finished);
        saver.addRemaining("p1", album(1));
        // This also passes if the signal came during addRemaining itself; finished.wait would look
        // for a further one and time out.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), 1);
        QCOMPARE(server->requests().size(), 0);
    }

    void nothingWithoutTracks() {
        AlbumPlaylistSaver saver;
        saver.setScope(scope.get());
        QSignalSpy finished(&saver, &AlbumPlaylistSaver::finished);
        saver.addRemaining("p1", QList<Track>{});
        QVERIFY(!saver.busy());
        QCoreApplication::sendPostedEvents(); // anything it queued for itself
        QCOMPARE(finished.size(), 0);
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // anything sent has arrived
        QCOMPARE(server->requests().size(), 1);                // that one
    }

    void aSaverGoneMeanwhileIsNotTouched() {
        server->on("POST", "/api/v1/playlists/p1/tracks", [](const RecordedRequest &) {
            ScriptedResponse r = ScriptedResponse::json("{}", 201);
            r.delayMs = 100;
            return r;
        });
        auto saver = std::make_unique<AlbumPlaylistSaver>();
        saver->setScope(scope.get());
        saver->addRemaining("p1", album(3));
        saver.reset();
        // Three tracks leave two to add, t2 and t3. Both must arrive although the saver was
        // destroyed before the event loop ran.
        QVERIFY(server->waitForRequests(2, 5000));
        // The additions end without a saver to report to: their answers are read.
        QVERIFY(server->waitUntilAllAnswered());
        QVERIFY(test::roundTrip(scope->apiClient(), *server));
        QCOMPARE(server->requestsTo("/api/v1/playlists/p1/tracks").size(), 2);
    }
};

QTEST_MAIN(TestAlbumPlaylistSaver)
#include "tst_album_playlist_saver.moc"
