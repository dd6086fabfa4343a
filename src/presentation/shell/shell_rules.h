#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The shell's small decisions, kept out of QML so they are tested directly.
class ShellRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList navigationPaths READ navigationPaths CONSTANT)

public:
    static constexpr int kCollapsedSidebarWidth = 80;
    static constexpr int kExpandedSidebarWidth = 260;

    using QObject::QObject;

    // The sidebar's item paths, in display order.
    static QStringList navigationPaths();
    // The first item whose path equals the location or, followed by "/", begins it; the first
    // item (Home) when none does.
    Q_INVOKABLE static int selectedIndex(const QString &location, const QStringList &paths);
    Q_INVOKABLE static int selectedNavigationIndex(const QString &location);
    Q_INVOKABLE static int sidebarWidth(bool forceCollapsed, bool userCollapsed);
    // A signed-in user is shown as such only with an e-mail.
    Q_INVOKABLE static bool showsSignedIn(const QString &email);
};

} // namespace orvane
