#pragma once

#include "core/json/json_value.h"
#include "domain/entities/billing.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// Wire records of the billing endpoints. Reading is strict: a required key that is missing,
// null or of the wrong type, an optional key of the wrong type, or a date-time that does not
// parse throws JsonReadError naming the key. Keys that are only validated are checked the same
// way and then dropped. Each record becomes its domain record through toEntity().

struct UserSubscriptionDto {
    QString status; // "active", "canceled" or another value
    QDateTime expiresAt;
    bool autoRenew = false;

    static UserSubscriptionDto fromMap(const JsonValue &map);
    UserSubscription toEntity() const;
};

// The answer of "/api/v1/billing/me".
struct MeBillingDto {
    QString planCode = QStringLiteral("free");
    std::optional<UserSubscriptionDto> subscription;
    qint64 creditsBalance = 0;
    std::optional<bool> canDownload;

    static MeBillingDto fromMap(const JsonValue &map);
    BillingAccount toEntity() const;
};

struct SubscriptionPlanDto {
    QString code; // "free" marks the free plan
    QString name;
    std::optional<QString> description;
    qint64 amountCents = 0;
    QString currency = QStringLiteral("USD");

    bool isFree() const { return code == QLatin1String("free"); }
    static SubscriptionPlanDto fromMap(const JsonValue &map);
    SubscriptionPlan toEntity() const;
};

struct CreditPackDto {
    QString code;
    QString name;
    qint64 amountCents = 0;
    QString currency = QStringLiteral("USD");
    qint64 credits = 0;
    qint64 bonusCredits = 0;

    static CreditPackDto fromMap(const JsonValue &map);
    CreditPack toEntity() const;
};

struct PaymentDto {
    QString kind;   // "subscription" or a credit purchase
    QString status; // "paid", "pending", "partial", "failed" or another value
    QString targetCode;
    std::optional<qint64> creditsAmount;
    qint64 amountCents = 0;
    QString currency = QStringLiteral("USD");
    std::optional<QString> providerPayUrl;
    bool testMode = false;
    QDateTime createdAt;

    static PaymentDto fromMap(const JsonValue &map);
    Payment toEntity() const;
};

// The answer of "/api/v1/billing/payments": elements of "items" that are not objects are
// skipped.
struct PaymentListDto {
    QList<PaymentDto> items;

    static PaymentListDto fromMap(const JsonValue &map);
    PaymentPage toEntity() const;
};

// The answer of both checkouts.
struct CheckoutResultDto {
    QString payUrl;

    static CheckoutResultDto fromMap(const JsonValue &map);
    CheckoutResult toEntity() const;
};

} // namespace orvane
