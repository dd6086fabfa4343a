// The playback shortcuts: seek targets, volume steps, the mute cycle, and the guards (text
// fields, key repeats, unknown keys). The player is a small recorder with the player
// controller's members.
#include "fixtures/recording_player.h"
#include "presentation/shell/shell_shortcuts.h"

#include <QQuickItem>
#include <QTest>

using namespace orvane;

using orvane::test::RecordingPlayer;

// Checks how keys turn into player calls. Each key goes through handleKeyPress, whose result says
// whether the key was used, and the RecordingPlayer then shows what reached it: seeks, a new
// volume or the name of a call. The seek arithmetic is also checked on its own. The player is
// declared before the shortcuts that are given it, so it is destroyed after them.
class TestShellShortcuts : public QObject {
    Q_OBJECT

private slots:
    void seekTarget_data() {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("target");
        // 4000 - 10000 is -6000, which is held at 0. The LL suffix gives the values the exact type
        // of the qint64 columns.
        QTest::newRow("J at 4 s goes to 0") << 4000LL << -10000LL << 180000LL << 0LL;
        // 175000 + 10000 passes the end by 5000, so the target is the duration itself.
        QTest::newRow("L 5 s before the end goes to the end")
            << 175000LL << 10000LL << 180000LL << 180000LL;
        // With no known end there is nothing to hold the target at, and the sum goes through. A
        // duration of 0 must not be taken for an end at 0.
        QTest::newRow("L with unknown duration") << 175000LL << 10000LL << 0LL << 185000LL;
        QTest::newRow("L with duration -1 (unknown)") << 5000LL << 10000LL << -1LL << 15000LL;
        QTest::newRow("right arrow mid-track") << 60000LL << 5000LL << 180000LL << 65000LL;
        QTest::newRow("left arrow at 3 s") << 3000LL << -5000LL << 180000LL << 0LL;
    }
    void seekTarget() {
        QFETCH(qint64, position);
        QFETCH(qint64, offset);
        QFETCH(qint64, duration);
        QFETCH(qint64, target);
        QCOMPARE(ShellShortcuts::seekTarget(position, offset, duration), target);
    }

    void keysSeekThePlayer_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("target");
        QTest::newRow("J at 4 s") << int(Qt::Key_J) << 4000LL << 200000LL << 0LL;
        QTest::newRow("L 5 s before the end") << int(Qt::Key_L) << 195000LL << 200000LL << 200000LL;
        // Same position as the row above, but without a known duration the full 10 seconds are
        // added.
        QTest::newRow("L unknown duration") << int(Qt::Key_L) << 195000LL << 0LL << 205000LL;
        QTest::newRow("Left") << int(Qt::Key_Left) << 20000LL << 200000LL << 15000LL;
        QTest::newRow("Right") << int(Qt::Key_Right) << 20000LL << 200000LL << 25000LL;
    }
    void keysSeekThePlayer() {
        QFETCH(int, key);
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(qint64, target);
        RecordingPlayer player;
        player.position = position;
        player.duration = duration;
        ShellShortcuts shortcuts;
        shortcuts.setPlayer(&player);
        // True means the key was used up, so the caller need not pass it on.
        QVERIFY(shortcuts.handleKeyPress(key, false, nullptr));
        // Comparing the whole list also shows that one press seeks exactly once.
        QCOMPARE(player.seeks, QList<qint64>{target});
    }

    void muteCyclesToAFixedLevel() {
        RecordingPlayer player;
        player.volume = 0.4;
        ShellShortcuts shortcuts;
        shortcuts.setPlayer(&player);
        QVERIFY(shortcuts.handleKeyPress(Qt::Key_M, false, nullptr));
        QCOMPARE(player.volume, 0.0);
        QVERIFY(shortcuts.handleKeyPress(Qt::Key_M, false, nullptr));
        // Nothing remembers the old level: from 0 the key sets 0.7, so a player that was at 0.4
        // comes back louder.
        QCOMPARE(player.volume, 0.7); // not the 0.4 it had
    }

    void volumeStepsStayInRange_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::newRow("up") << int(Qt::Key_Up) << 0.5 << 0.55;
        // One step is 0.05; 0.98 + 0.05 would be 1.03 and is held at 1.0, as 0.02 - 0.05 is held
        // at 0.0 below.
        QTest::newRow("up at the top") << int(Qt::Key_Up) << 0.98 << 1.0;
        QTest::newRow("down") << int(Qt::Key_Down) << 0.5 << 0.45;
        QTest::newRow("down at the bottom") << int(Qt::Key_Down) << 0.02 << 0.0;
    }
    void volumeStepsStayInRange() {
        QFETCH(int, key);
        QFETCH(double, before);
        QFETCH(double, after);
        RecordingPlayer player;
        player.volume = before;
        ShellShortcuts shortcuts;
        shortcuts.setPlayer(&player);
        QVERIFY(shortcuts.handleKeyPress(key, false, nullptr));
        // Steps of 0.05 have no exact binary form, so the level is compared within a small
        // tolerance. The message shows the level found.
        QVERIFY2(qAbs(player.volume - after) < 1e-9, qPrintable(QString::number(player.volume)));
    }

    void keysReachTheirActions_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("call");
        // Space, K and the media play/pause key share one call, while the separate media play and
        // pause keys each have their own.
        QTest::newRow("Space") << int(Qt::Key_Space) << "togglePlayPause";
        QTest::newRow("K") << int(Qt::Key_K) << "togglePlayPause";
        QTest::newRow("S") << int(Qt::Key_S) << "toggleShuffle";
        QTest::newRow("R") << int(Qt::Key_R) << "cycleLoopMode";
        QTest::newRow("media play/pause") << int(Qt::Key_MediaTogglePlayPause) << "togglePlayPause";
        QTest::newRow("media play") << int(Qt::Key_MediaPlay) << "play";
        QTest::newRow("media pause") << int(Qt::Key_MediaPause) << "pause";
        QTest::newRow("media stop") << int(Qt::Key_MediaStop) << "stop";
        QTest::newRow("media next") << int(Qt::Key_MediaNext) << "skipToNext";
        QTest::newRow("media previous") << int(Qt::Key_MediaPrevious) << "skipToPrevious";
    }
    void keysReachTheirActions() {
        QFETCH(int, key);
        QFETCH(QString, call);
        RecordingPlayer player;
        ShellShortcuts shortcuts;
        shortcuts.setPlayer(&player);
        QVERIFY(shortcuts.handleKeyPress(key, false, nullptr));
        // The list holds the one expected call and nothing else, so a key can't set off a second
        // action.
        QCOMPARE(player.calls, QStringList{call});
    }

    void guards() {
        RecordingPlayer player;
        ShellShortcuts shortcuts;
        shortcuts.setPlayer(&player);
        // Repeats and other keys are left to others.
        QVERIFY(!shortcuts.handleKeyPress(Qt::Key_Space, true, nullptr));
        // A key without an action returns false, which leaves it to whoever handles keys next.
        QVERIFY(!shortcuts.handleKeyPress(Qt::Key_A, false, nullptr));
        // Returning false isn't enough: neither press may have touched the player, or holding
        // Space down would toggle playback over and over.
        QVERIFY(player.calls.isEmpty());
    }
};

QTEST_MAIN(TestShellShortcuts)
#include "tst_shell_shortcuts.moc"
