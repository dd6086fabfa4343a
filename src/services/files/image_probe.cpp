#include "services/files/image_probe.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace orvane {

std::optional<QSize> imagePixelSize(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return std::nullopt;
    QByteArray copy = bytes; // QBuffer wants a non-const array; shares the data
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QImage frame = reader.read();
    if (frame.isNull())
        return std::nullopt;
    return frame.size();
}

} // namespace orvane
