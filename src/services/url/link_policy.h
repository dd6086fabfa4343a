#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace orvane {

// Which addresses the client opens outside itself. Addresses come from service answers (pay
// pages) as well as from the build, so each is checked: https pages on the web site's host or on
// a host named at build time (the payment provider), pages of the web site's own configured
// origin (a development site may be plain http), and mail to the support address.
class LinkPolicy {
public:
    LinkPolicy() = default;
    LinkPolicy(QUrl webBaseUrl, QStringList trustedHosts, QString supportEmail);

    // Why the address is not opened; nothing when it may be.
    std::optional<QString> refusal(const QUrl &url) const;

private:
    QUrl webBaseUrl_;
    QStringList trustedHosts_;
    QString supportEmail_;
};

} // namespace orvane
