/*
 * Measures an image by asking for the size in its header and decodes a frame only when that gives
 * none.
 */
#include "services/files/image_probe.h"

#include <QImage>
#include <QImageReader>

namespace orvane {

std::optional<QSize> imagePixelSize(const QString &path) {
    QImageReader reader(path);
    // Keeps a decoded frame in its stored orientation, so no rotation swaps width and height.
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return std::nullopt;
    const QSize header = reader.size();
    if (header.isValid() && !header.isEmpty())
        return header;
    const QImage frame = reader.read();
    if (frame.isNull())
        return std::nullopt;
    return frame.size();
}

} // namespace orvane
