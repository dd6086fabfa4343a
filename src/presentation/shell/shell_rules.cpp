/*
 * Stateless rules that map a location to a sidebar item, the collapse flags to a width and an
 * e-mail to the signed-in display.
 */
#include "presentation/shell/shell_rules.h"

namespace orvane {

QStringList ShellRules::navigationPaths() {
    return {QStringLiteral("/"),          QStringLiteral("/search"), QStringLiteral("/library"),
            QStringLiteral("/genres"),    QStringLiteral("/recent"), QStringLiteral("/releases"),
            QStringLiteral("/ai-studio"), QStringLiteral("/billing")};
}

int ShellRules::selectedIndex(const QString &location, const QStringList &paths) {
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        // With the navigation paths, "/library/42" gives 2 through the prefix test below, while
        // "/libraryx" matches nothing and gives 0.
        if (location == path)
            return int(i);
        // "/" + "/" never begins a real location, so Home is selected only at "/".
        if (location.startsWith(path + QLatin1Char('/')))
            return int(i);
    }
    // An empty list also ends here, so 0 does not prove that paths has an item.
    return 0;
}

int ShellRules::selectedNavigationIndex(const QString &location) {
    return selectedIndex(location, navigationPaths());
}

int ShellRules::sidebarWidth(bool forceCollapsed, bool userCollapsed) {
    return (forceCollapsed || userCollapsed) ? kCollapsedSidebarWidth : kExpandedSidebarWidth;
}

bool ShellRules::showsSignedIn(const QString &email) {
    return !email.isEmpty();
}

} // namespace orvane
