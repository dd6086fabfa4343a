/*
 * Lets the user choose files and turns the chosen paths into name, path and size. pickFiles()
 * awaits the picker, then passes each path through pickedFileAt(), which drops the ones that
 * cannot be opened. The dialog is awaited as a coroutine, so the event loop keeps running while it
 * is open.
 */
#include "services/files/file_picker.h"

#include <QCoroSignal>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcFiles, "orvane.files")

namespace orvane {

QCoro::Task<QStringList> DialogFilePicker::choosePaths(FilePickRequest request) {
    QStringList patterns;
    // The extensions "mp3" and "flac" become the filter "*.mp3 *.flac".
    for (const QString &ext : request.extensions)
        patterns.append(QStringLiteral("*.") + ext);
    const QString filter = patterns.join(QLatin1Char(' '));
    QPointer<QFileDialog> dialog =
        new QFileDialog(nullptr, request.title,
                        QStandardPaths::writableLocation(QStandardPaths::MusicLocation), filter);
    // The dialog has to outlive its closing, since the selected files are read from it afterwards;
    // deleteLater() below then frees it.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog->setNameFilter(filter);
    dialog->open();
    QDialog *asDialog = dialog.data();
    const auto result = co_await qCoro(asDialog, &QDialog::finished);
    QStringList chosen;
    // The dialog may have been destroyed during the wait; the QPointer is null then and the answer
    // is empty.
    if (dialog) {
        if (result == QDialog::Accepted)
            chosen = dialog->selectedFiles();
        dialog->deleteLater();
    }
    co_return chosen;
}

std::optional<PickedFile> pickedFileAt(const QString &path) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcFiles).noquote()
            << "Files: cannot read" << path << "-"
            << (info.isFile() ? file.errorString() : QStringLiteral("not a file"));
        return std::nullopt;
    }
    return PickedFile{info.fileName(), path, file.size()};
}

QCoro::Task<QList<PickedFile>> pickFiles(std::shared_ptr<FilePicker> picker,
                                         FilePickRequest request) {
    QList<PickedFile> files;
    if (!picker)
        co_return files;
    // The coroutine holds its own shared_ptr, so the picker lives through the wait even if its
    // owner lets go.
    const QStringList paths = co_await picker->choosePaths(std::move(request));
    for (const QString &path : paths) {
        if (auto file = pickedFileAt(path))
            files.append(std::move(*file));
    }
    co_return files;
}

} // namespace orvane
