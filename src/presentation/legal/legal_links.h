#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// One entry of the legal screen.
struct LegalLink {
    Q_GADGET
    QML_VALUE_TYPE(legalLink)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)

public:
    QString title;
    QString subtitle;
    QString icon; // "document", "privacy", "handshake" or "mail"
    QString url;

    bool operator==(const LegalLink &) const = default;
};

// The platform's legal documents and the contact link (the screen opens them through the
// scope's external links).
class LegalLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList documents READ documentsVariant CONSTANT)
    Q_PROPERTY(orvane::LegalLink contact READ contactLink CONSTANT)

public:
    using QObject::QObject;

    // Terms, privacy and distribution pages under the web site's address, in that order.
    static QList<LegalLink> documents(const QString &webBaseUrl);
    // A "mailto:" link to the support address.
    static LegalLink contact(const QString &supportEmail);

    QVariantList documentsVariant() const;
    LegalLink contactLink() const;
};

} // namespace orvane
