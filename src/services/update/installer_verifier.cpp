/*
 * Picks the verifier at compile time: Authenticode on Windows when a publisher is given, otherwise
 * null, which callers must test for.
 */
#include "services/update/installer_verifier.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "services/update/authenticode_verifier_win.h"
#endif

namespace orvane {

std::shared_ptr<InstallerVerifier> platformInstallerVerifier(const QString &publisher) {
#ifdef Q_OS_WIN
    if (!publisher.isEmpty())
        return std::make_shared<AuthenticodeVerifier>(publisher);
#else
    Q_UNUSED(publisher)
#endif
    return nullptr;
}

} // namespace orvane
