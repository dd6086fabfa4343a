// The player bar and queue dialog, offscreen, driven by the application's real player
// controller (libmpv, null output) playing a served WAV.
#include "../../integration/audio/audio_fixture.h"

#include "app/app_scope.h"
#include "fixtures/qml_harness.h"
#include "services/audio/player_controller.h"
#include "services/auth/memory_token_store.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <algorithm>

using namespace orvane;

namespace {

// Milliseconds, for waits that depend on libmpv opening and playing the served file; the plain
// QTRY macros below keep Qt's shorter default.
constexpr int kTimeout = 30000;

// The fixed view has a null controller, so a test can set its track, position and error by hand
// without a player running.
const QByteArray kScene = R"(
import QtQuick
import Orvane

Window {
    width: 1200
    height: 600
    visible: true
    color: "black"

    PlayerBar {
        objectName: "bar"
        width: parent.width
        anchors.bottom: parent.bottom
    }
    ActivePlayerView {
        objectName: "fixedView"
        y: 200
        width: 1100
        height: 72
        controller: null
        durationMs: 3725000
        positionMs: 0
    }
    DurationLabel {
        objectName: "durationLabel"
        y: 300
        seconds: 3725
    }
    // What a track row asks of the player: its status as the enum, handed on to C++.
    Item {
        objectName: "probe"
        property var controller: null
        readonly property bool firstPlaying: controller !== null
                                             && TrackActions.isPlaying("t0", controller.currentTrack,
                                                                       controller.status)
        readonly property bool paused: controller !== null
                                       && controller.status === PlaybackStatus.Paused
    }
}
)";

// A null root gives null, so a lookup inside an absent view reads as "not found". An object that
// is not an item is found only with QObject as T, which is how the dialog is asked for.
template <typename T = QQuickItem>
T *find(QObject *root, const char *name) {
    return root ? root->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

QList<QQuickItem *> titlesIn(QObject *dialog) {
    return test::itemsNamed(find(dialog, "queueList"), QStringLiteral("queueItemTitle"), false);
}

} // namespace

// Each test builds its own Scene, hands the scope's player to the bar, drives the player from C++
// and reads the result back through QML properties. No state passes from one test to the next.
class TestPlayerBar : public QObject {
    Q_OBJECT

private slots:
    void barFollowsThePlayer();
    void formatsLongDurations();
    void queueDialog();
    void removingFromALongQueueKeepsTheScrollPosition();

private:
    // The member order is the lifetime rule: destruction runs backwards, so the QML goes before
    // the scope whose player it is bound to, and the scope before the server that player streams
    // from.
    struct Scene {
        test::TestHttpServer server;
        AppScope scope;
        std::unique_ptr<test::QmlHarness> qml;
        QObject *root = nullptr;

        Scene() {
            // The scope is given its token store and the test server's address before any QML is
            // loaded.
            scope.setSessionOptions({.tokenStore = std::make_shared<MemoryTokenStore>(),
                                     .apiBaseUrl = server.baseUrl()});
            qml = std::make_unique<test::QmlHarness>();
            root = qml->loadText(kScene);
        }
    };
};

