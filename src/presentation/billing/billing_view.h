#pragma once

#include "domain/entities/billing.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace orvane {

// What the current plan card shows.
struct BillingCurrentPlanView {
    Q_GADGET
    QML_VALUE_TYPE(billingCurrentPlanView)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString creditsText MEMBER creditsText CONSTANT)
    Q_PROPERTY(QString subscriptionLine MEMBER subscriptionLine CONSTANT)
    Q_PROPERTY(bool showCancel MEMBER showCancel CONSTANT)

public:
    QString icon;             // "premium", "bolt" or "sparkle"
    QString title;            // "Current plan: PRO"
    QString creditsText;      // "120 credits"
    QString subscriptionLine; // empty without a subscription
    bool showCancel = false;  // "Cancel auto-renewal"

    bool operator==(const BillingCurrentPlanView &) const = default;
};

// One card of the plans grid.
struct BillingPlanCardView {
    Q_GADGET
    QML_VALUE_TYPE(billingPlanCardView)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString priceText MEMBER priceText CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(bool isCurrent MEMBER isCurrent CONSTANT)
    Q_PROPERTY(bool isFree MEMBER isFree CONSTANT)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)
    Q_PROPERTY(QString buttonLabel MEMBER buttonLabel CONSTANT)
    Q_PROPERTY(bool buttonEnabled MEMBER buttonEnabled CONSTANT)
    Q_PROPERTY(bool mutedButton MEMBER mutedButton CONSTANT)

public:
    QString code;
    QString name;
    QString priceText;   // "Free" or "$9.99/mo"
    QString description; // empty when there is none
    bool isCurrent = false;
    bool isFree = false;
    bool busy = false;
    QString buttonLabel;
    bool buttonEnabled = false;
    bool mutedButton = false; // the free and current plans' buttons

    bool operator==(const BillingPlanCardView &) const = default;
};

// One card of the credit packs grid.
struct BillingPackCardView {
    Q_GADGET
    QML_VALUE_TYPE(billingPackCardView)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString priceText MEMBER priceText CONSTANT)
    Q_PROPERTY(QString creditsText MEMBER creditsText CONSTANT)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)
    Q_PROPERTY(QString buttonLabel MEMBER buttonLabel CONSTANT)
    Q_PROPERTY(bool buttonEnabled MEMBER buttonEnabled CONSTANT)

public:
    QString code;
    QString name;
    QString priceText;
    QString creditsText; // "100 credits" or "100 + 20 bonus = 120 credits"
    bool busy = false;
    QString buttonLabel;
    bool buttonEnabled = true;

    bool operator==(const BillingPackCardView &) const = default;
};

// One row of the payment history.
struct BillingPaymentRowView {
    Q_GADGET
    QML_VALUE_TYPE(billingPaymentRowView)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    Q_PROPERTY(bool tappable MEMBER tappable CONSTANT)
    Q_PROPERTY(QString payUrl MEMBER payUrl CONSTANT)

public:
    // Names the payment across reloads: its creation time, kind and target (the records carry
    // no id of their own).
    QString id;
    QString icon; // "calendar" or "bolt"
    QColor iconColor;
    QString title;
    QString subtitle;
    QString amountText;
    bool tappable = false; // a pending payment with a pay address
    QString payUrl;

    bool operator==(const BillingPaymentRowView &) const = default;
};

// The billing screen's texts and rules, kept out of QML so they are tested here. The C++
// functions take the billing records; the Q_INVOKABLE ones take the queries' values as QML holds
// them (an invalid QVariant while a query has no value).
class BillingView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static inline const QColor kPaidColor = QColor(0x4C, 0xAF, 0x50);
    static inline const QColor kPendingColor = QColor(0xFF, 0xB3, 0x00);
    static inline const QColor kFailedColor = QColor(0xE5, 0x39, 0x35);
    static inline const QColor kOtherColor = QColor(0x9E, 0x9E, 0x9E);

    // "$" for USD, else the currency code and a space; whole amounts without decimals, others
    // with exactly two: $9.99, $10, EUR 5, $10.50.
    Q_INVOKABLE static QString _formatPrice(qint64 amountCents, const QString &currency);
    // YYYY-MM-DD of the date-time as it was written (no time-zone conversion).
    Q_INVOKABLE static QString _formatDate(const QDateTime &dateTime);

    // The code of the plan that counts as current: "free" until "me" has been read.
    static QString currentPlanCode(const std::optional<BillingAccount> &me);
    static BillingCurrentPlanView currentPlan(const BillingAccount &me);
    static QList<BillingPlanCardView> planCards(const QList<SubscriptionPlan> &plans,
                                                const QString &currentPlanCode,
                                                const QString &busyCode);
    static QList<BillingPackCardView> packCards(const QList<CreditPack> &packs,
                                                const QString &busyCode);
    static QList<BillingPaymentRowView> paymentRows(const QList<Payment> &payments);
    // Grid columns for the available width: 3 above 900, 2 above 600, else 1.
    Q_INVOKABLE static int gridColumns(double availableWidth);

    // For the views.
    Q_INVOKABLE static QVariant currentPlanView(const QVariant &me);
    Q_INVOKABLE static QVariantList planCardViews(const QVariant &plans, const QVariant &me,
                                                  const QString &busyCode);
    Q_INVOKABLE static QVariantList packCardViews(const QVariant &packs, const QString &busyCode);
};

} // namespace orvane
