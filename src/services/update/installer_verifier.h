#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

namespace orvane {

// The operating system's own checks of a downloaded installer, after the signature of its bytes
// was verified and the file written to its private folder, before it runs.
class InstallerVerifier {
public:
    virtual ~InstallerVerifier() = default;
    // Records where the file came from, as the system's own downloads do.
    virtual void markDownloaded(const QString &path, const QUrl &source) = 0;
    // Why the file must not run; nothing when it may.
    virtual std::optional<QString> refusal(const QString &path) = 0;
};

// Windows: the installer must carry a valid Authenticode signature of `publisher` (the build's
// ORVANE_UPDATE_PUBLISHER) and is saved with the Mark of the Web. Elsewhere, and without a
// publisher: nothing.
std::shared_ptr<InstallerVerifier> platformInstallerVerifier(const QString &publisher);

} // namespace orvane
