#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

namespace orvane {

// The platform image decoder: decodes the first frame and answers its pixel size; nothing when
// the bytes are not an image it can read. The decoded frame is released at once.
std::optional<QSize> imagePixelSize(const QByteArray &bytes);

} // namespace orvane
