#include "presentation/library/library_state_controller.h"

#include "presentation/library/library_log.h"

#include <stdexcept>

Q_LOGGING_CATEGORY(lcLibrary, "orvane.library")

namespace orvane {

LibraryStateController::LibraryStateController(RepositoryGetter repository, QObject *parent)
    : QObject(parent)
    , repository_(std::move(repository)) {}

std::shared_ptr<CatalogRepository> LibraryStateController::repository() const {
    auto repo = repository_ ? repository_() : nullptr;
    if (!repo)
        throw std::logic_error("No catalogue repository");
    return repo;
}

} // namespace orvane
