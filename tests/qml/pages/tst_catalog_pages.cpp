// The genre, trending, browse-list, artist, band, album and track pages against the stand-in
// platform, in the real root view at 1280 x 800: each renders its data without a QML warning,
// an unreleased track shows "COMING SOON" with its release panel, and a band without a
// monthly-listener figure shows the sum of its play counts. Set ORVANE_SHOT_DIR to keep
// pictures.
#include "data/utils/storage_path_resolver.h"
#include "fixtures/screen_driver.h"
#include "platform_process.h"
#include "services/audio/player_controller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QTest>

using namespace orvane;

namespace {

// Accepts an id sent as a number or as a string: both 7 and "7" give "7", ready to be appended to
// a route.
QString idOf(const QJsonValue &v) {
    return v.toVariant().toString();
}

// Reads a text or number field under either of its spellings.
QJsonValue field(const QJsonObject &o, const char *a, const char *b) {
    // The first spelling wins whenever its key is present, even if its value is null. With neither
    // key the result is an undefined value.
    return o.contains(QLatin1String(a)) ? o.value(QLatin1String(a)) : o.value(QLatin1String(b));
}

// Keeps the order of the items, so a caller can pick a text by its position, as the band tests do
// with the hero figures and the performers.
QStringList texts(const QList<QQuickItem *> &items) {
    QStringList out;
    for (QQuickItem *item : items)
        out.append(item->property("text").toString());
    return out;
}

} // namespace

// One platform process serves all the tests, while open() builds a new scope for each page. A
// typical test opens a route, waits for the section that shows the data has arrived, checks the
// rest directly, then settles, takes a picture and looks for warnings. Expected values that depend
// on the catalogue are read through http from the same process.
class TestCatalogPages : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    // Declared after platform and before driver, so on destruction the driver goes first, then the
    // client, and the process they talk to last.
    std::unique_ptr<HttpClient> http;
    test::ScreenDriver driver;

    QQuickItem *find(const QString &name, QQuickItem *root = nullptr) {
        return driver.find(name, root);
    }
    QString warnings() { return driver.qml().warnings().join('\n'); }
    // Makes a new scope pointed at the running platform, then opens the route at the given window
    // width. A test that opens a second page closes the driver first. The result may be null, so
    // callers check it before use.
    QQuickItem *open(const QString &path, int width = 1280) {
        driver.makeScope({}, QUrl(platform->baseUrl()));
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        return driver.open(path, width);
    }
    // Lets covers arrive before a picture is taken.
    // Before a picture and the check for warnings: everything on its way has come.
    void settle() { QVERIFY(driver.waitUntilSettled()); }
    // QVERIFY2 returns from the function it stands in. A failure here is recorded and ends this
    // helper, but the calling test goes on with its next line; the same holds for settle().
    void noWarnings() { QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(warnings())); }
    // A missing item counts as not shown, so !shown("X") passes both when X is hidden and when it
    // was not created.
    bool shown(const QString &name) {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }

    // Takes a bare array, or the first array found in an object under one of the keys, tried in
    // the order given. {"data": [1, 2]} gives [1, 2]. An answer that is not JSON, or has none of
    // these keys, gives an empty array, so callers check for that before using first().
    QJsonArray list(const QString &path) {
        const HttpAnswer answer = http->get(path);
        const QJsonDocument doc = answer.json();
        if (doc.isArray())
            return doc.array();
        for (const char *key : {"items", "data", "results", "tracks"}) {
            if (doc.object().value(QLatin1String(key)).isArray())
                return doc.object().value(QLatin1String(key)).toArray();
        }
        return {};
    }

