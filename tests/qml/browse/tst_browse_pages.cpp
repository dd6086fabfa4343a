// The home, search and release feed pages against the stand-in platform, in the real root view
// at 1280 x 800: each renders its data without a QML warning. Set ORVANE_SHOT_DIR to keep
// pictures.
#include "data/utils/storage_path_resolver.h"
#include "fixtures/screen_driver.h"
#include "platform_process.h"

#include <QTest>

using namespace orvane;

class TestBrowsePages : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    test::ScreenDriver driver;

    QQuickItem *find(const QString &name, QQuickItem *root = nullptr) {
        return driver.find(name, root);
    }
    QString warnings() { return driver.qml().warnings().join('\n'); }
    QQuickItem *open(const QString &path, int width = 1280) {
        driver.makeScope({}, QUrl(platform->baseUrl()));
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        return driver.open(path, width);
    }
    void type(const QString &text) {
        for (const QChar c : text)
            QTest::keyClick(driver.window(), c.toLatin1());
    }
    // Lets covers arrive before a picture is taken.
    // Before a picture and the check for warnings: everything on its way has come.
    void settle() { QVERIFY(driver.waitUntilSettled()); }

private slots:
    void initTestCase() {
        platform = std::make_unique<PlatformProcess>();
        QVERIFY2(platform->start(), platform->output().constData());
    }
    void cleanup() { driver.close(); }
    void cleanupTestCase() { platform.reset(); }

    void homeShowsEverySection() {
        QQuickItem *page = open("/");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("HomeScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(find("HomeHeroCarousel") && find("HomeHeroCarousel")->isVisible(),
                                 10000);
        QQuickItem *carousel = find("HomeHeroCarousel");
        QCOMPARE(carousel->property("slideCount").toInt(), 5);
        QTRY_COMPARE_WITH_TIMEOUT(driver.findAll("TrendingTrackCard").size(), 6, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("ArtistCircleCard").size() > 0, 10000);
        QVERIFY(driver.findAll("ArtistCircleCard").size() <= 8);
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("GenreTile").size() > 0, 10000);
        QVERIFY(driver.findAll("GenreTile").size() <= 8);
        QVERIFY(find("madeForYouPanel")->isVisible());
        QVERIFY(find("continueListeningPanel")->isVisible());
        settle();
        driver.shoot("browse_home.png");
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(warnings()));

        // The search look-alike opens the search page.
        QVERIFY(driver.click(find("homeSearchField")));
        QTRY_COMPARE(driver.scope().router()->location(), QString("/search"));
        settle();
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(warnings()));
    }

    void homeOnAMobileSizedWindow() {
        QQuickItem *page = open("/", 560);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(find("HomeHeroCarousel") && find("HomeHeroCarousel")->isVisible(),
                                 10000);
        QVERIFY(!find("homeSearchField")->isVisible());
        QVERIFY(!find("HeroMiniPlayerCard")->isVisible());
        settle();
        driver.shoot("browse_home_mobile.png");
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(warnings()));
    }

    void searchAsYouType() {
        QQuickItem *page = open("/search?tab=%20PLAYLISTS%20");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("SearchScreen"));
        QCOMPARE(page->property("tabIndex").toInt(), 5);
        QVERIFY(find("SearchIdleState")->isVisible());
        QVERIFY(find("searchIcon"));

        // Back to "All", then type.
        QQuickItem *tabs = find("searchTabs");
        tabs->setProperty("currentIndex", 0);
        QTRY_COMPARE(page->property("tabIndex").toInt(), 0);
        QQuickItem *field = find("searchField");
        field->forceActiveFocus();
        type("a");
        QTRY_VERIFY_WITH_TIMEOUT(find("topSongsSection") && find("topSongsSection")->isVisible(),
                                 10000);
        // The swipe view keeps the neighbouring tab loaded: count inside the sections.
        QTRY_VERIFY_WITH_TIMEOUT(
            driver.findAll("TrackListTile", find("topSongsSection")).size() > 0, 10000);
        QVERIFY(driver.findAll("TrackListTile", find("topSongsSection")).size() <= 5);
        QVERIFY(driver.findAll("ArtistCard", find("artistsSection")).size() <= 6);
        QVERIFY(find("clearButton"));
        settle();
        driver.shoot("browse_search_all.png");
        // The rows stack at the section's width.
        const QList<QQuickItem *> rows = driver.findAll("TrackListTile", find("topSongsSection"));
        QVERIFY(rows.size() >= 2);
        QVERIFY(rows[0]->width() > 400);
        QCOMPARE(rows[1]->y(), rows[0]->y() + rows[0]->height() + 12);

        // One kind: all its results. Only the rows on screen are built, and Down walks the
        // keyboard through every row to the last, the list scrolling along.
        tabs->setProperty("currentIndex", 1);
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("TrackListTile").size() > 5, 10000);
        settle();
        driver.shoot("browse_search_songs.png");
        QObject *results = page->property("tracksQuery")
                               .value<QObject *>()
                               ->property("results")
                               .value<QObject *>();
        const int songs = results->property("count").toInt();
        QQuickItem *songsList = find("WindowedList", find("searchViews"));
        QVERIFY(songsList);
        QCOMPARE(songsList->property("count").toInt(), songs);
        QVERIFY2(songs > 12, qPrintable(QString::number(songs)));
        QVERIFY(driver.findAll("TrackListTile", songsList).size() < songs);
        const auto tileAt = [&](int i) {
            auto *view = songsList->property("view").value<QQuickItem *>();
            QQuickItem *row = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row),
                                      Q_ARG(int, i));
            return row;
        };
        tileAt(0)->forceActiveFocus(Qt::TabFocusReason);
        // A person's presses come frames apart: the list builds the rows it scrolls to.
        for (int i = 1; i < songs; ++i) {
            QTest::keyClick(driver.window(), Qt::Key_Down);
            QTRY_VERIFY2(tileAt(i) && tileAt(i)->hasActiveFocus(), qPrintable(QString::number(i)));
        }
        const QRectF last = tileAt(songs - 1)->mapRectToScene(tileAt(songs - 1)->boundingRect());
        QVERIFY(last.bottom() <= driver.window()->height());

        // Nothing matches: the empty text.
        tabs->setProperty("currentIndex", 0);
        field->forceActiveFocus();
        type("zzzzqqq");
        QTRY_VERIFY_WITH_TIMEOUT(find("noResults") && find("noResults")->isVisible(), 10000);
        QVERIFY(!find("topSongsSection")->isVisible());
        driver.shoot("browse_search_none.png");

        // Clearing goes back to idle at once.
        QVERIFY(driver.click(find("clearButton")));
        QTRY_VERIFY(find("SearchIdleState") && find("SearchIdleState")->isVisible());
        QCOMPARE(field->property("text").toString(), QString());
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(warnings()));
    }

    void releaseFeedGroupsByDay() {
        QQuickItem *page = open("/releases");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("ReleasesScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(find("ReleaseFeedList") && find("ReleaseFeedList")->isVisible(),
                                 10000);
        // The seed has tracks out today and an album still to come; the service lists released
        // tracks only, so the album's day is the one day section.
        QVERIFY(find("TodayReleaseSection")->isVisible());
        QCOMPARE(driver.findAll("ReleaseGroupView").size(), 1);
        QVERIFY(driver.findAll("AlbumReleaseCard").size() >= 1);
        settle();
        driver.shoot("browse_releases.png");
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(warnings()));
    }
};

QTEST_MAIN(TestBrowsePages)
#include "tst_browse_pages.moc"
