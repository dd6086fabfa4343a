/*
 * Builds the legal screen's entries. The static functions work purely from the address they are
 * given, and the property getters call them with the values from Env.
 */
#include "presentation/legal/legal_links.h"

#include "app/env.h"
#include "domain/entities/entity_support.h"

namespace orvane {

QList<LegalLink> LegalLinks::documents(const QString &webBaseUrl) {
    QString base = webBaseUrl;
    // Each path below starts with a slash, so trailing ones are removed first: "site//" becomes
    // "site" and gives "site/legal/terms". A base made up only of slashes ends up empty, which
    // also ends the loop.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return {
        {QStringLiteral("Terms of Service"), QStringLiteral("View our terms of service"),
         QStringLiteral("document"), base + QStringLiteral("/legal/terms")},
        {QStringLiteral("Privacy Policy"), QStringLiteral("How we handle your data"),
         QStringLiteral("privacy"), base + QStringLiteral("/legal/privacy")},
        {QStringLiteral("Distribution Agreement"), QStringLiteral("Content distribution terms"),
         QStringLiteral("handshake"), base + QStringLiteral("/legal/distribution")},
    };
}

LegalLink LegalLinks::contact(const QString &supportEmail) {
    return {QStringLiteral("Contact Us"), supportEmail, QStringLiteral("mail"),
            QStringLiteral("mailto:") + supportEmail};
}

QVariantList LegalLinks::documentsVariant() const {
    return qmlview::list(documents(Env::webBaseUrl()));
}

LegalLink LegalLinks::contactLink() const {
    return contact(Env::supportEmail());
}

} // namespace orvane
