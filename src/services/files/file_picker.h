#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace orvane {

// What to ask the user for: one file or several, by extension (without the dot).
struct FilePickRequest {
    QString title;
    QStringList extensions;
    bool multiple = false;
};

// One chosen file, read whole.
struct PickedFile {
    QString name; // the file's own name, without folders
    QByteArray bytes;
    QString path; // where it was read from (previews show it from there)
};

// The platform's file chooser. Answers the chosen paths; none when the user cancels.
// Tests hand in paths of their own.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    virtual QCoro::Task<QStringList> choosePaths(FilePickRequest request) = 0;
};

// The desktop's own open-file dialog.
class DialogFilePicker : public FilePicker {
public:
    QCoro::Task<QStringList> choosePaths(FilePickRequest request) override;
};

// Asks the picker and reads every chosen file whole, in the picker's order. A file that cannot
// be read is left out (and logged); cancelling answers an empty list.
QCoro::Task<QList<PickedFile>> pickFiles(std::shared_ptr<FilePicker> picker,
                                         FilePickRequest request);

// Reads one file whole; nothing when it cannot be read.
std::optional<PickedFile> readPickedFile(const QString &path);

} // namespace orvane
