#pragma once

#include <QString>

namespace orvane {

// Starts a downloaded installer and ends the application so it can replace the files.
// Tests put a recorder here instead of running anything.
class InstallerLauncher {
public:
    virtual ~InstallerLauncher() = default;
    // Starts the file as a new process without arguments, not waiting for it.
    virtual bool start(const QString &program) = 0;
    virtual void exitApplication(int code) = 0;
};

// The real thing: a detached process, then the application's exit.
class ProcessInstallerLauncher : public InstallerLauncher {
public:
    bool start(const QString &program) override;
    void exitApplication(int code) override;
};

} // namespace orvane
