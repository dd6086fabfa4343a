#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

Q_MOC_INCLUDE("services/files/file_chooser.h")

namespace orvane {

class FileChooser;
class FilePicker;

// What the studio's forms share: the file chooser their pickers open, handed in by the screen
// that creates the form (`fileChooser: AppScope.fileChooser`).
class StudioForm : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(orvane::FileChooser *fileChooser READ fileChooser WRITE setFileChooser NOTIFY
                   fileChooserChanged REQUIRED)

public:
    explicit StudioForm(QObject *parent = nullptr);
    ~StudioForm() override;

    FileChooser *fileChooser() const;
    void setFileChooser(FileChooser *chooser);

signals:
    void fileChooserChanged();

protected:
    // The picker behind the chooser; none without a chooser (picking then finds nothing).
    std::shared_ptr<FilePicker> filePicker() const;

private:
    QPointer<FileChooser> fileChooser_;
};

} // namespace orvane
