// AppScope's catalogue wiring and the query mechanism, over a real HTTP server.
#include "app/app_scope.h"
#include "app/env.h"
#include "core/async/query_scope.h"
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
        QCOMPARE(server->requestsTo("/api/v1/tracks/").size(), 1);
        emit scope->sessionChanged();
        QCOMPARE(orvane::test::await(scope->catalogRepository()->searchTracks("song", 25)).size(),
                 1);
        QCOMPARE(server->requestsTo("/api/v1/tracks/").size(), 2);
    }

    void queryLoadsOnCreation() {
        server->on("GET", "/api/v1/tracks/popular",
                   ScriptedResponse::json(R"([{"id":"a"},{"id":"b","releaseDate":"2999-01-01"}])"));
        TrendingTracksQuery query;
        query.setLimit(5);
        QVERIFY(query.loading());
        QSignalSpy changed(&query, &QueryBase::changed);
        QTRY_VERIFY(!query.loading());
        QVERIFY(!query.hasError());
        QCOMPARE(query.tracks().size(), 1);
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(server->requests().first().query, QStringLiteral("limit=5"));
    }

    void queryError_andReloads() {
        server->on("GET", "/api/v1/albums/al1", ScriptedResponse::json("gone", 404));
        server->on("GET", "/api/v1/albums/al1",
                   ScriptedResponse::json(R"({"id":"al1","title":"LP"})"));
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json("[]"));
        AlbumQuery query;
        query.setAlbumId("al1");
        QTRY_VERIFY(!query.loading());
        QVERIFY(query.hasError());
        QCOMPARE(query.error(), QStringLiteral("NetworkFailure"));

        scope->invalidate("album:other");
        QCoreApplication::processEvents();
        QVERIFY(!query.loading());

        scope->invalidate("album:al1");
        QVERIFY(query.loading());
        QTRY_VERIFY(!query.loading());
        QVERIFY(!query.hasError());
        QCOMPARE(query.album().title, QStringLiteral("LP"));

        emit scope->sessionChanged(); // a new repository: the page loads again
        QTRY_COMPARE(server->requestsTo("/api/v1/albums/al1").size(), 3);
        QTRY_VERIFY(!query.loading());
    }

    void queryWithoutParameterDoesNothing() {
        AlbumQuery query;
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // anything sent has arrived
        QCOMPARE(server->requests().size(), 1);                // that one
    }

    // The scope registers itself as what queries read; without one a query fails as state,
    // and a scope that has gone is no longer read.
    void queriesReadTheRegisteredScope() {
        QCOMPARE(QueryScope::current(), scope.get());
        QCOMPARE(StoragePathResolver::baseUrl(), Env::storageBaseUrl());
        scope.reset();
        QCOMPARE(QueryScope::current(), nullptr);
        TrendingTracksQuery query;
        QTRY_VERIFY(!query.loading());
        QVERIFY(query.hasError());
        QCOMPARE(query.error(), QStringLiteral("No scope: queries need the application's scope"));
        QCOMPARE(server->requests().size(), 0);
    }

    void queryDestroyedWhileLoading() {
        ScriptedResponse slow = ScriptedResponse::json(R"([{"id":"a"}])");
        slow.delayMs = 300;
        server->on("GET", "/api/v1/tracks/popular", slow);
        auto *query = new TrendingTracksQuery;
        QPointer<TrendingTracksQuery> guard(query);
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