void TestPlayerBar::barFollowsThePlayer() {
    Scene s;
    QVERIFY(s.root);
    QObject *bar = find(s.root, "bar");
    QVERIFY(bar);
    // The idle view stays in the tree and is only hidden, so it is checked by visibility. The
    // active view does not exist while the bar is idle, so it is checked by a failed lookup.
    QVERIFY(find(bar, "idlePlayerView")->isVisible());
    QVERIFY(!find(bar, "activePlayerView"));

    PlayerController *player = s.scope.playerController();
    QVERIFY(player);
    // Qt 6.4 builds its own AppScope for QML while AppScope stays default-constructible, so
    // the bar is handed the scope's player explicitly.
    bar->setProperty("controller", QVariant::fromValue<QObject *>(player));
    // Six seconds of audio, which is what durationText must show as 00:06 once the file is open.
    Track track = test::makeTrack("t0", test::serveWav(s.server, "t0", 6.0));
    // The markup in the title must arrive in the link's text property unchanged.
    track.title = QStringLiteral("Night <b>Drive</b>");
    player->playTracks(QList<Track>{track});

    // Looked up without waiting: the active view has to exist by the time playTracks() returns.
    QObject *active = find(bar, "activePlayerView");
    QVERIFY(active);
    QVERIFY(!find(bar, "idlePlayerView")->isVisible());
    QCOMPARE(find(active, "titleLink")->property("text").toString(), track.title);
    QCOMPARE(find(active, "artistLine")->property("text").toString(), QString("Unknown artist"));
    QCOMPARE(find(active, "artistLine")->property("linked").toBool(), false);
    // Duration not known yet: the slider is off and both times read zero.
    QCOMPARE(player->durationMs(), 0);
    QCOMPARE(find(active, "progressSlider")->property("enabled").toBool(), false);
    QCOMPARE(find(active, "positionText")->property("text").toString(), QString("00:00"));
    QCOMPARE(find(active, "durationText")->property("text").toString(), QString("00:00"));

    QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Playing, kTimeout);
    // Waited for separately, because the Playing status alone does not promise that the duration
    // is known and the slider enabled.
    QTRY_VERIFY_WITH_TIMEOUT(find(active, "progressSlider")->property("enabled").toBool(),
                             kTimeout);
    QCOMPARE(find(active, "durationText")->property("text").toString(), QString("00:06"));
    QVERIFY(find(active, "playingIndicator")->isVisible());
    QCOMPARE(find(active, "likeButton")->property("tip").toString(), QString("Add to liked"));

    // Rows elsewhere read the same status.
    QObject *probe = find<QObject>(s.root, "probe");
    probe->setProperty("controller", QVariant::fromValue<QObject *>(player));
    // With t0 current and playing, firstPlaying is true and paused false; after the toggle the two
    // swap. Both are computed in QML, so this also checks that the status compares correctly with
    // the enum there.
    QVERIFY(probe->property("firstPlaying").toBool());
    QVERIFY(!probe->property("paused").toBool());
    player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(player->status(), PlaybackStatus::Paused, kTimeout);
    QVERIFY(!probe->property("firstPlaying").toBool());
    QVERIFY(probe->property("paused").toBool());
    QVERIFY(!find(active, "playingIndicator")->isVisible());
    // The repeat button follows the loop mode: lit for all, the one-track icon for one.
    QObject *repeat = find<QObject>(active, "repeatButton");
    QCOMPARE(repeat->property("iconName").toString(), QString("repeat"));
    QCOMPARE(repeat->property("iconColor").value<QColor>(), QColor(Qt::white));
    // Three calls go full circle: to all, where the icon stays and only the colour changes, to
    // one, where the icon becomes repeat_one, and back to the plain repeat icon.
    player->cycleLoopMode();
    QCOMPARE(repeat->property("iconName").toString(), QString("repeat"));
    QVERIFY(repeat->property("iconColor").value<QColor>() != QColor(Qt::white));
    player->cycleLoopMode();
    QCOMPARE(repeat->property("iconName").toString(), QString("repeat_one"));
    player->cycleLoopMode();
    QCOMPARE(repeat->property("iconName").toString(), QString("repeat"));

    // Clearing the queue brings the idle view back.
    player->clearQueue();
    // An empty queue has no current entry, which the index reports as -1.
    QCOMPARE(player->currentIndex(), -1);
    QTRY_VERIFY(find(bar, "idlePlayerView")->isVisible());
    // Polled, since the view may be destroyed some time after the queue is emptied.
    QTRY_VERIFY(!find(bar, "activePlayerView"));
    // A broken binding only logs a warning and would not fail the test by itself, so the collected
    // warnings must be empty.
    QVERIFY2(s.qml->warnings().isEmpty(), qPrintable(s.qml->warnings().join('\n')));
}

