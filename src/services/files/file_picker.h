#pragma once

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

// One chosen file, not read: its size on disk decides whether it is taken at all, and an
// upload reads it from its path as the request goes out.
struct PickedFile {
    QString name; // the file's own name, without folders
    QString path; // where it is (previews and uploads read it from there)
    qint64 size = 0;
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

// Asks the picker and describes every chosen file, in the picker's order, reading none. A file
// that cannot be opened is left out (and logged); cancelling answers an empty list.
QCoro::Task<QList<PickedFile>> pickFiles(std::shared_ptr<FilePicker> picker,
                                         FilePickRequest request);

// Name, path and size of one file that can be opened for reading; nothing when it cannot.
// Opens and closes it without reading.
std::optional<PickedFile> pickedFileAt(const QString &path);

} // namespace orvane
