/*
 * Keeps one shared picker that can be swapped, while holders of the earlier one keep it alive.
 */
#include "services/files/file_chooser.h"

namespace orvane {

FileChooser::FileChooser(std::shared_ptr<FilePicker> picker, QObject *parent)
    : QObject(parent)
    , picker_(std::move(picker)) {}

FileChooser::~FileChooser() = default;

void FileChooser::setPicker(std::shared_ptr<FilePicker> picker) {
    picker_ = std::move(picker);
}

} // namespace orvane