private slots:
    void initTestCase() {
        // The tests compare English texts, so the default locale is fixed before the first page is
        // built and does not depend on the machine.
        QLocale::setDefault(QLocale(QLocale::English));
        // Started once for the whole class. The client is created after start() because it takes
        // its address from the running process.
        platform = std::make_unique<PlatformProcess>();
        QVERIFY2(platform->start(), platform->output().constData());
        http = std::make_unique<HttpClient>(platform->baseUrl());
    }
    // Runs after failed tests too, so a page left open by an early return is closed. Some tests
    // have already closed the driver by then, so close() is also called on a closed one.
    void cleanup() { driver.close(); }
    void cleanupTestCase() {
        http.reset();
        platform.reset();
    }

    void browsePageShowsItsFourSections() {
        QQuickItem *page = open("/genres");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("GenresScreen"));
        // The sections are waited for one by one, since their data may arrive in any order. Genres
        // and artists must come to exactly six; the other two need at least one item.
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("GenreTile").size() == 6, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("ArtistCard").size() == 6, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("TrackHorizontalCard").size() > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("BrowseAlbumReleaseCard").size() > 0, 10000);
        // The wait above is satisfied by the first card, so the upper limit is checked apart from
        // it.
        QVERIFY(driver.findAll("BrowseAlbumReleaseCard").size() <= 6);
        settle();
        driver.shoot("pages_genres.png");
        noWarnings();

        // "Play trending" opens the trending page and does not start playback.
        QVERIFY(driver.click(find("playTrendingButton")));
        QTRY_COMPARE(driver.scope().router()->location(), QString("/trending"));
        PlayerController *player = driver.scope().playerController();
        // Having no player at all counts as not playing, as does a player without a track.
        QVERIFY(!player || !player->hasCurrentTrack());
        // The click has opened another page. Waiting for its loading to finish lets the warnings
        // check below cover that page as well.
        settle();
        noWarnings();
    }

    void genrePageShowsItsSections() {
        QQuickItem *page = open("/genres/1");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("GenreDetailScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("GenreHeader"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("TrackListTile").size() > 0, 10000);
        QVERIFY(driver.findAll("TrackListTile").size() <= 12);
        // The rows stack at the section's width.
        const QList<QQuickItem *> rows = driver.findAll("TrackListTile");
        // Tiles can exist before they are positioned, when they all sit at y = 0. The second row
        // must start at or below the first one's bottom edge: with a first row at 0 and 60 high,
        // at 60 or more. A single row has nothing to compare and passes.
        QTRY_VERIFY(rows.size() < 2 || rows[1]->y() >= rows[0]->y() + rows[0]->height());
        QVERIFY(rows[0]->width() > 400);
        // Only the ending is fixed, so the number in front may change with the catalogue.
        QVERIFY(find("curatedText")->property("text").toString().endsWith(" curated tracks"));
        QVERIFY(shown("playTopTracksButton"));
        QVERIFY(driver.findAll("BandCard").size() > 0);
        settle();
        driver.shoot("pages_genre_detail.png");
        noWarnings();
    }

    void unknownGenreShowsTheErrorUnderItsTitleBar() {
        // The id is one the catalogue does not hold, so the page itself still opens and the
        // failure has to appear inside it as a text.
        QQuickItem *page = open("/genres/999999");
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(shown("pageError"), 10000);
        QVERIFY(!find("pageError")->property("text").toString().isEmpty());
        noWarnings();
    }

    void trendingListWithPlayAll() {
        QQuickItem *page = open("/trending");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("TrendingScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("TrackListTile").size() > 0, 10000);
        // The button is waited for separately, since the first tile may appear before it does.
        QTRY_VERIFY(shown("playAllButton"));
        QVERIFY(find("playAllButton")->property("enabled").toBool());
        settle();
        driver.shoot("pages_trending.png");
        noWarnings();
    }

    void topArtistsAndTopPlaylistsGrids() {
        QQuickItem *page = open("/artists");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("ArtistsBrowseScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("ArtistCard").size() > 0, 10000);
        QCOMPARE(find("browseGrid")->property("cellWidth").toReal() > 0, true);
        settle();
        driver.shoot("pages_artists.png");
        noWarnings();
        // The second page gets a scope of its own from open(), so the first page and its scope are
        // closed before that.
        driver.close();

        page = open("/playlists");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("PlaylistsBrowseScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("PlaylistCard").size() > 0, 10000);
        settle();
        driver.shoot("pages_playlists.png");
        noWarnings();
    }

    void artistPageTabs() {
        QQuickItem *page = open("/artist/1");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("ArtistScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("ArtistHero"), 10000);
        QVERIFY(
            find("monthlyListeners")->property("text").toString().endsWith(" monthly listeners"));
        QVERIFY(shown("ArtistStatsPanel"));
        QVERIFY(shown("artistHomeTab"));
        // The rank badge belongs to the About tab: it must not show here and must show after the
        // click on that tab below.
        QVERIFY(!shown("ArtistRankBadge"));
        settle();
        driver.shoot("pages_artist.png");
        noWarnings();

        // Tab buttons are named "tab_" followed by their label, so a changed label also changes
        // the name to look for.
        QVERIFY(driver.click(find("tab_About")));
        QTRY_VERIFY(shown("artistAboutTab"));
        QVERIFY(shown("ArtistRankBadge"));
        settle();
        driver.shoot("pages_artist_about.png");
        QVERIFY(driver.click(find("tab_Albums")));
        QTRY_VERIFY(shown("artistAlbumsTab"));
        noWarnings();
    }

    void bandWithoutListenerFigureShowsItsStreams() {
        // Band 2 of the demo catalogue has no monthly-listener figure.
        const QJsonObject band = http->get("/api/v1/bands/2").json().object();
        const QJsonValue listeners = field(band, "monthly_listeners", "monthlyListeners");
        QVERIFY2(listeners.isUndefined() || listeners.isNull() || listeners.toString().isEmpty(),
                 "band 2 should come without a monthly-listener figure");

        QQuickItem *page = open("/band/2");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("BandScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("BandHero"), 10000);
        const QStringList figures = texts(driver.findAll("heroStatValue"));
        // Checked before the figures are read by position, since an index past the end of the list
        // would abort the test program.
        QCOMPARE(figures.size(), 5);
        // Two zeros would also be equal, so the streams must be non-zero for the next comparison
        // to show that the fallback was used.
        QVERIFY2(figures[1] != "0", "the band should have streams");
        QCOMPARE(figures[0], figures[1]); // monthly listeners fall back to the streams sum
        QVERIFY(shown("BandSidebar"));
        QVERIFY(driver.findAll("BandMemberTile").size() > 0);
        settle();
        driver.shoot("pages_band.png");
        noWarnings();

        QVERIFY(driver.click(find("bandTab_About")));
        QTRY_VERIFY(shown("BandAboutSection"));
        // The popular songs belong to the band's first tab and have to be gone once About is open.
        QVERIFY(!shown("popularSongsCard"));
        noWarnings();
    }

    void bandWithListenerFigureShowsIt() {
        QQuickItem *page = open("/band/1");
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(shown("BandHero"), 10000);
        QVERIFY(driver.findAll("BandTrackRow").size() > 0);
        noWarnings();
    }

    void albumPageWithTracks() {
        QQuickItem *page = open("/album/1");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("AlbumScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("AlbumHero"), 10000);
        // The rows on screen are built by the list view at its next polish.
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("AlbumTrackRow").size() >= 5, 5000);
        // Both this and the missing empty state follow from the album having tracks, which the
        // wait above has confirmed.
        QVERIFY(find("albumPlayButton")->property("enabled").toBool());
        QVERIFY(!shown("AlbumEmptyState"));
        QCOMPARE(driver.findAll("AlbumCreditTile").size(), 1);
        settle();
        driver.shoot("pages_album.png");
        noWarnings();
    }

    void albumStillToComeShowsScheduleIcons() {
        // Album 8 of the demo catalogue is released in three weeks, its tracks with it.
        QQuickItem *page = open("/album/8");
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(shown("AlbumHero"), 10000);
        QTRY_VERIFY(driver.findAll("scheduleIcon").size() > 0);
        // Counted after the schedule icons have appeared, so the rows are known to exist and zero
        // means that they offer no play button, not that they are still to be built.
        QCOMPARE(driver.findAll("rowPlayButton").size(), 0);
        settle();
        driver.shoot("pages_album_upcoming.png");
        noWarnings();
    }

    void releasedTrackShowsActionsTabsAndLyrics() {
        // Track 1 is the first song of a released album and carries lyrics.
        QQuickItem *page = open("/track/1");
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("TrackScreen"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("TrackHeader"), 10000);
        QVERIFY(shown("trackActions"));
        QVERIFY(shown("TrackTabs"));
        // The release badge and panel must be absent here, while the actions and tabs are present;
        // unreleasedTrackShowsComingSoon() checks the exact reverse.
        QVERIFY(!shown("comingSoonBadge"));
        QVERIFY(!shown("UpcomingReleasePanel"));
        QVERIFY(driver.findAll("PerformerTile").size() > 0);
        QVERIFY(shown("LyricsView"));
        settle();
        driver.shoot("pages_track.png");
        noWarnings();

        // The name contains the tab's label with its spaces, so it has to match the label exactly.
        QVERIFY(driver.click(find("tab_More like this")));
        QTRY_VERIFY(shown("MoreLikeList"));
        QVERIFY(driver.click(find("tab_Credits")));
        QTRY_VERIFY(shown("CreditsList"));
        noWarnings();
    }

    void unreleasedTrackShowsComingSoon() {
        // The track is taken from the platform's own list of announced ones rather than by a fixed
        // id, so the test holds whichever tracks the catalogue announces.
        const QJsonArray upcoming = list("/api/v1/tracks/upcoming");
        QVERIFY2(!upcoming.isEmpty(), "the demo catalogue should announce tracks");
        const QString id = idOf(upcoming.first().toObject().value("id"));

        QQuickItem *page = open("/track/" + id);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(shown("TrackHeader"), 10000);
        QVERIFY(shown("comingSoonBadge"));
        QVERIFY(shown("UpcomingReleasePanel"));
        QVERIFY(!shown("trackActions"));
        QVERIFY(!shown("TrackTabs"));
        // The date depends on when the catalogue places the release, so the test asks for some
        // text and not for a given one.
        QVERIFY(!find("upcomingDateTime")->property("text").toString().isEmpty());
        QVERIFY(shown("meta_event"));
        QVERIFY(shown("meta_calendar"));
        settle();
        driver.shoot("pages_track_coming_soon.png");
        noWarnings();
    }

    void bandTrackListsTheBandAndALeadMember() {
        // A song of band 1 (the band albums of the demo catalogue carry a band).
        const QJsonArray tracks = list("/api/v1/tracks/popular?band_id=1&limit=1");
        QVERIFY2(!tracks.isEmpty(), "band 1 should have songs");
        const QString id = idOf(tracks.first().toObject().value("id"));
        QQuickItem *page = open("/track/" + id);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(shown("TrackHeader"), 10000);
        // The band's tile comes with the track; the lead member joins it once the band's
        // members load, and the band's tile stays the same item (its avatar is not reloaded).
        QTRY_VERIFY_WITH_TIMEOUT(!driver.findAll("PerformerTile").isEmpty(), 10000);
        // A QPointer turns null when its item is deleted, so it can tell later whether the tile
        // was destroyed while the members were loading.
        const QPointer<QQuickItem> bandTile = driver.findAll("PerformerTile").first();
        QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("PerformerTile").size() >= 2, 10000);
        QVERIFY2(!bandTile.isNull(), "the band's tile was rebuilt");
        // The null check above catches a deleted tile; this one catches a tile that is still alive
        // but no longer comes first.
        QCOMPARE(driver.findAll("PerformerTile").first(), bandTile.data());
        // The expected name is read from the platform, so the test keeps working if the catalogue
        // renames the band.
        const QString bandName =
            http->get("/api/v1/bands/1").json().object().value("name").toString();
        QCOMPARE(texts(driver.findAll("performerName")).first(), bandName);
        QCOMPARE(texts(driver.findAll("performerRole")).first(), QString("Main artist"));
        settle();
        driver.shoot("pages_track_band.png");
        noWarnings();
    }

    void mobileSizedWindow() {
        // Goes through one page of each kind at a width of 560 instead of 1280. There are no
        // checks on content here: each page has to open, finish loading and give no QML warnings,
        // which is where a layout that does not cope with the width can show itself.
        for (const QString &path : {QString("/artist/2"), QString("/band/3"), QString("/album/2"),
                                    QString("/track/1"), QString("/genres")}) {
            QQuickItem *page = open(path, 560);
            // The route is the failure message, since the loop would otherwise not tell which page
            // failed to open.
            QVERIFY2(page, qPrintable(path));
            settle();
            noWarnings();
            // Closed within the loop because the next round builds a new scope; cleanup() runs
            // only after the whole loop.
            driver.close();
        }
    }
};

QTEST_MAIN(TestCatalogPages)
#include "tst_catalog_pages.moc"
