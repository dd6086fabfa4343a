/*
 * Hands an address to the opener only after the policy has let it through. A returned text is the
 * reason nothing opened, while an empty result means the opener accepted it.
 */
#include "services/url/external_links.h"

#include "services/url/url_opener.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLinks, "orvane.links")

namespace orvane {

ExternalLinks::ExternalLinks(std::shared_ptr<UrlOpener> opener, LinkPolicy policy, QObject *parent)
    : QObject(parent)
    , opener_(std::move(opener))
    , policy_(std::move(policy)) {}

ExternalLinks::~ExternalLinks() = default;

void ExternalLinks::setOpener(std::shared_ptr<UrlOpener> opener) {
    opener_ = std::move(opener);
}

void ExternalLinks::setPolicy(LinkPolicy policy) {
    policy_ = std::move(policy);
}

std::optional<QString> ExternalLinks::open(const QUrl &url) const {
    if (std::optional<QString> refused = policy_.refusal(url)) {
        qCWarning(lcLinks).noquote() << *refused;
        return refused;
    }
    // A missing opener, an unsupported address and a failed hand-over give the same message, which
    // leaves out the query because it may hold private values.
    if (!opener_ || !opener_->canOpen(url) || !opener_->open(url))
        return QStringLiteral("Failed to open %1").arg(url.toString(QUrl::RemoveQuery));
    return std::nullopt;
}

} // namespace orvane
