#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Size classes from the window's logical width.
class Responsive : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class DeviceSize { Mobile, Tablet, Desktop };
    Q_ENUM(DeviceSize)

    static constexpr double kTabletFrom = 600;
    static constexpr double kDesktopFrom = 1024;
    // Below this width the sidebar is always collapsed.
    static constexpr double kSidebarExpandableFrom = 1120;

    using QObject::QObject;

    Q_INVOKABLE static orvane::Responsive::DeviceSize deviceSizeFor(double width);
    Q_INVOKABLE static bool isMobile(double width);
    // The sidebar's compact look (smaller icons and brand mark): any size class but desktop.
    Q_INVOKABLE static bool isCompact(double width);
    Q_INVOKABLE static bool forceSidebarCollapsed(double width);
};

} // namespace orvane
