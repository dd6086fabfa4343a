// The shared catalogue views in a window of their own: what a track row and card show and
// offer in each state, the three faces of AsyncValueBuilder, the genre tile's look and the
// share notice.
#include "app/app_scope.h"
#include "domain/entities/track.h"
#include "fixtures/qml_harness.h"
#include "presentation/shell/notices.h"
#include "services/auth/memory_token_store.h"
#include "services/localization/locale_controller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

// The tests load a small QML window from text, set its properties from C++, and read child items
// back by object name. makeTrack supplies the track value and kTileWindow the window that the row
// and card tests share; the other tests carry their own QML. init gives each test a new AppScope,
// and cleanup drops it once the test's harness is gone, since the harness is a local of the test.
// Every test ends by checking that QML reported no unexpected warning.
Track makeTrack(const QString &id, std::optional<QDateTime> release = std::nullopt) {
    Track t;
    t.id = id;
    t.title = "Song " + id;
    // 3723 seconds is 1 hour, 2 minutes and 3 seconds, so the track runs past the hour.
    t.duration = std::chrono::seconds(3723);
    // Without a date the track counts as released: its play button is enabled and taps get
    // through, which the second half of the unreleased test relies on.
    t.releaseDate = release;
    return t;
}

// Row and card are bound to the same track, so setting it once on the window changes both. They
// also share the taps counter, so a test knows which of them was tapped only from where it
// clicked. The row covers x 20 to 720 from y 20 down; the card starts at y 140.
const QByteArray kTileWindow = R"(
import QtQuick
import Orvane
Window {
    id: win
    width: 1280; height: 800; visible: true
    property var track
    property bool withTrailing: false
    property int taps: 0
    TrackListTile {
        objectName: "tile"
        x: 20; y: 20; width: 700
        track: win.track
        trailing: win.withTrailing ? trailingComponent : null
        onClicked: win.taps++
    }
    TrackHorizontalCard {
        objectName: "card"
        x: 20; y: 140
        track: win.track
        onClicked: win.taps++
    }
    Component { id: trailingComponent; Rectangle { width: 20; height: 20 } }
}
)";

} // namespace

// The scope is a member, not a local of init, so that it lives through the whole test and a test
// can replace it with one that has other options. Qt Test calls init and cleanup around every
// test, and around every data row of a test that has them.
class TestCatalogWidgets : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScope> scope_;