void TestPlayerBar::formatsLongDurations() {
    Scene s;
    QVERIFY(s.root);
    QObject *view = find(s.root, "fixedView");
    view->setProperty("track", QVariant::fromValue(test::makeTrack("t9", QString())));
    // The player's times keep counting minutes past the hour: 3725 s is 62 × 60 + 5, so 62:05.
    // DurationLabel splits the hour off: 3600 + 2 × 60 + 5 gives 1:02:05.
    QCOMPARE(find(view, "durationText")->property("text").toString(), QString("62:05"));
    QCOMPARE(find(view, "positionText")->property("text").toString(), QString("00:00"));
    QCOMPARE(find(s.root, "durationLabel")->property("text").toString(), QString("1:02:05"));
    QVERIFY(find(view, "progressSlider")->property("enabled").toBool());

    // A position past the end fills the whole bar.
    view->setProperty("positionMs", 4'000'000);
    QQuickItem *fill = find(view, "progressFill");
    QCOMPARE(fill->width(), fill->parentItem()->width());
    // The comparison above would also pass with both widths at zero.
    QVERIFY(fill->width() > 0);

    // An error shows in the bar.
    view->setProperty("errorText", QStringLiteral("Cannot play this track: loading failed"));
    QVERIFY(find(view, "errorText")->isVisible());
    QVERIFY2(s.qml->warnings().isEmpty(), qPrintable(s.qml->warnings().join('\n')));
}

void TestPlayerBar::queueDialog() {
    Scene s;
    QVERIFY(s.root);
    QObject *bar = find(s.root, "bar");
    QObject *dialog = find<QObject>(bar, "queueDialog");
    QVERIFY(dialog);
    // Opened before the scope's player is handed to the bar, so the dialog has to follow the
    // change of controller while it is on screen.
    QMetaObject::invokeMethod(dialog, "open");
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY(find(dialog, "emptyQueue")->isVisible());
    QCOMPARE(find(dialog, "queueClearButton")->property("enabled").toBool(), false);

    PlayerController *player = s.scope.playerController();
    bar->setProperty("controller", QVariant::fromValue<QObject *>(player));
    QList<Track> tracks;
    for (int i = 0; i < 3; ++i)
        tracks.append(test::makeTrack(QString("t%1").arg(i),
                                      test::serveWav(s.server, QString("t%1").arg(i), 4.0)));
    // Starts at index 1, so t1 is the current entry and has one neighbour on each side.
    player->playTracks(tracks, 1);
    QCOMPARE(find(dialog, "queueClearButton")->property("enabled").toBool(), true);
    QVERIFY(!find(dialog, "emptyQueue")->isVisible());

    // The current entry is recognised by its bold title. Collecting all bold titles, not just
    // looking for one, also catches a second row left marked.
    auto boldTitles = [&] {
        QStringList bold;
        for (QQuickItem *t : titlesIn(dialog))
            if (t->property("font").value<QFont>().weight() == QFont::Bold)
                bold.append(t->property("text").toString());
        return bold;
    };
    QTRY_COMPARE(titlesIn(dialog).size(), 3);
    QCOMPARE(boldTitles(), QStringList{"Track t1"});

    // Removing the current entry moves the marking to the one that takes its place.
    player->removeFromQueue(1);
    // The queue is now t0, t2 and the current index is still 1, which makes t2 the marked row.
    QTRY_COMPARE(titlesIn(dialog).size(), 2);
    QCOMPARE(boldTitles(), QStringList{"Track t2"});

    // Emits the button's clicked signal directly, so no pointer position is involved.
    QMetaObject::invokeMethod(find<QObject>(dialog, "queueClearButton"), "clicked");
    QTRY_VERIFY(find(dialog, "emptyQueue")->isVisible());
    QCOMPARE(find(dialog, "queueClearButton")->property("enabled").toBool(), false);
    QCOMPARE(player->status(), PlaybackStatus::Idle);
    QVERIFY2(s.qml->warnings().isEmpty(), qPrintable(s.qml->warnings().join('\n')));
}

