#pragma once

#include "domain/repositories/billing_repository.h"

#include <exception>
#include <functional>
#include <memory>

namespace orvane {

class BillingRemoteDataSource;

// Forwards to the billing data source and turns its wire records into domain records. A request
// the service refuses becomes RefusedFailure; every other error passes unchanged, because the
// billing screen shows the transport's and the reader's own texts.
class BillingRepositoryImpl : public BillingRepository {
public:
    // Told of every account read (the downloads follow the plan whenever billing is read).
    using AccountObserver = std::function<void(const BillingAccount &)>;

    explicit BillingRepositoryImpl(std::shared_ptr<BillingRemoteDataSource> dataSource,
                                   AccountObserver observer = {});

    const std::shared_ptr<BillingRemoteDataSource> &dataSource() const { return ds_; }

    QCoro::Task<BillingAccount> fetchMe() override;
    QCoro::Task<QList<SubscriptionPlan>> fetchPlans() override;
    QCoro::Task<QList<CreditPack>> fetchCreditPacks() override;
    QCoro::Task<PaymentPage> fetchPayments(int offset) override;
    QCoro::Task<CheckoutResult> checkoutSubscription(QString planCode) override;
    QCoro::Task<CheckoutResult> checkoutCredits(QString packCode) override;
    QCoro::Task<> cancelSubscription() override;

    // A refusal becomes RefusedFailure; anything else is rethrown as it is. Always throws.
    [[noreturn]] static void _mapError(std::exception_ptr error);

private:
    std::shared_ptr<BillingRemoteDataSource> ds_;
    AccountObserver observer_;
};

} // namespace orvane
