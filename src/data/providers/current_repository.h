#pragma once

#include "core/async/query_scope.h"

#include <memory>

namespace orvane {

class CatalogRepository;

// The session's catalogue repository, read when a query or view model loads (so a load after a
// sign-in goes to the new session). Throws std::logic_error without a registered scope.
inline std::shared_ptr<CatalogRepository> currentRepository() {
    return QueryScope::require().catalogRepository();
}

} // namespace orvane
