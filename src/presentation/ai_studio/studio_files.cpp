/*
 * Turns the user's file choices into values the studio's forms can use. Both pick functions are
 * coroutines that hand their picker to pickFiles() and await its list. A picked image can then go
 * through measure(), which pairs it with its pixel size.
 */
#include "presentation/ai_studio/studio_files.h"

#include "presentation/ai_studio/studio_rules.h"
#include "services/files/image_probe.h"

namespace orvane::studio {

std::optional<PickedImage> measure(const PickedFile &file) {
    const std::optional<QSize> size = imagePixelSize(file.path);
    if (!size)
        return std::nullopt;
    return PickedImage{file, *size};
}

QCoro::Task<std::optional<PickedFile>> pickImageFile(std::shared_ptr<FilePicker> picker) {
    FilePickRequest request{QStringLiteral("Choose an image"),
                            {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")},
                            false};
    const QList<PickedFile> files = co_await pickFiles(std::move(picker), std::move(request));
    // An empty list and a zero-byte first file both end as nullopt, so the caller can't tell them
    // apart.
    if (files.isEmpty() || files.first().size == 0)
        co_return std::nullopt;
    co_return files.first();
}

QCoro::Task<QList<PickedFile>> pickWavs(std::shared_ptr<FilePicker> picker, bool multiple) {
    FilePickRequest request{QStringLiteral("Choose WAV audio"), {QStringLiteral("wav")}, multiple};
    co_return co_await pickFiles(std::move(picker), std::move(request));
}

QString tooLarge(const QString &lead, const PickedFile &file, qint64 cap) {
    if (file.size <= cap)
        return {};
    // arg() binds to the literal alone, so a "%1" inside `lead` stays as it is.
    return lead + QStringLiteral("at most %1 MB (got %2)")
                      .arg(QString::number(cap / (1024 * 1024)), megabytes(file.size));
}

} // namespace orvane::studio
