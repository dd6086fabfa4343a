#pragma once

#include "core/async/query_base.h"
#include "domain/entities/billing.h"

#include <QList>
#include <optional>

namespace orvane {

class BillingRepository;

// Queries of the billing screen. They fetch through their scope's billing repository and
// reload when it is replaced (a new session) or when the scope's invalidate() names their key.
// Values are the domain records.
class BillingQuery : public QueryBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QueryBase::QueryBase;

protected:
    // The scope's current billing repository; throws std::logic_error without a scope.
    std::shared_ptr<BillingRepository> billingRepository() const;
    void followScope(QueryScope &scope) override;
};

// The user's plan, subscription and credit balance.
class BillingMeQuery : public BillingQuery {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString kKey = QStringLiteral("billingMe");

    using BillingQuery::BillingQuery;
    // Nothing until the first answer has been read.
    std::optional<BillingAccount> me() const;
    QString key() const override { return kKey; }

protected:
    QCoro::Task<QVariant> fetch() override;
};

class PlansQuery : public BillingQuery {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString kKey = QStringLiteral("plans");

    using BillingQuery::BillingQuery;
    QList<SubscriptionPlan> plans() const;
    QString key() const override { return kKey; }

protected:
    QCoro::Task<QVariant> fetch() override;
};

class CreditPacksQuery : public BillingQuery {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString kKey = QStringLiteral("creditPacks");

    using BillingQuery::BillingQuery;
    QList<CreditPack> packs() const;
    QString key() const override { return kKey; }

protected:
    QCoro::Task<QVariant> fetch() override;
};

// One page of the payment history, keyed by its offset.
class PaymentsHistoryQuery : public BillingQuery {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int offset READ offset WRITE setOffset NOTIFY offsetChanged)

public:
    using BillingQuery::BillingQuery;

    static QString keyFor(int offset) { return QStringLiteral("paymentsHistory:%1").arg(offset); }

    int offset() const { return offset_; }
    void setOffset(int offset);
    PaymentPage payments() const;
    QString key() const override { return keyFor(offset_); }

signals:
    void offsetChanged();

protected:
    QCoro::Task<QVariant> fetch() override;
    bool ready() const override { return offset_ >= 0; }

private:
    int offset_ = 0;
};

} // namespace orvane
