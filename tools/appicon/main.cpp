// Builds the executable's icon from the logo: the white logo on the accent-green rounded square,
// at the sizes Windows picks from (16 to 256 px), each stored as PNG in one .ico file.
// Usage: orvane-appicon <logo.svg> <out.ico>
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr QRgb kAccent = 0xff1db954;

QImage render(QSvgRenderer &logo, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath square;
    const qreal radius = size * 0.22;
    square.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    p.fillPath(square, QColor::fromRgba(kAccent));
    const qreal margin = size * 0.12;
    logo.render(&p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    p.end();
    return image;
}

void put16(QByteArray &out, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void put32(QByteArray &out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

} // namespace

int main(int argc, char *argv[]) {
    // Offscreen: the tool runs in builds without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: orvane-appicon <logo.svg> <out.ico>\n");
        return 2;
    }
    QSvgRenderer logo(args.at(1));
    if (!logo.isValid()) {
        std::fprintf(stderr, "orvane-appicon: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QList<QByteArray> pngs;
    for (int size : kSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        render(logo, size).save(&buffer, "PNG");
        pngs.append(png);
    }
    // ICONDIR, one ICONDIRENTRY per size, then the images (PNG entries are valid since Vista).
    QByteArray ico;
    put16(ico, 0);
    put16(ico, 1); // icon
    put16(ico, quint16(pngs.size()));
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        const int size = kSizes[i];
        ico.append(char(size >= 256 ? 0 : size)); // 0 means 256
        ico.append(char(size >= 256 ? 0 : size));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        put16(ico, 1);  // planes
        put16(ico, 32); // bits per pixel
        put32(ico, quint32(pngs[i].size()));
        put32(ico, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        ico += png;
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size() || !out.commit()) {
        std::fprintf(stderr, "orvane-appicon: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
