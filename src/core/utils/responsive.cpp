/*
 * Sorts a width into size classes, each threshold belonging to the larger class: 600 is already
 * Tablet. The sidebar has its own limit, so 1100 is Desktop yet still collapsed.
 */
#include "core/utils/responsive.h"

namespace orvane {

Responsive::DeviceSize Responsive::deviceSizeFor(double width) {
    if (width < kTabletFrom)
        return DeviceSize::Mobile;
    if (width < kDesktopFrom)
        return DeviceSize::Tablet;
    return DeviceSize::Desktop;
}

bool Responsive::isMobile(double width) {
    return deviceSizeFor(width) == DeviceSize::Mobile;
}

bool Responsive::isCompact(double width) {
    return deviceSizeFor(width) != DeviceSize::Desktop;
}

bool Responsive::forceSidebarCollapsed(double width) {
    return width < kSidebarExpandableFrom;
}

} // namespace orvane
