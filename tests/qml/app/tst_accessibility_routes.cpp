// Every route of the table with its data loaded from the stand-in platform, in the real root
// view at 1280 x 800, read through QAccessible (what Qt hands to AT-SPI on Linux and UI
// Automation on Windows): no shown actionable object is without a name, each one but a scroll
// bar takes the keyboard focus, no mouse area acts without a named control around it, the
// page's title is a heading, and track lists are lists of list items whose names start with
// the track's title. One row per route; a row's own extras (a search query, a playing track,
// a guest) are columns.
#include "app/routes/app_router.h"
#include "data/utils/storage_path_resolver.h"
#include "domain/entities/track.h"
#include "fixtures/accessibility_check.h"
#include "fixtures/screen_driver.h"
#include "fixtures/tokens.h"
#include "platform_process.h"
#include "services/audio/player_controller.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QTest>

using namespace orvane;

namespace {

// Items below root, visible ones only, in tree order.
void visibleItems(QQuickItem *root, QList<QQuickItem *> &out) {
    // Returning here drops the whole subtree. opacity() is an item's own value, so a child of a
    // transparent parent still reports 1 and would pass as shown if the walk went on.
    if (!root->isVisible() || root->opacity() <= 0)
        return;
    out << root;
    for (QQuickItem *child : root->childItems())
        visibleItems(child, out);
}

// Rows are recognised by exact objectName, so a new kind of row has to be added here or
// everyRouteIsNamed() passes over it without checking it.
bool isTrackRow(const QQuickItem *item) {
    static const QSet<QString> rows = {"TrackListTile", "AlbumTrackRow", "BandTrackRow",
                                       "QueueItem", "RecommendationRow"};
    return rows.contains(item->objectName());
}

} // namespace

// One platform process and one signed-in account serve all rows: initTestCase() starts them and
// stores the token, ids and titles. Each row then gets its own scope and window through open(),
// and cleanup() closes them again. What initTestCase() posts for the account is therefore there
// for each signed-in row.
class TestAccessibilityRoutes : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    // The test's own client, used to look up records and to post the account's likes, follows and
    // plays; the pages under test go through the driver's scope instead.
    std::unique_ptr<HttpClient> http;
    test::ScreenDriver driver;
    QByteArray token;
    QHash<QString, QString> ids;    // "albums" -> an album's id, ...
    QHash<QString, QString> titles; // "albums" -> that album's title, ...

    // Takes either shape of answer, a bare array or an object with an "items" array. With no
    // entries it returns an empty object, whose id then reads as an empty string, and
    // initTestCase() stops on that.
    QJsonObject first(const QString &path) {
        const QJsonDocument doc = http->get(path).json();
        const QJsonArray list = doc.isArray() ? doc.array() : doc.object().value("items").toArray();
        return list.isEmpty() ? QJsonObject() : list.first().toObject();
    }
    // The detour through QVariant accepts ids sent as numbers as well as strings: 7 becomes "7",
    // where QJsonValue::toString() would give an empty string.
    QString firstId(const QString &path) { return first(path).value("id").toVariant().toString(); }

    void open(const QString &path, bool signedIn) {
        // The stored values alone make the difference between the two kinds of visitor: a guest
        // starts from an empty store.
        const QHash<QString, QString> stored =
            signedIn ? test::signedInStore(QString::fromUtf8(token)) : QHash<QString, QString>();
        driver.makeScope(stored, QUrl(platform->baseUrl()));
        // Static state, not part of the scope. It is set before the page opens, so that paths
        // resolved while the page loads already start from this platform's address.
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        driver.open(path);
        QVERIFY(driver.window());
        // The router has to stay on the path asked for. A redirect, say of a guest to the sign-in
        // page, would make this wait time out, and the unknown path of the "not found" row must be
        // kept as it is too.
        QTRY_COMPARE(driver.scope().router()->location(), path);
        // The accessible tree is read once, without retries, so loading and animation have to be
        // over before a row goes on.
        QVERIFY(test::waitSettled(driver.window()));
    }

