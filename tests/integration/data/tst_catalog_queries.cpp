// AppScope's catalogue wiring and the query mechanism, over a real HTTP server.
#include "app/app_scope.h"
#include "app/env.h"
#include "data/datasources/catalog_remote_data_source.h"
#include "data/providers/catalog_queries.h"
#include "data/utils/storage_path_resolver.h"
#include "domain/repositories/catalog_repository.h"
#include "fixtures/await.h"
#include "fixtures/round_trip.h"
#include "fixtures/test_http_server.h"
#include "services/auth/memory_token_store.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

// Checks how AppScope hands out the catalogue data source and repository, and how query objects
// load, fail and reload through them. A session change makes the scope replace both, which drops
// their caches and makes a live query load again; invalidate with a query's key reloads just that
// query. Each test gets its own server and scope from init. Since much of this happens through the
// event loop, the tests wait with QTRY macros or spies, and use a round trip to show that nothing
// was sent.
class TestCatalogQueries : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<AppScope> scope;

private slots:
    void init() {
        server = std::make_unique<TestHttpServer>();
        scope = std::make_unique<AppScope>();
        AppScope::SessionOptions options;
        options.tokenStore = std::make_shared<MemoryTokenStore>();
        options.apiBaseUrl = server->baseUrl();
        options.settingsFile = QDir::temp().filePath("orvane-catalog-queries-test.ini");
        scope->setSessionOptions(options);
    }
    void cleanup() {
        scope.reset();
        server.reset();
    }

    void dataSourceIsKeptUntilTheSessionChanges() {
        QSignalSpy changed(scope.get(), &AppScope::repositoryChanged);
        const auto first = scope->catalogDataSource();
        QCOMPARE(scope->catalogDataSource(), first);
        const auto repository = scope->catalogRepository();
        QCOMPARE(scope->catalogRepository(), repository);

        // Several session changes in one turn (a sign-in changes the user id, the e-mail and
        // the signed-in flag): one reload for all.
        emit scope->sessionChanged();
        emit scope->sessionChanged();
        QVERIFY(changed.wait(2000));
        // Runs whatever is still queued, so that a second reload would be counted before the size
        // is compared.
        QCoreApplication::processEvents();
        QCOMPARE(changed.size(), 1);
        QVERIFY(scope->catalogDataSource() != first);
        QVERIFY(scope->catalogRepository() != repository);
    }

    void cachesAreDroppedOnSignIn() {
        server->on("GET", "/api/v1/tracks/",
                   ScriptedResponse::json(R"([{"id":1,"title":"Song"}])"));
        auto repo = scope->catalogRepository();
        QCOMPARE(orvane::test::await(repo->searchTracks("song", 25)).size(), 1);
        QCOMPARE(orvane::test::await(repo->searchTracks("so", 25)).size(), 1);
        // "song" and "so" are different searches, yet one fetch of the track list answers both:
        // the cache holds the list, not the results.
        QCOMPARE(server->requestsTo("/api/v1/tracks/").size(), 1);
        emit scope->sessionChanged();
        // The repository is asked for again because repo still is the one from before the session
        // change.
        QCOMPARE(orvane::test::await(scope->catalogRepository()->searchTracks("song", 25)).size(),
                 1);
        QCOMPARE(server->requestsTo("/api/v1/tracks/").size(), 2);
    }

    void queryLoadsOnCreation() {
        server->on("GET", "/api/v1/tracks/popular",
                   ScriptedResponse::json(R"([{"id":"a"},{"id":"b","releaseDate":"2999-01-01"}])"));
        TrendingTracksQuery query;
        query.setScope(scope.get());
        query.setLimit(5);
        // The query is loading as soon as the setters return, before the event loop has run. The
        // single request with limit=5 further down shows that setting the scope first and the
        // limit second does not cost two fetches.
        QVERIFY(query.loading());
        QSignalSpy changed(&query, &QueryBase::changed);
        QTRY_VERIFY(!query.loading());
        QVERIFY(!query.hasError());
        // Two tracks are sent, but "b" has a release date in 2999 and is left out.
        QCOMPARE(query.tracks().size(), 1);
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(server->requests().first().query, QStringLiteral("limit=5"));
    }

    void queryError_andReloads() {
        // Answers for the same route are used in the order they are added: the first load gets the
        // 404, the reload gets the album.
        server->on("GET", "/api/v1/albums/al1", ScriptedResponse::json("gone", 404));
        server->on("GET", "/api/v1/albums/al1",
                   ScriptedResponse::json(R"({"id":"al1","title":"LP"})"));
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json("[]"));
        AlbumQuery query;
        query.setScope(scope.get());
        query.setAlbumId("al1");
        QTRY_VERIFY(!query.loading());
        QVERIFY(query.hasError());
        QCOMPARE(query.error(), QStringLiteral("Network failure"));

        // The key is "album:" followed by the id, so the key of another album must leave this
        // query alone.
        scope->invalidate("album:other");
        QCoreApplication::processEvents();
        QVERIFY(!query.loading());

        scope->invalidate("album:al1");
        QVERIFY(query.loading());
        QTRY_VERIFY(!query.loading());
        QVERIFY(!query.hasError());
        QCOMPARE(query.album().title, QStringLiteral("LP"));

        emit scope->sessionChanged(); // a new repository: the page loads again
        // Three requests in all: the failed load, the reload by key and the one after the session
        // change.
        QTRY_COMPARE(server->requestsTo("/api/v1/albums/al1").size(), 3);
        QTRY_VERIFY(!query.loading());
    }

    void queryWithoutParameterDoesNothing() {
        AlbumQuery query;
        query.setScope(scope.get());
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // anything sent has arrived
        QCOMPARE(server->requests().size(), 1);                // that one
    }

    // A query reads only the scope it is given: none, nothing is asked for; once given one,
    // it loads; a scope that has gone is no longer read, and its signals no longer reach it.
    void queriesReadOnlyTheScopeTheyAreGiven() {
        QCOMPARE(StoragePathResolver::baseUrl(), Env::storageBaseUrl());
        server->on("GET", "/api/v1/tracks/popular", ScriptedResponse::json(R"([{"id":"a"}])"));
        const QString popular = QStringLiteral("/api/v1/tracks/popular");
        TrendingTracksQuery query;
        QSignalSpy changed(&query, &QueryBase::changed);
        QVERIFY(test::roundTrip(scope->apiClient(), *server));
        QCOMPARE(server->requestsTo(popular).size(), 0);
        QCOMPARE(changed.size(), 0);

        query.setScope(scope.get());
        QTRY_COMPARE(query.tracks().size(), 1);
        QCOMPARE(server->requestsTo(popular).size(), 1);

        // A second scope of its own: the first one's reloads no longer reach the query.
        AppScope other;
        other.setSessionOptions(
            {.tokenStore = std::make_shared<MemoryTokenStore>(), .apiBaseUrl = server->baseUrl()});
        query.setScope(&other);
        // Changing the scope is enough to load again, so the count goes from 1 to 2 without any
        // call to reload.
        QTRY_COMPARE(server->requestsTo(popular).size(), 2);
        QTRY_VERIFY(!query.loading());
        scope->invalidate(query.key());
        // One round trip through each client: a stray reload could have gone out by either of
        // them, and would have been recorded by the time both have returned.
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // a reload would have gone first
        QVERIFY(test::roundTrip(other.apiClient(), *server));
        QCOMPARE(server->requestsTo(popular).size(), 2);
        other.invalidate(query.key());
        QTRY_COMPARE(server->requestsTo(popular).size(), 3);
        QTRY_VERIFY(!query.loading());

        scope.reset(); // the first scope goes: nothing changes for the query
        QVERIFY(query.hasValue());
        QCOMPARE(query.scope(), &other);
    }

    void queryDestroyedWhileLoading() {
        ScriptedResponse slow = ScriptedResponse::json(R"([{"id":"a"}])");
        slow.delayMs = 300;
        server->on("GET", "/api/v1/tracks/popular", slow);
        auto *query = new TrendingTracksQuery;
        query->setScope(scope.get());
        QPointer<TrendingTracksQuery> guard(query);
        // The request must have reached the server before the delete; otherwise the query might go
        // before anything was sent, and the case of an answer without a receiver would not be
        // tested.
        QVERIFY(server->waitForRequests(1));
        delete query;
        // The answer arrives after the query is gone, and is read.
        QVERIFY(server->waitUntilAllAnswered());
        QVERIFY(test::roundTrip(scope->apiClient(), *server));
        QVERIFY(!guard);
    }
};

QTEST_GUILESS_MAIN(TestCatalogQueries)
#include "tst_catalog_queries.moc"
