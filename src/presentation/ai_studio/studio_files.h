#pragma once

#include "presentation/ai_studio/ai_studio_controllers.h"
#include "services/files/file_picker.h"

#include <QSize>
#include <QUrl>
#include <optional>

namespace orvane {

// A picked image, read whole and measured.
struct PickedImage {
    PickedFile file;
    QSize size;
};

namespace studio {

// The scope's file picker (none without a scope).
std::shared_ptr<FilePicker> filePicker();
// One JPG/PNG file, read whole; nothing on cancel or an empty file.
QCoro::Task<std::optional<PickedFile>> pickImageFile(std::shared_ptr<FilePicker> picker);
// Measures picked bytes; nothing when they do not decode.
std::optional<PickedImage> measure(const PickedFile &file);
// WAV files, one or several, read whole in the picker's order.
QCoro::Task<QList<PickedFile>> pickWavs(std::shared_ptr<FilePicker> picker, bool multiple);

inline StudioFile toStudioFile(const PickedFile &file) {
    return StudioFile{file.bytes, file.name};
}
inline QUrl previewUrl(const std::optional<PickedImage> &image) {
    return image && !image->file.path.isEmpty() ? QUrl::fromLocalFile(image->file.path) : QUrl();
}

} // namespace studio
} // namespace orvane
