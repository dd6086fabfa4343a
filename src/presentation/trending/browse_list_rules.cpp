/*
 * Derives the grid's columns, gaps and cell proportions from the window width alone, with the
 * mobile test taking priority over the width steps.
 */
#include "presentation/trending/browse_list_rules.h"

#include "core/utils/responsive.h"

namespace orvane {

int BrowseListRules::columns(double windowWidth) {
    if (Responsive::isMobile(windowWidth))
        return 2;
    // The limits are exclusive and checked from the widest down: 1400 gives 5 columns, 1401 gives
    // 6.
    if (windowWidth > 1400)
        return 6;
    if (windowWidth > 1100)
        return 5;
    if (windowWidth > 900)
        return 4;
    return 3;
}

int BrowseListRules::spacing(double windowWidth) {
    return Responsive::isMobile(windowWidth) ? 12 : 16;
}

int BrowseListRules::padding(double windowWidth) {
    return Responsive::isMobile(windowWidth) ? 12 : 20;
}

double BrowseListRules::aspect(const QString &kind, double windowWidth) {
    const bool mobile = Responsive::isMobile(windowWidth);
    if (kind == QLatin1String("artists"))
        return mobile ? 0.72 : 0.82;
    return mobile ? 0.75 : 0.82;
}

} // namespace orvane
