/*
 * Keeps the chooser in a QPointer, so one destroyed elsewhere reads as null and filePicker() then
 * answers nullptr instead of following a dangling pointer.
 */
#include "presentation/ai_studio/studio_form.h"

#include "services/files/file_chooser.h"

namespace orvane {

StudioForm::StudioForm(QObject *parent)
    : QObject(parent) {}

StudioForm::~StudioForm() = default;

FileChooser *StudioForm::fileChooser() const {
    return fileChooser_;
}

void StudioForm::setFileChooser(FileChooser *chooser) {
    if (chooser == fileChooser_)
        return;
    fileChooser_ = chooser;
    emit fileChooserChanged();
}

std::shared_ptr<FilePicker> StudioForm::filePicker() const {
    return fileChooser_ ? fileChooser_->picker() : nullptr;
}

} // namespace orvane
