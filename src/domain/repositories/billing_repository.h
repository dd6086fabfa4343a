#pragma once

#include "domain/entities/billing.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace orvane {

// The one way the billing screen reaches the billing service. A request the service refuses
// arrives as RefusedFailure; other errors keep the transport's or the reader's own text, which
// the screen shows as it is.
class BillingRepository {
public:
    static constexpr int kPaymentsPageSize = 20;

    virtual ~BillingRepository() = default;

    virtual QCoro::Task<BillingAccount> fetchMe() = 0;
    virtual QCoro::Task<QList<SubscriptionPlan>> fetchPlans() = 0;
    virtual QCoro::Task<QList<CreditPack>> fetchCreditPacks() = 0;
    // The kPaymentsPageSize payments from `offset` on.
    virtual QCoro::Task<PaymentPage> fetchPayments(int offset) = 0;
    virtual QCoro::Task<CheckoutResult> checkoutSubscription(QString planCode) = 0;
    virtual QCoro::Task<CheckoutResult> checkoutCredits(QString packCode) = 0;
    virtual QCoro::Task<> cancelSubscription() = 0;
};

} // namespace orvane
