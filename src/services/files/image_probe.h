#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace orvane {

// The pixel size of the image in a file, from its header alone where the format keeps it there
// (PNG, JPEG, WebP, GIF, BMP and most others): a large or hostile image is never decoded to be
// measured. A format without a size in its header has its first frame decoded and released at
// once. Nothing when the file is not an image the platform can read.
std::optional<QSize> imagePixelSize(const QString &path);

} // namespace orvane