private slots:
    void initTestCase() {
        // Pins the default locale before any view is loaded, so that text formatted through
        // QLocale does not vary with the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        platform = std::make_unique<PlatformProcess>();
        QVERIFY2(platform->start(), platform->output().constData());
        http = std::make_unique<HttpClient>(platform->baseUrl());
        token = http->signIn("reader@orvane.test");
        QVERIFY(!token.isEmpty());
        for (const char *kind : {"albums", "artists", "bands", "tracks", "genres", "playlists"}) {
            const QJsonObject record = first("/api/v1/" + QString(kind) + "/");
            ids.insert(QString::fromLatin1(kind), record.value("id").toVariant().toString());
            // The presence of the "title" key decides, not its content: records without one are
            // headed by their name. The stored text is what the record's page must later show as
            // its heading.
            titles.insert(QString::fromLatin1(kind),
                          record.value(record.contains("title") ? "title" : "name").toString());
        }
        // An empty id means the platform returned no record of that kind. Stopping here avoids
        // opening paths such as "/album/" with nothing after the slash.
        for (const QString &id : std::as_const(ids))
            QVERIFY(!id.isEmpty());
        // A library with something in it: a like, a followed artist, a play.
        const QString track = firstId("/api/v1/tracks/popular?limit=1");
        // Integer division reduces the status to its class: 200, 201 and 204 all give 2, while 404
        // gives 4. The two posts below are checked the same way.
        QCOMPARE(
            http->post("/api/v1/likes/tracks", "{\"track_id\":\"" + track.toUtf8() + "\"}", token)
                    .status /
                100,
            2);
        // This is the same artist whose page the "artist" row opens, so that page is read with the
        // artist already followed.
        QCOMPARE(http->post("/api/v1/follows/artists",
                            "{\"artist_id\":\"" + ids["artists"].toUtf8() + "\"}", token)
                         .status /
                     100,
                 2);
        QCOMPARE(http->post("/api/v1/recently-played/", "{\"track_id\":\"" + track.toUtf8() + "\"}",
                            token)
                         .status /
                     100,
                 2);
    }
    // Qt Test calls this after each row, a failed one included, so no row starts with the window
    // of the one before.
    void cleanup() { driver.close(); }
    void cleanupTestCase() {
        http.reset();
        platform.reset();
    }

    // Values go into a row by position but are fetched by name, so the order of the columns must
    // match the order of the << values, and a new column needs a value in each row.
    void everyRouteIsNamed_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("query");   // typed into the search field
        QTest::addColumn<bool>("playing");    // a track plays (the player bar's controls)
        QTest::addColumn<QString>("heading"); // the page's title
        QTest::addColumn<bool>("trackList");  // shows a list of tracks

        QTest::newRow("sign-in") << "/auth/sign-in" << false << "" << false << "Sign in" << false;
        QTest::newRow("home") << "/" << true << "" << false << "Trending now" << true;
        QTest::newRow("home, playing") << "/" << true << "" << true << "Trending now" << true;
        QTest::newRow("home, guest") << "/" << false << "" << false << "Trending now" << true;
        QTest::newRow("search, idle") << "/search" << true << "" << false
                                      << "Search for songs, artists, or playlists" << false;
        // The same page as the row above, but with other expectations: the heading is looked for
        // after the query is typed, when "Top songs" has to be there along with track rows.
        QTest::newRow("search, results")
            << "/search" << true << "a" << false << "Top songs" << true;
        QTest::newRow("trending") << "/trending" << true << "" << false << "Trending songs" << true;
        QTest::newRow("artists") << "/artists" << true << "" << false << "Top artists" << false;
        QTest::newRow("playlists")
            << "/playlists" << true << "" << false << "Top playlists" << false;
        QTest::newRow("library") << "/library" << true << "" << false << "Your Library" << true;
        // An empty heading asks for no particular text: any heading with a name will do.
        QTest::newRow("library, guest") << "/library" << false << "" << false << "" << false;
        QTest::newRow("account") << "/account" << true << "" << false << "Profile" << false;
        QTest::newRow("recent") << "/recent" << true << "" << false << "Recently Played" << true;
        QTest::newRow("releases") << "/releases" << true << "" << false << "New Releases" << false;
        QTest::newRow("studio") << "/ai-studio" << true << "" << false << "Launchpad" << false;
        QTest::newRow("studio wizard")
            << "/ai-studio/wizard" << true << "" << false << "Select Artist" << false;
        QTest::newRow("studio artist")
            << "/ai-studio/create" << true << "" << false << "Create Artist" << false;
        QTest::newRow("studio band")
            << "/ai-studio/band-create" << true << "" << false << "Create Band" << false;
        QTest::newRow("genres") << "/genres" << true << "" << false << "Browse" << false;
        // A record's page: its title (or name) is the heading.
        QTest::newRow("genre") << "/genres/{genres}" << true << "" << false << "{genres}" << true;
        QTest::newRow("playlist") << "/playlist/{playlists}" << true << "" << false << "{playlists}"
                                  << true;
        QTest::newRow("album") << "/album/{albums}" << true << "" << false << "{albums}" << true;
        QTest::newRow("artist") << "/artist/{artists}" << true << "" << false << "{artists}"
                                << true;
        QTest::newRow("band") << "/band/{bands}" << true << "" << false << "{bands}" << true;
        // No track list is required here, but if rows do appear they are checked like those of
        // other pages.
        QTest::newRow("track") << "/track/{tracks}" << true << "" << false << "{tracks}" << false;
        QTest::newRow("legal") << "/legal" << true << "" << false << "Legal & About" << false;
        QTest::newRow("billing") << "/billing" << true << "" << false << "Subscription & billing"
                                 << false;
        QTest::newRow("not found")
            << "/no/such/page" << true << "" << false << "Page not found" << false;
    }

    // Faults are collected and reported together at the end, so one run shows everything wrong
    // with a route. Only failed preconditions, such as a missing search field, end the row early.
    void everyRouteIsNamed() {
        QFETCH(QString, path);
        QFETCH(bool, signedIn);
        QFETCH(QString, query);
        QFETCH(bool, playing);
        QFETCH(QString, heading);
        QFETCH(bool, trackList);
        // The keys of ids double as placeholders: with ids["albums"] equal to "7",
        // "/album/{albums}" becomes "/album/7", and the heading "{albums}" becomes that album's
        // title. Paths without braces pass through unchanged.
        for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
            path.replace("{" + it.key() + "}", it.value());
            heading.replace("{" + it.key() + "}", titles.value(it.key()));
        }
        open(path, signedIn);
        QQuickWindow *window = driver.window();
        if (!query.isEmpty()) {
            QQuickItem *field = driver.find("searchField");
            QVERIFY(field);
            // Key events go to the item with active focus, so the field must have it before typing
            // starts.
            field->forceActiveFocus();
            test::typeKeys(window, query);
            QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("TrackListTile").size() > 0, 10000);
            QVERIFY(test::waitSettled(window));
        }
        if (playing) {
            QList<QQuickItem *> cards = driver.findAll("TrendingTrackCard");
            QVERIFY(!cards.isEmpty());
            PlayerController *player = driver.scope().playerController();
            // The track comes from a card on the page, so a row with playing set needs a route
            // that shows at least one TrendingTrackCard. The queue holds that single track,
            // started at index 0.
            player->playTracks({cards.first()->property("track")}, 0);
            QTRY_VERIFY_WITH_TIMEOUT(player->hasCurrentTrack(), 10000);
            QVERIFY(test::waitSettled(window));
        }
        // A single snapshot serves all checks below. Entries refer to each other by index into
        // this list, so indexes from entryOf() and parent are valid only for this tree.
        const QList<test::AccessibleEntry> tree = test::accessibleTree(window);
        QVERIFY(!tree.isEmpty());

        QStringList faults;
        int actionable = 0;
        for (const test::AccessibleEntry &e : tree) {
            if (!e.actionable())
                continue;
            ++actionable;
            // A name made of blanks counts as none. Disabled controls are excused from the focus
            // check below, but not from this one.
            if (e.name.trimmed().isEmpty())
                faults << "no name: " + e.describe();
            // A scroll bar is moved by scrolling what it belongs to.
            if (e.role != QAccessible::ScrollBar && !e.state.focusable && !e.state.disabled)
                faults << "not reachable with Tab: " + e.describe();
        }
        // Without this, a page exposing no controls at all would pass the loop above with nothing
        // checked.
        QVERIFY(actionable > 0);

        // A mouse area acts only inside a named control the keyboard and a reader reach.
        QList<QQuickItem *> items;
        visibleItems(window->contentItem(), items);
        for (QQuickItem *item : std::as_const(items)) {
            // The class is matched by name because QQuickMouseArea is not part of Qt's public C++
            // API. An area that accepts no buttons cannot be clicked and needs no control around
            // it.
            if (!item->inherits("QQuickMouseArea") || !item->isEnabled() ||
                item->acceptedMouseButtons() == Qt::NoButton)
                continue;
            int covered = -1;
            // The climb starts at the area itself, so one that carries its own accessible name is
            // enough. An actionable ancestor without a name does not end the search; it goes on to
            // the root.
            for (QQuickItem *up = item; up && covered < 0; up = up->parentItem()) {
                const int at = test::entryOf(tree, up);
                if (at >= 0 && tree[at].actionable() && !tree[at].name.isEmpty())
                    covered = at;
            }
            if (covered < 0) {
                // Nearest ancestor with an object name, used only to make the message findable.
                QString where;
                for (QQuickItem *up = item->parentItem(); up && where.isEmpty();
                     up = up->parentItem())
                    where = up->objectName();
                faults << "mouse area without a named control (in " + where + ")";
            }
        }

        if (!heading.isEmpty()) {
            bool found = false;
            for (const test::AccessibleEntry &e : tree)
                found = found || (e.role == QAccessible::Heading && e.name == heading);
            if (!found)
                faults << "no heading \"" + heading + "\"";
        } else {
            bool any = false;
            for (const test::AccessibleEntry &e : tree)
                any = any || (e.role == QAccessible::Heading && !e.name.isEmpty());
            if (!any)
                faults << "no heading";
        }

        // Rows are checked on each route, whatever trackList says; the column only demands that
        // there be at least one.
        int rows = 0;
        for (QQuickItem *item : std::as_const(items)) {
            if (!isTrackRow(item))
                continue;
            ++rows;
            const int at = test::entryOf(tree, item);
            if (at < 0 || tree[at].role != QAccessible::ListItem) {
                faults << "track row is not a list item: " + item->objectName();
                continue;
            }
            // The name reads as a sentence that starts with the title.
            QString title = item->property("title").toString();
            // A row carrying a Track takes its title from there, in preference to a "title"
            // property. If neither exists the title stays empty and the name check is skipped.
            const QVariant track = item->property("track");
            if (track.metaType() == QMetaType::fromType<Track>())
                title = track.value<Track>().title;
            if (!title.isEmpty() && !tree[at].name.startsWith(title))
                faults << "track row named \"" + tree[at].name + "\", not after " + title;
            bool inList = false;
            // Follows parent indexes upwards until a list is met or the index turns negative, so a
            // list need not be the row's direct parent.
            for (int up = tree[at].parent; up >= 0 && !inList; up = tree[up].parent)
                inList = tree[up].role == QAccessible::List;
            if (!inList)
                faults << "track row outside a list: " + tree[at].describe();
        }
        if (trackList && rows == 0)
            faults << "no track rows";

        qInfo("%s: %d objects, %d actionable, %d track rows", qPrintable(path), int(tree.size()),
              actionable, rows);
        // Each fault gets a log line of its own, besides the joined message of the check that
        // follows.
        for (const QString &fault : std::as_const(faults))
            qInfo("fault: %s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
    }

    // The table above names every route of the application.
    void everyRouteHasARow() {
        // This set is written by hand, not derived from the rows above: a new route fails here
        // until its name is added.
        QSet<QString> covered = {
            "splash",   "signIn",          "home",           "search",         "trending",
            "artists",  "playlistsBrowse", "library",        "account",        "recent",
            "releases", "aiStudio",        "aiStudioWizard", "aiStudioCreate", "aiStudioBandCreate",
            "genres",   "genreDetail",     "playlist",       "album",          "artist",
            "band",     "track",           "legal",          "billing"};
        for (const RouteDefinition &route : AppRouter::routes())
            QVERIFY2(covered.contains(route.name), qPrintable(route.name));
    }
};

QTEST_MAIN(TestAccessibilityRoutes)
#include "tst_accessibility_routes.moc"
