#pragma once

#include "services/files/file_picker.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace orvane {

// The file picker as an object: the scope keeps one for the run and the screens hand it to
// the forms they create. The picker behind it is the desktop's dialog unless a test hands in
// one that answers its own paths.
class FileChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The file chooser belongs to AppScope")

public:
    explicit FileChooser(std::shared_ptr<FilePicker> picker, QObject *parent = nullptr);
    ~FileChooser() override;

    std::shared_ptr<FilePicker> picker() const { return picker_; }
    void setPicker(std::shared_ptr<FilePicker> picker);

private:
    std::shared_ptr<FilePicker> picker_;
};

} // namespace orvane
