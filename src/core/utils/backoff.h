#pragma once

#include <algorithm>

namespace orvane {

// The wait before the next try after `failures` failed ones: `firstMs`, doubling, at most
// `lastMs`.
inline int backoffMs(int failures, int firstMs, int lastMs) {
    int delay = firstMs;
    for (int i = 0; i < failures && delay < lastMs; ++i)
        delay *= 2;
    return std::min(delay, lastMs);
}

} // namespace orvane
