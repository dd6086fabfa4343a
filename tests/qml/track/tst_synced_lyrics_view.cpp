// The track page's lyrics tab with timed lines, offscreen, following the application's real
// player (libmpv, null output) playing a served WAV: the current line is marked and kept in
// view, a click on a line seeks there, and another track playing marks nothing.
#include "../../integration/audio/audio_fixture.h"

#include "app/app_scope.h"
#include "fixtures/qml_harness.h"
#include "services/audio/player_controller.h"
#include "services/auth/memory_token_store.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace orvane;

namespace {

constexpr int kTimeout = 30000;
constexpr qint64 kLineMs = 400;
constexpr int kLines = 30;

const QByteArray kScene = R"(
import QtQuick
import Orvane

Window {
    width: 700
    height: 260
    visible: true
    color: "black"

    TrackTabs {
        objectName: "tabs"
        anchors.fill: parent
    }
}
)";

} // namespace

class TestSyncedLyricsView : public QObject {
    Q_OBJECT

private slots:
    void followsThePlayer();
};

void TestSyncedLyricsView::followsThePlayer() {
    test::TestHttpServer server;
    AppScope scope;
    scope.setSessionOptions(
        {.tokenStore = std::make_shared<MemoryTokenStore>(), .apiBaseUrl = server.baseUrl()});
    test::QmlHarness qml;
    auto *window = qobject_cast<QQuickWindow *>(qml.loadText(kScene));
    QVERIFY(window);
    QObject *tabs = window->findChild<QObject *>("tabs");
    QVERIFY(tabs);
    PlayerController *player = scope.playerController();
    QVERIFY(player);
    tabs->setProperty("player", QVariant::fromValue<QObject *>(player));

    // Thirty lines, 0.4 s apart, given last first.
    TrackDetail detail;
    static_cast<Track &>(detail) = test::makeTrack("t0", test::serveWav(server, "t0", 14.0));
    for (int i = kLines - 1; i >= 0; --i)
        detail.lyricLines.append({i * kLineMs, QStringLiteral("Line %1").arg(i)});
    tabs->setProperty("track", QVariant::fromValue(detail));

    auto *view = window->findChild<QQuickItem *>("LyricsView");
    QTRY_VERIFY(view = window->findChild<QQuickItem *>("LyricsView"));
    QObject *synced = qvariant_cast<QObject *>(view->property("synced"));
    QVERIFY(synced);
    auto lines = [&] {
        return test::itemsNamed(view, QStringLiteral("lyricLine"), false);
    };
    auto bold = [&] {
        QList<int> out;
        const QList<QQuickItem *> all = lines();
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i)->property("font").value<QFont>().bold())
                out.append(i);
        return out;
    };
    auto current = [&] {
        return synced->property("currentLine").toInt();
    };
    QTRY_COMPARE(lines().size(), kLines);
    QCOMPARE(lines().constFirst()->property("text").toString(), QString("Line 0"));
    QCOMPARE(lines().constLast()->property("text").toString(), QString("Line 29"));
    // Not playing: the lines read as before, none marked.
    QCOMPARE(synced->property("following").toBool(), false);
    QCOMPARE(current(), -1);
    QVERIFY(bold().isEmpty());

    player->playTracks(QList<Track>{detail});
    QTRY_VERIFY_WITH_TIMEOUT(synced->property("following").toBool(), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(current() >= 2, kTimeout);
    QCOMPARE(bold(), QList<int>{current()});

    // A click on a line further down seeks to its time.
    const int target = current() + 2;
    QQuickItem *line = lines().at(target);
    // The view may still be scrolling to the current line.
    QTRY_VERIFY2(
        [&] {
            const double y = line->mapToItem(view, QPointF(10, line->height() / 2)).y();
            return y > 0 && y < view->height();
        }(),
        "the line below is in view");
    QTest::mouseClick(window, Qt::LeftButton, {},
                      line->mapToScene(QPointF(10, line->height() / 2)).toPoint());
    QTRY_VERIFY_WITH_TIMEOUT(player->positionMs() >= target * kLineMs - 50, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(current() >= target, kTimeout);
    QVERIFY(current() <= target + 3);

    // Far down the text, the current line is scrolled into view.
    QMetaObject::invokeMethod(synced, "seekToLine", Q_ARG(int, 26));
    QTRY_VERIFY_WITH_TIMEOUT(current() >= 26, kTimeout);
    QTRY_VERIFY(view->property("contentY").toDouble() > 0);
    QTRY_VERIFY([&] {
        QQuickItem *marked = lines().value(current());
        if (!marked)
            return false;
        const double y = marked->mapToItem(view, QPointF(0, 0)).y();
        return y >= 0 && y + marked->height() <= view->height();
    }());
    QCOMPARE(bold(), QList<int>{current()});

    // Another track playing: nothing marked, and a click seeks nothing.
    player->playTracks(
        QList<Track>{test::makeTrack("other", test::serveWav(server, "other", 10.0))});
    QTRY_VERIFY_WITH_TIMEOUT(!synced->property("following").toBool(), kTimeout);
    QCOMPARE(current(), -1);
    QTRY_VERIFY(bold().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(player->statusName(), QString("playing"), kTimeout);
    // A seek would have moved the player's position at once.
    const qint64 before = player->positionMs();
    QMetaObject::invokeMethod(synced, "seekToLine", Q_ARG(int, 20));
    QVERIFY(player->positionMs() < 20 * kLineMs - 2000);
    QVERIFY(player->positionMs() < before + 1000);
    QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
}

QTEST_MAIN(TestSyncedLyricsView)
#include "tst_synced_lyrics_view.moc"
