// The studio's round images are cut round: grabbed from a real window, a corner of the square
// an avatar or a round image box occupies shows the colour behind it, not the image, while the
// centre and the middle of each edge show the image.
#include "fixtures/qml_harness.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace orvane;

namespace {

// Loads studio images into real windows, fills them with a plain red picture, grabs the window and
// judges the result by single pixels. The picture is written to a shared temporary directory and
// set on the window only after it is exposed, so each check waits for the picture before it trusts
// a grab. One test samples the edges and corners of round items, the other scans the area below a
// clipping list.
const QColor kBehind("#123456");

// Each channel may differ by up to 23, which leaves room for smoothing and colour rounding. A red
// of 232 still counts as 255, while 231 does not. kBehind is 18, 52, 86, so it can never be taken
// for red.
bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
           qAbs(a.blue() - b.blue()) < 24;
}

} // namespace

class TestStudioImages : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void roundImagesShowTheColourBehindInTheirCorners_data() {
        QTest::addColumn<QByteArray>("item");
        // The snippets name root.picture, so they work only inside a window whose id is root and
        // which has a picture property. Their surfaceColor repeats the window's colour, the same
        // value as kBehind.
        QTest::newRow("card avatar") << QByteArray(
            "StudioAvatar { size: 88; surfaceColor: \"#123456\"; source: root.picture }");
        QTest::newRow("member avatar") << QByteArray(
            "StudioAvatar { size: 40; surfaceColor: \"#123456\"; source: root.picture }");
        QTest::newRow("round image box")
            << QByteArray("ImageBox { width: 120; height: 120; round: true; surfaceColor: "
                          "\"#123456\"; source: root.picture }");
    }
    void roundImagesShowTheColourBehindInTheirCorners() {
        QFETCH(QByteArray, item);
        QImage red(64, 64, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString picture = dir.filePath("red.png");
        QVERIFY(red.save(picture));

        test::QmlHarness qml;
        // The replace acts on every opening brace in the snippet. Each row has exactly one, so the
        // object name and the position 40, 40 go in once.
        QObject *root = qml.loadText(R"(
import QtQuick
import Orvane
Window {
    id: root
    property url picture
    width: 200
    height: 200
    visible: true
    color: "#123456"
    )" + item.replace("{", "{ objectName: \"round\"; x: 40; y: 40;") +
                                     R"(
}
)");
        QVERIFY2(root, qPrintable(qml.warnings().join('\n')));
        auto *window = qobject_cast<QQuickWindow *>(root);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        root->setProperty("picture", QUrl::fromLocalFile(picture));
        auto *round = root->findChild<QQuickItem *>("round");
        QVERIFY(round);
        // For the avatar of size 40 the centre is 60, 60 and the radius 20. The corner sample 41,
        // 41 lies about 27 away, outside the circle; the edge sample 60, 42 lies 18 away, inside
        // it.
        const int x = 40, y = 40, w = int(round->width()), h = int(round->height());

        QImage shot;
        // The comma expression takes a new grab on every retry, so the loops below look at the
        // same frame that first showed red in the centre.
        QTRY_VERIFY(
            (shot = window->grabWindow(), near(shot.pixelColor(x + w / 2, y + h / 2), Qt::red)));
        // The middle of each edge is the image...
        for (const QPoint p : {QPoint(x + w / 2, y + 2), QPoint(x + 2, y + h / 2),
                               QPoint(x + w - 3, y + h / 2), QPoint(x + w / 2, y + h - 3)})
            QVERIFY2(near(shot.pixelColor(p), Qt::red), qPrintable(shot.pixelColor(p).name()));
        // ...its corners are what lies behind.
        for (const QPoint p : {QPoint(x + 1, y + 1), QPoint(x + w - 2, y + 1),
                               QPoint(x + 1, y + h - 2), QPoint(x + w - 2, y + h - 2)})
            QVERIFY2(near(shot.pixelColor(p), kBehind), qPrintable(shot.pixelColor(p).name()));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    // In a clipping list (a scrolled page), nothing of an avatar shows beyond the list's edge,
    // whether it is cut in half or lies wholly outside.
    void avatarsOutOfAClippedListShowNothingBeyondIt() {
        QImage red(64, 64, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString picture = dir.filePath("red.png");
        QVERIFY(red.save(picture));
        test::QmlHarness qml;
        QObject *root =
            qml.loadText("import QtQuick\n"
                         "import Orvane\n"
                         "Window {\n"
                         "    id: root\n"
                         "    property url picture\n"
                         "    width: 200; height: 200; visible: true; color: \"#123456\"\n"
                         "    Rectangle {\n"
                         "        width: 200; height: 100; clip: true; color: \"#33aa33\"\n"
                         "        StudioAvatar { objectName: \"half\"; x: 10; y: 56; size: 80;"
                         " surfaceColor: \"#33aa33\"; source: root.picture }\n"
                         "        StudioAvatar { objectName: \"outside\"; x: 110; y: 110; size: 80;"
                         " surfaceColor: \"#33aa33\"; source: root.picture }\n"
                         "    }\n"
                         "}\n");
        QVERIFY2(root, qPrintable(qml.warnings().join('\n')));
        auto *window = qobject_cast<QQuickWindow *>(root);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        root->setProperty("picture", QUrl::fromLocalFile(picture));
        QTRY_VERIFY(root->findChild<QQuickItem *>("half")
                        ->findChild<QQuickItem *>("avatarImage")
                        ->property("loaded")
                        .toBool());
        // The avatar outside the list must have its picture too. Otherwise the scan below could
        // pass merely because there was nothing to draw yet.
        QTRY_VERIFY(root->findChild<QQuickItem *>("outside")
                        ->findChild<QQuickItem *>("avatarImage")
                        ->property("loaded")
                        .toBool());
        QVERIFY(QQuickTest::qWaitForPolish(window)); // laid out with the pictures
        const QImage shot = window->grabWindow();
        // The half-cut avatar spans y 56 to 136 and the list ends at 100. This point is inside
        // both, which proves that the picture is drawn at all.
        QVERIFY(near(shot.pixelColor(50, 90), Qt::red));
        // The scan starts on the first row below the list and takes every third pixel both ways,
        // 34 rows of 67 samples. It crosses the lower part of the cut avatar and the whole square
        // of the other, at 110 to 190.
        for (int y = 100; y < 200; y += 3) {
            for (int x = 0; x < 200; x += 3)
                QVERIFY2(near(shot.pixelColor(x, y), kBehind),
                         qPrintable(
                             QString("%1,%2: %3").arg(x).arg(y).arg(shot.pixelColor(x, y).name())));
        }
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }
};

QTEST_MAIN(TestStudioImages)
#include "tst_studio_images.moc"
