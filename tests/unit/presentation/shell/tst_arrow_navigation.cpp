// Where an arrow key moves the focus among a group's controls: lists, grids, a tab bar.
#include "presentation/shell/arrow_navigation.h"

#include <QTest>

using namespace orvane;

namespace {

// A grid of equal cells, row by row, `columns` wide, `count` cells (the last row may be short).
QList<QRectF> grid(int columns, int count, qreal w = 100, qreal h = 60, qreal gap = 10) {
    QList<QRectF> cells;
    for (int i = 0; i < count; ++i)
        cells << QRectF((i % columns) * (w + gap), (i / columns) * (h + gap), w, h);
    return cells;
}

} // namespace

// Checks which cell an arrow key leads to, from the rectangles alone: no controls are built. Each
// row gives the cells, the index of the focused one and a key, and expects the index of the
// target, or -1 when the focus should stay where it is.
class TestArrowNavigation : public QObject {
    Q_OBJECT

private slots:
    void nearest_data() {
        QTest::addColumn<QList<QRectF>>("cells");
        QTest::addColumn<int>("from");
        // Keys are cast to int in the rows because the type of a streamed value must match its
        // column exactly.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");

        const QList<QRectF> list = grid(1, 4);
        QTest::newRow("list: down") << list << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("list: up") << list << 1 << int(Qt::Key_Up) << 0;
        QTest::newRow("list: down at the end stays") << list << 3 << int(Qt::Key_Down) << -1;
        QTest::newRow("list: up at the start stays") << list << 0 << int(Qt::Key_Up) << -1;
        // In a single column nothing lies to the right, so Right and Left follow the order of the
        // list instead.
        QTest::newRow("list: right is the next row") << list << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("list: left is the previous row") << list << 1 << int(Qt::Key_Left) << 0;

        const QList<QRectF> cells = grid(3, 8); // 3 + 3 + 2
        QTest::newRow("grid: right in a row") << cells << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("grid: down keeps the column") << cells << 1 << int(Qt::Key_Down) << 4;
        QTest::newRow("grid: up keeps the column") << cells << 5 << int(Qt::Key_Up) << 2;
        // Cell 2 ends the first row; Right goes on to cell 3, the first of the next row, and Left
        // from 3 comes back.
        QTest::newRow("grid: right past a row's end wraps")
            << cells << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("grid: left past a row's start wraps")
            << cells << 3 << int(Qt::Key_Left) << 2;
        // Cell 5 stands at x 220, but the last row has only cells 6 at x 0 and 7 at x 110, so 7 is
        // the nearer.
        QTest::newRow("grid: down into a short row takes the nearest")
            << cells << 5 << int(Qt::Key_Down) << 7;
        QTest::newRow("grid: right at the very end stays")
            << cells << 7 << int(Qt::Key_Right) << -1;

        // A tab bar of tabs of different widths.
        const QList<QRectF> tabs = {QRectF(0, 0, 60, 40), QRectF(70, 0, 120, 40),
                                    QRectF(200, 0, 40, 40)};
        QTest::newRow("tabs: right") << tabs << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("tabs: left") << tabs << 2 << int(Qt::Key_Left) << 1;
        // Up and Down have no such fallback: in a single row they lead nowhere.
        QTest::newRow("tabs: down has nowhere to go") << tabs << 1 << int(Qt::Key_Down) << -1;

        // A tall cell beside two short ones: the row overlap decides, not the centre alone.
        const QList<QRectF> mixed = {QRectF(0, 0, 100, 130), QRectF(110, 0, 100, 60),
                                     QRectF(110, 70, 100, 60)};
        // The tall cell's centre is at y 65, 35 away from the centres of both short cells, at 30
        // and 100. Both also overlap it fully, and the first one is expected.
        QTest::newRow("mixed: right from the tall cell") << mixed << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("mixed: left from the lower cell") << mixed << 2 << int(Qt::Key_Left) << 0;

        QTest::newRow("not an arrow") << list << 1 << int(Qt::Key_Tab) << -1;
        // The list has four cells, so index 9 names none and the answer is -1, not a read past the
        // end.
        QTest::newRow("from out of range") << list << 9 << int(Qt::Key_Down) << -1;
    }
    void nearest() {
        QFETCH(QList<QRectF>, cells);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QCOMPARE(ArrowNavigation::nearest(cells, from, key), to);
    }
};

QTEST_MAIN(TestArrowNavigation)
#include "tst_arrow_navigation.moc"
