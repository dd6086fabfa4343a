#pragma once

#include "app/app_scope.h"

#include <memory>
#include <stdexcept>

namespace orvane {

class CatalogRepository;

// The session's catalogue repository, read when a query or view model loads (so a load after a
// sign-in goes to the new session). Throws without an application scope.
inline std::shared_ptr<CatalogRepository> currentRepository() {
    AppScope *scope = AppScope::instance();
    if (!scope)
        throw std::logic_error("No AppScope: queries need the application's scope");
    return scope->catalogRepository();
}

} // namespace orvane
