/*
 * Starts a program detached, so that it outlives this process, and asks Qt's event loop to end.
 */
#include "services/update/installer_launcher.h"

#include <QCoreApplication>
#include <QProcess>

namespace orvane {

bool ProcessInstallerLauncher::start(const QString &program) {
    return QProcess::startDetached(program, {});
}

void ProcessInstallerLauncher::exitApplication(int code) {
    QCoreApplication::exit(code);
}

} // namespace orvane
