// The route table: every path resolves to its route, parameters and query reach the page, an
// unknown path gets the not-found page, and go() replaces the location.
#include "app/routes/app_router.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;

// Exercises AppRouter in two ways: through an instance, where go() moves the location and the
// getters describe the result, and through its static functions, where match() turns a location
// into a RouteMatch that pageUrlFor() and pagePropertiesFor() turn into a page and its arguments.
// Tests that loop over routes() cover new table rows by themselves, while the data tables pin
// names, ids and arguments by hand. Each test builds its own router or match, so no location
// carries over between them.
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

    // The id column is the decoded path parameter, left empty for routes that take none. A new
    // route needs a row here by hand, as this list is not drawn from routes().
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
        // The fixed "/genres" and the longer "/genres/g-7" must land on different routes, so a
        // pattern has to match the whole path and not just its beginning.
        QTest::newRow("genre") << "/genres/g-7"
                               << "genreDetail" << true << "g-7";
        QTest::newRow("playlist") << "/playlist/p1"
                                  << "playlist" << true << "p1";
        QTest::newRow("album") << "/album/42"
                               << "album" << true << "42";
        // The parameter is percent-decoded, "a%20b" to "a b", while location() must still return
        // the encoded text that was passed to go().
        QTest::newRow("artist") << "/artist/a%20b"
                                << "artist" << true << "a b";
        QTest::newRow("band") << "/band/b9"
                              << "band" << true << "b9";
        // The query is cut off before matching: the id is "t-1", not "t-1?from=home".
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
        // A missing key gives an invalid QVariant, whose text is empty, so the same comparison
        // also holds for routes without an id.
        QCOMPARE(router.pathParameters().value("id").toString(), id);
        QVERIFY(router.pageUrl().isValid());
    }

    void everyTableRowIsReachable() {
        // A row whose pattern another row shadows could never be shown.
        for (const RouteDefinition &route : AppRouter::routes()) {
            // Builds a concrete path from the pattern, so "/album/:id" becomes "/album/x1".
            // replace() edits in place, hence the copy of the constant row's pattern.
            const QString location = QString(route.pattern).replace(":id", "x1");
            const RouteMatch m = AppRouter::match(location);
            // Comparing names catches an earlier row that takes the path: a match alone would not
            // prove that this row was the one reached. The route is tested first because a failed
            // match has no name to read.
            QVERIFY2(m.route && m.route->name == route.name, qPrintable(route.name));
        }
    }

    // Near misses as well as a plainly unknown path: "/album" has too few segments,
    // "/album/1/extra" too many, and "album/1" lacks the leading slash.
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
        // The not-found page is given the location exactly as requested, even when it is empty.
        QCOMPARE(router.pageProperties().value("location").toString(), location);
    }

    void queryParametersAreDecoded() {
        AppRouter router;
        // "lo%20fi" must come back as "lo fi", and path() must stop before the question mark. The
        // tab stands first here, so the lookup of q does not depend on its position.
        router.go("/search?tab=artists&q=lo%20fi");
        QCOMPARE(router.path(), QString("/search"));
        QCOMPARE(router.queryParameters().value("tab").toString(), QString("artists"));
        QCOMPARE(router.queryParameters().value("q").toString(), QString("lo fi"));
    }

    void everyRouteHasItsOwnPage() {
        for (const RouteDefinition &route : AppRouter::routes()) {
            const RouteMatch match = AppRouter::match(QString(route.pattern).replace(":id", "7"));
            QVERIFY2(match.route && match.route->name == route.name, qPrintable(route.name));
            QCOMPARE(AppRouter::pageUrlFor(match), AppRouter::moduleUrl(route.page));
            // Only the placeholder page is given a routeName, so its absence shows that the
            // route's real page was found. A route added to the table before its page exists fails
            // here.
            QVERIFY2(!AppRouter::pagePropertiesFor(match).contains("routeName"),
                     qPrintable(route.name));
        }
    }

    // The path parameter is called id in every pattern, but each page receives it under a name of
    // its own, such as albumId or trackId. These keys must change together with the properties of
    // the pages.
    void pageArgumentsFollowTheRoute_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariantMap>("properties");
        QTest::newRow("album") << "/album/42" << QVariantMap{{"albumId", "42"}};
        QTest::newRow("artist") << "/artist/a-1" << QVariantMap{{"artistId", "a-1"}};
        QTest::newRow("band") << "/band/9" << QVariantMap{{"bandId", "9"}};
        // Query values are not passed on wholesale: from=x is dropped, while the search route
        // turns tab into initialTab.
        QTest::newRow("track") << "/track/t9?from=x" << QVariantMap{{"trackId", "t9"}};
        QTest::newRow("playlist") << "/playlist/p1" << QVariantMap{{"playlistId", "p1"}};
        QTest::newRow("genre") << "/genres/rock" << QVariantMap{{"genreId", "rock"}};
        // Without a tab the key is left out altogether, not passed as an empty string.
        QTest::newRow("search without a tab") << "/search" << QVariantMap{};
        QTest::newRow("search tab")
            << "/search?tab=albums" << QVariantMap{{"initialTab", "albums"}};
        QTest::newRow("no argument") << "/library" << QVariantMap{};
    }
    void pageArgumentsFollowTheRoute() {
        QFETCH(QString, location);
        QFETCH(QVariantMap, properties);
        // Compares the whole map, so an unexpected extra argument fails as well as a missing one.
        QCOMPARE(AppRouter::pagePropertiesFor(AppRouter::match(location)), properties);
    }

    void aRouteWithoutItsPageShowsThePlaceholder() {
        RouteMatch match = AppRouter::match("/album/42");
        // Points the match at a page that is not in the resources, which makes pageUrlFor() fall
        // back to the placeholder.
        match.route->page = "features/album/NotBuiltYet.qml";
        QCOMPARE(AppRouter::pageUrlFor(match),
                 QUrl("qrc:/qt/qml/Orvane/shell/PlaceholderPage.qml"));
        const QVariantMap properties = AppRouter::pagePropertiesFor(match);
        QCOMPARE(properties.value("routeName").toString(), QString("album"));
        QCOMPARE(properties.value("location").toString(), QString("/album/42"));
        // The placeholder gets the route's name and location in place of the real page's
        // arguments, so albumId must not leak through.
        QVERIFY(!properties.contains("albumId"));
    }

    void splashPageIsBuilt() {
        QCOMPARE(AppRouter::pageUrlFor(AppRouter::match("/splash")),
                 QUrl("qrc:/qt/qml/Orvane/features/splash/SplashScreen.qml"));
    }

    // Going to the current location again does nothing: two calls with "/library" give one signal
    // and raise pageKey by one.
    void goReplacesTheLocationOnce() {
        AppRouter router;
        QSignalSpy changed(&router, &AppRouter::locationChanged);
        // Only the difference matters, so the test does not depend on the key's starting value.
        const int key = router.pageKey();
        router.go("/library");
        router.go("/library");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(router.pageKey(), key + 1);
        // The path is the same, but the query belongs to the location, so this counts as a change
        // and the signal count goes from 1 to 2.
        router.go("/library?sort=name");
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_MAIN(TestAppRouter)
#include "tst_app_router.moc"
