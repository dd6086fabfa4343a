// The route table: every path resolves to its route, parameters and query reach the page, an
// unknown path gets the not-found page, and go() replaces the location.
#include "app/routes/app_router.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;

class TestAppRouter : public QObject {
    Q_OBJECT

private slots:
    void startsAtSplashOutsideTheShell() {
        AppRouter router;
        QCOMPARE(router.location(), QString("/splash"));
        QCOMPARE(router.routeName(), QString("splash"));
        QVERIFY(router.found());
        QVERIFY(!router.inShell());
    }

    void matchesEveryRoute_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inShell");
        QTest::addColumn<QString>("id");
        QTest::newRow("splash") << "/splash"
                                << "splash" << false << "";
        QTest::newRow("sign-in") << "/auth/sign-in"
                                 << "signIn" << false << "";
        QTest::newRow("home") << "/"
                              << "home" << true << "";
        QTest::newRow("search") << "/search"
                                << "search" << true << "";
        QTest::newRow("trending") << "/trending"
                                  << "trending" << true << "";
        QTest::newRow("artists") << "/artists"
                                 << "artists" << true << "";
        QTest::newRow("playlists") << "/playlists"
                                   << "playlistsBrowse" << true << "";
        QTest::newRow("library") << "/library"
                                 << "library" << true << "";
        QTest::newRow("account") << "/account"
                                 << "account" << true << "";
        QTest::newRow("recent") << "/recent"
                                << "recent" << true << "";
        QTest::newRow("releases") << "/releases"
                                  << "releases" << true << "";
        QTest::newRow("studio") << "/ai-studio"
                                << "aiStudio" << true << "";
        QTest::newRow("wizard") << "/ai-studio/wizard"
                                << "aiStudioWizard" << true << "";
        QTest::newRow("create") << "/ai-studio/create"
                                << "aiStudioCreate" << true << "";
        QTest::newRow("band-create") << "/ai-studio/band-create"
                                     << "aiStudioBandCreate" << true << "";
        QTest::newRow("genres") << "/genres"
                                << "genres" << true << "";
        QTest::newRow("genre") << "/genres/g-7"
                               << "genreDetail" << true << "g-7";
        QTest::newRow("playlist") << "/playlist/p1"
                                  << "playlist" << true << "p1";
        QTest::newRow("album") << "/album/42"
                               << "album" << true << "42";
        QTest::newRow("artist") << "/artist/a%20b"
                                << "artist" << true << "a b";
        QTest::newRow("band") << "/band/b9"
                              << "band" << true << "b9";
        QTest::newRow("track") << "/track/t-1?from=home"
                               << "track" << true << "t-1";
        QTest::newRow("legal") << "/legal"
                               << "legal" << true << "";
        QTest::newRow("billing") << "/billing"
                                 << "billing" << true << "";
    }
    void matchesEveryRoute() {
        QFETCH(QString, location);
        QFETCH(QString, name);
        QFETCH(bool, inShell);
        QFETCH(QString, id);
        AppRouter router;
        router.go(location);
        QCOMPARE(router.routeName(), name);
        QCOMPARE(router.inShell(), inShell);
        QCOMPARE(router.location(), location);
        QCOMPARE(router.pathParameters().value("id").toString(), id);
        QVERIFY(router.pageUrl().isValid());
    }

    void everyTableRowIsReachable() {
        // A row whose pattern another row shadows could never be shown.
        for (const RouteDefinition &route : AppRouter::routes()) {
            const QString location = QString(route.pattern).replace(":id", "x1");
            const RouteMatch m = AppRouter::match(location);
            QVERIFY2(m.route && m.route->name == route.name, qPrintable(route.name));
        }
    }

    void unknownPathsAreNotFound_data() {
        QTest::addColumn<QString>("location");
        QTest::newRow("unknown") << "/nowhere";
        QTest::newRow("missing id") << "/album";
        QTest::newRow("extra segment") << "/album/1/extra";
        QTest::newRow("relative") << "album/1";
        QTest::newRow("empty") << "";
    }
    void unknownPathsAreNotFound() {
        QFETCH(QString, location);
        AppRouter router;
        router.go(location);
        QVERIFY(!router.found());
        QVERIFY(!router.inShell());
        QCOMPARE(router.routeName(), QString("notFound"));
        QCOMPARE(router.pageUrl(), QUrl("qrc:/qt/qml/Orvane/shell/NotFoundPage.qml"));
        QCOMPARE(router.pageProperties().value("location").toString(), location);
    }

    void queryParametersAreDecoded() {
        AppRouter router;
        router.go("/search?tab=artists&q=lo%20fi");
        QCOMPARE(router.path(), QString("/search"));
        QCOMPARE(router.queryParameters().value("tab").toString(), QString("artists"));
        QCOMPARE(router.queryParameters().value("q").toString(), QString("lo fi"));
    }

    void pageArgumentsFollowTheRoute() {
        // A built page receives its argument; the search tab is absent when not given.
        RouteMatch album = AppRouter::match("/album/42");
        RouteMatch search = AppRouter::match("/search");
        RouteMatch tab = AppRouter::match("/search?tab=albums");
        const QUrl placeholder("qrc:/qt/qml/Orvane/shell/PlaceholderPage.qml");
        if (AppRouter::pageUrlFor(album) != placeholder)
            QCOMPARE(AppRouter::pagePropertiesFor(album).value("albumId").toString(), "42");
        else
            QCOMPARE(AppRouter::pagePropertiesFor(album).value("routeName").toString(), "album");
        if (AppRouter::pageUrlFor(search) != placeholder) {
            QVERIFY(!AppRouter::pagePropertiesFor(search).contains("initialTab"));
            QCOMPARE(AppRouter::pagePropertiesFor(tab).value("initialTab").toString(), "albums");
        }
    }

    void splashPageIsBuilt() {
        QCOMPARE(AppRouter::pageUrlFor(AppRouter::match("/splash")),
                 QUrl("qrc:/qt/qml/Orvane/features/splash/SplashScreen.qml"));
    }

    void goReplacesTheLocationOnce() {
        AppRouter router;
        QSignalSpy changed(&router, &AppRouter::locationChanged);
        const int key = router.pageKey();
        router.go("/library");
        router.go("/library");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(router.pageKey(), key + 1);
        router.go("/library?sort=name");
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_MAIN(TestAppRouter)
#include "tst_app_router.moc"