void TestPlayerBar::removingFromALongQueueKeepsTheScrollPosition() {
    Scene s;
    QVERIFY(s.root);
    QObject *bar = find(s.root, "bar");
    PlayerController *player = s.scope.playerController();
    bar->setProperty("controller", QVariant::fromValue<QObject *>(player));
    // All sixty entries share one served file; only their ids and titles need to differ.
    const QString url = test::serveWav(s.server, "long", 6.0);
    QList<Track> tracks;
    for (int i = 0; i < 60; ++i)
        tracks.append(test::makeTrack(QString("q%1").arg(i), url));
    player->playTracks(tracks, 0);

    QObject *dialog = find<QObject>(bar, "queueDialog");
    QMetaObject::invokeMethod(dialog, "open");
    QTRY_VERIFY(dialog->property("opened").toBool());
    QQuickItem *list = find(dialog, "queueList");
    // With content over four view heights, the middle is more than two heights from either end.
    // The list then has no reason to clamp the position, before or after a row goes.
    QTRY_VERIFY(list->property("contentHeight").toReal() > list->height() * 4);
    list->setProperty("contentY", list->property("contentHeight").toReal() / 2);
    QVERIFY(QQuickTest::qWaitForPolish(list)); // the rows at the new place are laid out
    // Read back rather than computed, so the later comparison is with the position the list really
    // took.
    const qreal scrolled = list->property("contentY").toReal();
    QVERIFY(scrolled > list->height());

    // Maps model index to row item for the rows overlapping the view, partly shown ones included.
    // It measures against the saved position, not the current one, so both calls look at the same
    // stretch of content. The QPointer turns null if a row is destroyed in between.
    auto rows = [&] {
        const QList<QQuickItem *> items =
            test::itemsNamed(list, QStringLiteral("queueItem"), false);
        QHash<int, QPointer<QQuickItem>> byIndex;
        for (QQuickItem *item : items)
            if (item->isVisible() && item->y() + item->height() > scrolled &&
                item->y() < scrolled + list->height())
                byIndex.insert(item->property("index").toInt(), item);
        return byIndex;
    };
    const QHash<int, QPointer<QQuickItem>> before = rows();
    QVERIFY(before.size() >= 5);
    QList<int> shown = before.keys();
    std::sort(shown.begin(), shown.end());
    const int top = shown.constFirst();
    // The third row shown: two rows above it must stay put, and with at least five in view the row
    // that moves up into its place is already there.
    const int victim = shown.at(2);
    QCOMPARE(before.value(victim)->property("title").toString(), QString("Track q%1").arg(victim));

    QAbstractItemModel *model = player->queueModel();
    // The spies are attached before the click so that they see every signal the removal causes.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QQuickItem *button = find(before.value(victim), "queueItemRemove");
    QVERIFY(button);
    QMetaObject::invokeMethod(button, "clicked");
    QCOMPARE(player->queueLength(), 59);
    // If the victim is 30, position 30 now holds q31.
    QCOMPARE(player->state().queue.at(victim).id, QString("q%1").arg(victim + 1));
    QVERIFY(QQuickTest::qWaitForPolish(list));

    // One row went; the view stays where it was, with the rows above it untouched and the
    // next entry in the removed one's place.
    QCOMPARE(resets.size(), 0);
    // The model has to report one removed row and no reset, as a reset makes a view rebuild its
    // rows and lose its place.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(list->property("contentY").toReal(), scrolled);
    const QHash<int, QPointer<QQuickItem>> after = rows();
    QCOMPARE(after.value(top), before.value(top));
    QCOMPARE(after.value(top)->property("title").toString(), QString("Track q%1").arg(top));
    // Items are compared by identity: the row that showed the next entry must be the same object,
    // moved up, with its index property lowered by one to match.
    QCOMPARE(after.value(victim), before.value(victim + 1));
    QCOMPARE(after.value(victim)->property("title").toString(),
             QString("Track q%1").arg(victim + 1));
    QCOMPARE(after.value(victim)->property("index").toInt(), victim);
    QVERIFY2(s.qml->warnings().isEmpty(), qPrintable(s.qml->warnings().join('\n')));
}

QTEST_MAIN(TestPlayerBar)
#include "tst_player_bar.moc"
