#pragma once

#include "presentation/ai_studio/ai_studio_controllers.h"
#include "services/files/file_picker.h"

#include <QSize>
#include <QUrl>
#include <optional>

namespace orvane {

// A picked image, measured from its header; its bytes stay in the file until the upload.
struct PickedImage {
    PickedFile file;
    QSize size;
};

namespace studio {

// The largest files the service takes; larger ones are refused before anything is read.
constexpr qint64 kImageUploadCap = 10LL * 1024 * 1024;
constexpr qint64 kAudioUploadCap = 100LL * 1024 * 1024;

// One JPG/PNG file, not read; nothing on cancel or an empty file.
QCoro::Task<std::optional<PickedFile>> pickImageFile(std::shared_ptr<FilePicker> picker);
// Measures a picked image from its file; nothing when it is not an image.
std::optional<PickedImage> measure(const PickedFile &file);
// WAV files, one or several, in the picker's order, not read.
QCoro::Task<QList<PickedFile>> pickWavs(std::shared_ptr<FilePicker> picker, bool multiple);
// The refusal of a file larger than `cap`, told by its size on disk before anything is read:
// `lead` and "at most 10 MB (got 12.3 MB)". Empty when the file fits.
QString tooLarge(const QString &lead, const PickedFile &file, qint64 cap);

inline StudioFile toStudioFile(const PickedFile &file) {
    return StudioFile{file.path, file.name};
}
inline QUrl previewUrl(const std::optional<PickedImage> &image) {
    return image && !image->file.path.isEmpty() ? QUrl::fromLocalFile(image->file.path) : QUrl();
}

} // namespace studio
} // namespace orvane
