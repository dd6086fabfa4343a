// The image probe and the picker's description of a file: sizes come from the header alone
// (files whose header is all there is, or whose header names more pixels than may ever be
// decoded, still measure), anything that is not an image measures as nothing, and picking a
// file describes it by its size on disk without reading it.
#include "fixtures/scripted_file_picker.h"
#include "services/files/file_picker.h"
#include "services/files/image_probe.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace orvane;

namespace {

QByteArray encoded(int width, int height, const char *format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

quint32 crc32(const QByteArray &bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG's signature and header chunk naming width x height, then an image data chunk of
// garbage: a header to read, nothing to decode.
QByteArray pngHeaderOnly(quint32 width, quint32 height) {
    QByteArray png = encoded(8, 8, "PNG").left(33); // signature (8) and IHDR (4+4+13+4)
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    QByteArray data(4, '\0');
    qToBigEndian(quint32(64), data.data());
    return png + data + "IDAT" + QByteArray(64, 'g') + QByteArray(4, 'c');
}

// A whole JPEG whose frame header names width x height instead of its real size.
QByteArray jpegNaming(quint16 width, quint16 height) {
    QByteArray jpeg = encoded(16, 16, "JPG");
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return {};
    qToBigEndian(height, jpeg.data() + sof + 5);
    qToBigEndian(width, jpeg.data() + sof + 7);
    return jpeg;
}

} // namespace

class TestImageProbe : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void sizes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size"); // invalid: no size
        QTest::newRow("PNG") << encoded(1600, 420, "PNG") << QSize(1600, 420);
        QTest::newRow("JPEG") << encoded(1500, 1499, "JPG") << QSize(1500, 1499);
        QTest::newRow("BMP") << encoded(31, 17, "BMP") << QSize(31, 17);
        QTest::newRow("PNG header without pixels") << pngHeaderOnly(640, 480) << QSize(640, 480);
        // Past what may ever be decoded (the reader refuses such an allocation): only a probe
        // that reads the header alone can measure these.
        QTest::newRow("PNG naming 30000 x 30000")
            << pngHeaderOnly(30000, 30000) << QSize(30000, 30000);
        QTest::newRow("JPEG naming 30000 x 20000")
            << jpegNaming(30000, 20000) << QSize(30000, 20000);
        QTest::newRow("not an image")
            << QByteArray("RIFF....WAVEfmt not a picture at all") << QSize();
        QTest::newRow("PNG signature, then garbage")
            << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'g') << QSize();
        QTest::newRow("JPEG cut inside its header") << encoded(64, 64, "JPG").left(20) << QSize();
        QTest::newRow("empty") << QByteArray() << QSize();
    }
    void sizes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        const QString path = test::writeFile(dir.path(), QTest::currentDataTag(), bytes);
        const std::optional<QSize> measured = imagePixelSize(path);
        QCOMPARE(measured.has_value(), size.isValid());
        if (measured)
            QCOMPARE(*measured, size);
    }

    void aMissingFileHasNoSize() {
        QVERIFY(!imagePixelSize(dir.filePath("nothing-here.png")).has_value());
        QVERIFY(!imagePixelSize(dir.path()).has_value()); // a folder
    }

    // The picker describes a file by its size on disk: a sparse file of 3 GiB costs nothing,
    // because nothing is read. What cannot be opened is left out.
    void pickedFilesAreDescribedNotRead() {
        const qint64 large = qint64(3) << 30;
        const QString big = test::sparseFile(dir.path(), "big.wav", large, "RIFF");
        const std::optional<PickedFile> file = pickedFileAt(big);
        QVERIFY(file.has_value());
        QCOMPARE(file->name, QString("big.wav"));
        QCOMPARE(file->path, big);
        QCOMPARE(file->size, large);
        QVERIFY(!pickedFileAt(dir.filePath("missing.wav")).has_value());
        QVERIFY(!pickedFileAt(dir.path()).has_value());
    }
};

QTEST_MAIN(TestImageProbe)
#include "tst_image_probe.moc"
