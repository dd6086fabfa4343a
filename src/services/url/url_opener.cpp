#include "services/url/url_opener.h"

#include <QDesktopServices>

namespace orvane {

bool DesktopUrlOpener::canOpen(const QUrl &url) {
    // Only the kinds of address the client hands out; anything else (a file, a custom scheme
    // from a service answer) is refused rather than passed to the shell.
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool DesktopUrlOpener::open(const QUrl &url) {
    if (!canOpen(url))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace orvane
