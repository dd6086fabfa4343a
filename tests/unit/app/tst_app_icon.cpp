// The executable's icon is made from the logo at build time, at every size Windows picks from.
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built orvane-appicon tool as a separate process, once on the shipped logo and once on a
// path that does not exist, and judges it by its exit code and the file it leaves. The tests share
// no state: each writes into a temporary directory of its own. The tool has to be built first,
// since its path is compiled in from ORVANE_BINARY_DIR.
class TestAppIcon : public QObject {
    Q_OBJECT

private slots:
    void iconHoldsEverySizeOfTheLogo() {
        QTemporaryDir dir;
        const QString ico = dir.filePath("orvane.ico");
        QProcess tool;
        tool.start(QStringLiteral(ORVANE_BINARY_DIR "/tools/appicon/orvane-appicon"),
                   {QStringLiteral(ORVANE_SOURCE_DIR "/assets/logo/orvane_logo_white.svg"), ico});
        // False both when the tool could not be started and when it runs past 30 seconds, so the
        // exit code is read only once the process has ended.
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);

        QImageReader reader(ico, "ico");
        QCOMPARE(reader.imageCount(), 7);
        QList<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            sizes << image.width();
            if (image.width() == 256) {
                // Rounded corners stay clear; the accent fills the square; the logo is white.
                QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
                QCOMPARE(image.pixelColor(128, 12), QColor(0x1d, 0xb9, 0x54));
                QCOMPARE(image.pixelColor(128, 150), QColor(Qt::white));
            }
        }
        // The list comparison is ordered, so the images must also be stored smallest first.
        QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64, 128, 256}));
    }

    void unreadableLogoFails() {
        QTemporaryDir dir;
        QProcess tool;
        tool.start(QStringLiteral(ORVANE_BINARY_DIR "/tools/appicon/orvane-appicon"),
                   {dir.filePath("missing.svg"), dir.filePath("out.ico")});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 1);
        // A failed run must not leave an empty or partial icon behind.
        QVERIFY(!QFile::exists(dir.filePath("out.ico")));
    }
};

// QProcess needs an application object, but decoding images needs no window system.
QTEST_GUILESS_MAIN(TestAppIcon)
#include "tst_app_icon.moc"
