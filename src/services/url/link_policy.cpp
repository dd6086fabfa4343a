/*
 * Decides whether an address may leave the application, answering with a reason to refuse or
 * nothing. Mail addresses are settled first; pages then pass either by matching the web site's
 * origin or by being https on a known host.
 */
#include "services/url/link_policy.h"

namespace orvane {

namespace {

int portOf(const QUrl &url) {
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443
                                                                                           : 80);
}

bool sameOrigin(const QUrl &a, const QUrl &b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

} // namespace

LinkPolicy::LinkPolicy(QUrl webBaseUrl, QStringList trustedHosts, QString supportEmail)
    : webBaseUrl_(std::move(webBaseUrl))
    , trustedHosts_(std::move(trustedHosts))
    , supportEmail_(std::move(supportEmail)) {
    // Lookups compare whole lower-case hosts, so " Pay.Example " must be stored as "pay.example".
    // Subdomains of a listed host do not match.
    for (QString &host : trustedHosts_)
        host = host.trimmed().toLower();
}

std::optional<QString> LinkPolicy::refusal(const QUrl &url) const {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || scheme.isEmpty())
        return QStringLiteral("Not a valid address");
    if (scheme == u"mailto") {
        // The path holds the recipient. Refusing a query keeps links from prefilling a subject, a
        // body or further recipients.
        if (!supportEmail_.isEmpty() && url.userInfo().isEmpty() &&
            url.path().compare(supportEmail_, Qt::CaseInsensitive) == 0 && !url.hasQuery())
            return std::nullopt;
        return QStringLiteral("Refused to write to an address other than support");
    }
    // user:password@ in a link is a classic way to dress one host up as another.
    if (url.host().isEmpty() || !url.userInfo().isEmpty())
        return QStringLiteral("Refused to open a page outside this service");
    // Must precede the https test, or a site configured as plain http would have its own pages
    // refused.
    if (sameOrigin(url, webBaseUrl_))
        return std::nullopt;
    const QString host = url.host().toLower();
    // Only the host counts here, so https on another port of a known host passes.
    const bool ourHost = host == webBaseUrl_.host().toLower() || trustedHosts_.contains(host);
    if (!ourHost)
        return QStringLiteral("Refused to open a page outside this service (%1)").arg(host);
    if (scheme != u"https")
        return QStringLiteral("Refused to open a page that is not secure (%1)").arg(host);
    return std::nullopt;
}

} // namespace orvane
