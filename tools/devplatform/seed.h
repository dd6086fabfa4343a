#pragma once

#include "database.h"

namespace orvane::platform {

// Fills an empty store with the demo catalogue. The same seed gives the same catalogue;
// release dates are placed relative to the day of seeding (a few today, a few later).
void seedCatalogue(Database &db, quint64 seed, int trackCount);

} // namespace orvane::platform
