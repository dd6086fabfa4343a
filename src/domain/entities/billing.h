#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// The billing records the screen works with. Prices are in cents of `currency`.

struct UserSubscription {
    QString status; // "active", "canceled" or another value
    QDateTime expiresAt;
    bool autoRenew = false;

    bool operator==(const UserSubscription &) const = default;
};

// The user's plan, subscription and credit balance.
struct BillingAccount {
    QString planCode = QStringLiteral("free");
    std::optional<UserSubscription> subscription;
    qint64 creditsBalance = 0;
    // Whether the plan includes downloads; absent when the service did not say.
    std::optional<bool> canDownload;

    bool operator==(const BillingAccount &) const = default;
};

struct SubscriptionPlan {
    QString code; // "free" marks the free plan
    QString name;
    std::optional<QString> description;
    qint64 amountCents = 0;
    QString currency = QStringLiteral("USD");

    bool isFree() const { return code == QLatin1String("free"); }
    bool operator==(const SubscriptionPlan &) const = default;
};

struct CreditPack {
    QString code;
    QString name;
    qint64 amountCents = 0;
    QString currency = QStringLiteral("USD");
    qint64 credits = 0;
    qint64 bonusCredits = 0;

    bool operator==(const CreditPack &) const = default;
};

struct Payment {
    QString kind;   // "subscription" or a credit purchase
    QString status; // "paid", "pending", "partial", "failed" or another value
    QString targetCode;
    std::optional<qint64> creditsAmount;
    qint64 amountCents = 0;
    QString currency = QStringLiteral("USD");
    std::optional<QString> providerPayUrl;
    bool testMode = false;
    QDateTime createdAt;

    bool operator==(const Payment &) const = default;
};

// One page of the payment history.
struct PaymentPage {
    QList<Payment> items;

    bool operator==(const PaymentPage &) const = default;
};

// A started checkout: the page where the user pays.
struct CheckoutResult {
    QString payUrl;

    bool operator==(const CheckoutResult &) const = default;
};

} // namespace orvane
