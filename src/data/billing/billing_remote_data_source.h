#pragma once

#include "data/billing/billing_dto.h"
#include "domain/repositories/billing_repository.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>

namespace orvane {

class ApiClient;

// The only component that talks to the billing endpoints; the billing repository is its caller.
// Every call carries the session's token through the shared transport. Hold it by shared_ptr and
// keep it alive until a call's task has finished.
class BillingRemoteDataSource {
public:
    static constexpr int kPaymentsPageSize = BillingRepository::kPaymentsPageSize;

    explicit BillingRemoteDataSource(std::shared_ptr<ApiClient> client);
    ~BillingRemoteDataSource();
    BillingRemoteDataSource(const BillingRemoteDataSource &) = delete;
    BillingRemoteDataSource &operator=(const BillingRemoteDataSource &) = delete;

    const std::shared_ptr<ApiClient> &client() const { return client_; }

    QCoro::Task<MeBillingDto> fetchMe();
    QCoro::Task<QList<SubscriptionPlanDto>> fetchPlans();
    QCoro::Task<QList<CreditPackDto>> fetchCreditPacks();
    QCoro::Task<PaymentListDto> fetchPayments(int offset);
    QCoro::Task<CheckoutResultDto> checkoutSubscription(QString planCode);
    QCoro::Task<CheckoutResultDto> checkoutCredits(QString packCode);
    QCoro::Task<> cancelSubscription();

private:
    std::shared_ptr<ApiClient> client_;
};

} // namespace orvane