private slots:
    // The options are set before any QML is loaded, so the views start on a configured scope.
    // Tokens are kept in memory.
    void init() {
        scope_ = std::make_unique<AppScope>();
        AppScope::SessionOptions options;
        options.tokenStore = std::make_shared<MemoryTokenStore>();
        options.apiBaseUrl = QUrl("http://127.0.0.1:9"); // nothing answers
        scope_->setSessionOptions(options);
    }
    void cleanup() { scope_.reset(); }

    // Takes one row through its states in an order that matters: hover is tried first in the wide
    // window, and the pointer leaves the row before the window narrows. The buttons that then
    // appear are due to the width alone.
    void rowActionsFollowHoverSizeAndTrailing() {
        test::QmlHarness qml;
        auto *window = qobject_cast<QQuickWindow *>(qml.loadText(kTileWindow));
        QVERIFY(window);
        window->setProperty("track", QVariant::fromValue(makeTrack("t1")));
        // The pointer events sent below need a window that is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem *tile = test::firstItemNamed(window->contentItem(), "tile");
        QQuickItem *actions = test::firstItemNamed(tile, "tileActions");
        // makeTrack sets no artist and no band, so the subtitle shows its fallback text.
        QCOMPARE(test::firstItemNamed(tile, "tileSubtitle")->property("text").toString(),
                 QString("Unknown artist"));

        // Wide window: only while hovered.
        QVERIFY(!actions->isVisible());
        // mouseMove wants window coordinates: (100, 30) inside the row, which sits at (20, 20),
        // becomes (120, 50).
        QTest::mouseMove(window, tile->mapToScene(QPointF(100, 30)).toPoint());
        QTRY_VERIFY(actions->isVisible());
        // A point outside the row, whose right edge is at x = 720. The pointer stays here while
        // the window narrows.
        QTest::mouseMove(window, QPoint(1200, 700));
        QTRY_VERIFY(!actions->isVisible());

        // Mobile-sized window: always.
        window->resize(500, 800);
        QTRY_VERIFY(actions->isVisible());

        // A trailing control replaces them, even there.
        window->setProperty("withTrailing", true);
        QTRY_VERIFY(!actions->isVisible());

        // The whole row runs the tap action.
        QTest::mouseClick(window, Qt::LeftButton, {}, tile->mapToScene(QPointF(150, 30)).toPoint());
        // Exactly 1 shows that the click was counted once. It landed at (150, 30) in the row, away
        // from its edges.
        QCOMPARE(window->property("taps").toInt(), 1);
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    // Without artist or band a row reads "Unknown artist" in either language, while a card
    // follows the interface language.
    void unknownArtistOnRowsAndCards() {
        QTemporaryDir dir;
        // Assigning a new scope straight away would build it while the old one was still alive,
        // because make_unique runs before the assignment; the reset prevents that.
        scope_.reset(); // one scope at a time
        scope_ = std::make_unique<AppScope>();
        AppScope::SessionOptions options;
        options.tokenStore = std::make_shared<MemoryTokenStore>();
        options.apiBaseUrl = QUrl("http://127.0.0.1:9");
        // The file is in a new temporary directory, so it holds no saved language and the system
        // locale below decides. A change of language in this test also stays out of the user's own
        // settings.
        options.settingsFile = dir.filePath("settings.ini");
        options.systemLocale = QLocale(QLocale::Russian);
        scope_->setSessionOptions(options);
        LocaleController *locale = scope_->localeController();
        // The rest depends on starting in Russian: in English the row and the card would read the
        // same and could not be told apart.
        QCOMPARE(locale->locale(), QString("ru"));

        test::QmlHarness qml;
        auto *window = qobject_cast<QQuickWindow *>(qml.loadText(kTileWindow));
        QVERIFY(window);
        // The controller has to know the engine before a change of language can reach the texts of
        // this window.
        locale->attachEngine(&qml.engine());
        window->setProperty("track", QVariant::fromValue(makeTrack("t1")));
        QQuickItem *tile = test::firstItemNamed(window->contentItem(), "tile");
        QQuickItem *card = test::firstItemNamed(window->contentItem(), "card");
        QCOMPARE(test::firstItemNamed(tile, "tileSubtitle")->property("text").toString(),
                 QString("Unknown artist"));
        QCOMPARE(test::firstItemNamed(card, "cardSubtitle")->property("text").toString(),
                 QString("Неизвестный артист"));

        // The comparison that follows does not wait, so the card's text has to change within this
        // call.
        locale->setLocale("en");
        QCOMPARE(test::firstItemNamed(card, "cardSubtitle")->property("text").toString(),
                 QString("Unknown artist"));
        QCOMPARE(test::firstItemNamed(tile, "tileSubtitle")->property("text").toString(),
                 QString("Unknown artist"));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    // Clicks the same point of the card twice, first with a track a year away and then with an
    // undated one. The count goes from 0 to 1, and the second click proves that the first hit the
    // card and was ignored, not that it missed.
    void unreleasedTrackShowsItsDateAndIgnoresTaps() {
        test::QmlHarness qml;
        auto *window = qobject_cast<QQuickWindow *>(qml.loadText(kTileWindow));
        QVERIFY(window);
        // Counted from today, so the date lies ahead whenever the test runs.
        const QDateTime later(QDate::currentDate().addYears(1), QTime(10, 0));
        window->setProperty("track", QVariant::fromValue(makeTrack("t2", later)));
        window->resize(500, 800); // buttons always shown
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem *tile = test::firstItemNamed(window->contentItem(), "tile");
        const QString subtitle =
            test::firstItemNamed(tile, "tileSubtitle")->property("text").toString();
        // Only the opening word and the year are compared, which leaves the form of day and month
        // open. The year comes from the computed date: a run in 2030 expects the text to end in
        // 2031.
        QVERIFY2(subtitle.startsWith("Releases ") &&
                     subtitle.endsWith(QString::number(later.date().year())),
                 qPrintable(subtitle));
        QVERIFY(!test::firstItemNamed(tile, "playButton")->isEnabled());

        QQuickItem *card = test::firstItemNamed(window->contentItem(), "card");
        // (90, 200) in the card is (110, 340) in the window, still inside its 500 x 800.
        QTest::mouseClick(window, Qt::LeftButton, {}, card->mapToScene(QPointF(90, 200)).toPoint());
        QCOMPARE(window->property("taps").toInt(), 0);

        // Released: the card reacts.
        window->setProperty("track", QVariant::fromValue(makeTrack("t3")));
        // Waiting for the button makes sure the new track has taken hold before the second click
        // is sent.
        QTRY_VERIFY(test::firstItemNamed(tile, "playButton")->isEnabled());
        QTest::mouseClick(window, Qt::LeftButton, {}, card->mapToScene(QPointF(90, 200)).toPoint());
        QCOMPARE(window->property("taps").toInt(), 1);
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    // The query is a plain QML object with the properties, signal and function the builder uses,
    // so the test decides every state itself. It sets the properties first and then emits changed,
    // going through loading, error, value, a requested refresh and an unrequested reload.
    void asyncValueBuilderShowsEachState() {
        test::QmlHarness qml;
        QObject *root = qml.loadText(R"(
import QtQuick
import Orvane
Window {
    id: window
    width: 400; height: 400; visible: true
    property alias builder: builder
    property QtObject query: QtObject {
        signal changed()
        property bool loading: true
        property bool hasError: false
        property string error: ""
        property bool hasValue: false
        property var value
        property int refreshes: 0
        function refresh() { refreshes++; loading = true; changed() }
    }
    AsyncValueBuilder {
        id: builder
        width: 400
        query: window.query
        content: Component { Text { objectName: "content"; property var value; text: value ?? "" } }
    }
}
)");
        QVERIFY(root);
        QObject *query = root->property("query").value<QObject *>();
        auto *builder = root->property("builder").value<QQuickItem *>();
        // The item is read anew at each call because the builder swaps it with the state; a
        // pointer kept from an earlier state would no longer be the one on show.
        auto face = [&] {
            return builder->property("item").value<QQuickItem *>();
        };
        QTRY_VERIFY(face());
        QCOMPARE(face()->objectName(), QString("DefaultLoading"));
        QCOMPARE(face()->height(), 200.0);

        // All three properties are set before changed is emitted, so at the signal the builder
        // finds a complete error state.
        query->setProperty("loading", false);
        query->setProperty("hasError", true);
        query->setProperty("error", "NetworkFailure");
        QMetaObject::invokeMethod(query, "changed");
        QTRY_COMPARE(face()->objectName(), QString("DefaultError"));
        QCOMPARE(face()->property("error").toString(), QString("NetworkFailure"));

        query->setProperty("hasError", false);
        query->setProperty("hasValue", true);
        query->setProperty("value", "hello");
        QMetaObject::invokeMethod(query, "changed");
        QTRY_COMPARE(face()->objectName(), QString("content"));
        QCOMPARE(face()->property("text").toString(), QString("hello"));

        // Asked for a refresh: the content stays while it loads.
        QMetaObject::invokeMethod(builder, "refresh");
        // The builder passed the call on once. The query's refresh set loading and emitted
        // changed, yet the content has to be there still, without any waiting.
        QCOMPARE(query->property("refreshes").toInt(), 1);
        QCOMPARE(face()->objectName(), QString("content"));
        // Reloading because something changed: the loading view.
        query->setProperty("loading", false);
        // Announcing the end of loading closes the requested refresh. The next loading did not
        // come through the builder's refresh, so it counts as a reload and replaces the content,
        // although hasValue is still true.
        QMetaObject::invokeMethod(query, "changed");
        query->setProperty("loading", true);
        QMetaObject::invokeMethod(query, "changed");
        QTRY_COMPARE(face()->objectName(), QString("DefaultLoading"));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    void genreTileTakesItsLookFromTheName() {
        test::QmlHarness qml;
        QObject *root = qml.loadText(R"(
import QtQuick
import Orvane
Window {
    width: 600; height: 400; visible: true
    property alias spaced: spaced
    property alias joined: joined
    GenreTile { id: spaced; genre: ({ name: "  Hip  Hop ", description: " Beats " }) }
    GenreTile { id: joined; y: 150; genre: ({ name: "HipHop", description: "" })
                description: "  Given  " }
}
)");
        QVERIFY(root);
        auto *spaced = root->property("spaced").value<QQuickItem *>();
        auto *joined = root->property("joined").value<QQuickItem *>();
        // The key is the name trimmed, in lower case, with the run of two spaces turned into one
        // hyphen. "HipHop" has no space to turn into a hyphen and gets no key.
        QCOMPARE(spaced->property("identity").toMap().value("key").toString(), QString("hip-hop"));
        QCOMPARE(spaced->property("descriptionText").toString(), QString("Beats"));
        QCOMPARE(joined->property("identity").toMap().value("key").toString(), QString());
        // A description set on the tile is used when the genre's own is empty; the other tile sets
        // none and takes the genre's. Both are trimmed.
        QCOMPARE(joined->property("descriptionText").toString(), QString("Given"));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    // What stands in for a cover: the icon when there is none or it fails (unless failures show
    // nothing), an initial instead of the icon from the start until the image is shown, and
    // nothing once it is.
    void coverImageStandIns_data() {
        // The first three columns are what the cover is given, the last three what it must then
        // report and show.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("showFailure");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("text");
        // Both addresses point into the program's own resources, so loading and failing need no
        // network.
        const QString image = "qrc:/qt/qml/Orvane/assets/icons/language.svg";
        const QString missing = "qrc:/qt/qml/Orvane/assets/icons/no_such_cover.png";
        QTest::newRow("none") << ""
                              << "" << true << false << true << false;
        QTest::newRow("none, initial") << ""
                                       << "N" << true << false << false << true;
        QTest::newRow("failed") << missing << "" << true << false << true << false;
        QTest::newRow("failed, failures hidden")
            << missing << "" << false << false << false << false;
        QTest::newRow("failed, initial") << missing << "N" << true << false << false << true;
        QTest::newRow("loaded") << image << "" << true << true << false << false;
        QTest::newRow("loaded, initial") << image << "N" << true << true << false << false;
    }
    void coverImageStandIns() {
        QFETCH(QString, source);
        QFETCH(QString, initial);
        QFETCH(bool, showFailure);
        test::QmlHarness qml;
        auto *window = qobject_cast<QQuickWindow *>(qml.loadText(R"(
import QtQuick
import Orvane
Window {
    width: 200; height: 200; visible: true
    property alias cover: cover
    CoverImage { id: cover; width: 80; height: 80; radius: 8 }
}
)"));
        QVERIFY(window);
        auto *cover = window->property("cover").value<QQuickItem *>();
        cover->setProperty("showFailure", showFailure);
        cover->setProperty("placeholderText", initial);
        cover->setProperty("source", source);
        QFETCH(bool, loaded);
        QFETCH(bool, icon);
        QFETCH(bool, text);
        // The image loads or fails asynchronously.
        QTRY_COMPARE(cover->property("loaded").toBool(), loaded);
        // Counting the matches also covers the rows where nothing may be found: one match gives
        // true, none gives false. The retry allows for a failure that arrives after the check of
        // loaded, which is false from the start.
        QTRY_COMPARE(int(test::itemsNamed(cover, "coverPlaceholderIcon").size()) == 1, icon);
        QTRY_COMPARE(int(test::itemsNamed(cover, "coverPlaceholderText").size()) == 1, text);
        if (int(test::itemsNamed(cover, "coverPlaceholderText").size()) == 1)
            QCOMPARE(
                test::firstItemNamed(cover, "coverPlaceholderText")->property("text").toString(),
                initial);
        // The image's own report of the missing file is the only warning.
        QStringList others = qml.warnings();
        others.removeIf([](const QString &w) { return w.contains("Cannot open: qrc:"); });
        QVERIFY2(others.isEmpty(), qPrintable(others.join('\n')));
    }

    // Both shares happen in one QML call, with no return to the event loop between them, so the
    // second notice is requested while the first is still new. Only the second link is returned.
    void sharingTwiceLeavesTheSecondNotice() {
        test::QmlHarness qml;
        auto *window = qobject_cast<QQuickWindow *>(qml.loadText(R"(
import QtQuick
import Orvane
Window {
    width: 800; height: 600; visible: true
    NoticeHost {}
    function shareTwice() {
        ShareUtils.shareTrack(contentItem, "7", "First song")
        return ShareUtils.shareArtist(contentItem, "a 1", "Nova")
    }
}
)"));
        QVERIFY(window);
        QVariant link;
        QMetaObject::invokeMethod(window, "shareTwice", Q_RETURN_ARG(QVariant, link));
        // The id "a 1" has a space, which must be written as %20 in the link.
        QVERIFY(link.toString().endsWith("/artist/a%201"));
        QCOMPARE(QGuiApplication::clipboard()->text(), link.toString());
        QTRY_COMPARE(int(test::itemsNamed(window->contentItem(), "NoticeHost").size()), 1);
        QQuickItem *notice = test::firstItemNamed(window->contentItem(), "NoticeHost");
        QTRY_COMPARE(test::firstItemNamed(notice, "snackBarText")->property("text").toString(),
                     QString("Link copied: Nova"));
        // It stays until OK: no display time runs out.
        QCOMPARE(Notices::of(window)->remainingMs(), -1);
        QVERIFY(notice->isVisible());
        // The click goes to the middle of the button, converted to window coordinates; closing is
        // awaited because it need not finish within the click.
        QQuickItem *ok = test::firstItemNamed(notice, "snackBarAction");
        QTest::mouseClick(window, Qt::LeftButton, {},
                          ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        QTRY_VERIFY(!notice->isVisible());
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }
};

// Supplies main with the application object that the windows and the clipboard need.
QTEST_MAIN(TestCatalogWidgets)
#include "tst_catalog_widgets.moc"
