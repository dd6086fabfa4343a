/*
 * Runs each billing call through one of two coroutine wrappers: the data source's task is awaited,
 * its wire value is converted to a domain value, and an exception on the way goes through one
 * mapping function that always throws. The public methods are not coroutines themselves; they
 * start the request and hand the wrapper all it needs, so a running call does not depend on the
 * repository object.
 */
#include "data/billing/billing_repository_impl.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure.h"
#include "data/billing/billing_remote_data_source.h"

namespace orvane {

namespace {

using DataSourcePtr = std::shared_ptr<BillingRemoteDataSource>;

// The element type comes from decltype, which never evaluates first(), so an empty list is allowed
// and gives an empty result.
template <typename Dto>
auto entities(const QList<Dto> &dtos) {
    QList<decltype(dtos.first().toEntity())> out;
    out.reserve(dtos.size());
    for (const Dto &d : dtos)
        out.append(d.toEntity());
    return out;
}

// A free coroutine that keeps the data source alive until the call has finished, even when the
// scope replaces it meanwhile.
template <typename Out, typename In, typename Convert>
QCoro::Task<Out> mapped(DataSourcePtr keep, QCoro::Task<In> task, Convert convert) {
    try {
        In value = co_await std::move(task);
        // The conversion stays inside the try, so an exception from toEntity() or from the
        // observer is mapped like one from the request.
        co_return convert(value);
    } catch (...) {
        // _mapError never returns, so this path needs no co_return.
        BillingRepositoryImpl::_mapError(std::current_exception());
    }
    Q_UNUSED(keep);
}

QCoro::Task<> mappedVoid(DataSourcePtr keep, QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        BillingRepositoryImpl::_mapError(std::current_exception());
    }
    Q_UNUSED(keep);
}

} // namespace

BillingRepositoryImpl::BillingRepositoryImpl(std::shared_ptr<BillingRemoteDataSource> dataSource,
                                             AccountObserver observer)
    : ds_(std::move(dataSource))
    , observer_(std::move(observer)) {}

void BillingRepositoryImpl::_mapError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppException &e) {
        if (auto refused = RefusedFailure::from(e))
            throw *refused;
        // A bare throw passes on the original object with its derived type; "throw e" would slice
        // it to AppException.
        throw;
    }
}

QCoro::Task<BillingAccount> BillingRepositoryImpl::fetchMe() {
    auto read = [observer = observer_](const MeBillingDto &d) {
        BillingAccount account = d.toEntity();
        // The observer defaults to an empty std::function, and calling an empty one throws
        // std::bad_function_call.
        if (observer)
            observer(account);
        return account;
    };
    return mapped<BillingAccount>(ds_, ds_->fetchMe(), std::move(read));
}

QCoro::Task<QList<SubscriptionPlan>> BillingRepositoryImpl::fetchPlans() {
    return mapped<QList<SubscriptionPlan>>(ds_, ds_->fetchPlans(),
                                           [](const auto &v) { return entities(v); });
}

QCoro::Task<QList<CreditPack>> BillingRepositoryImpl::fetchCreditPacks() {
    return mapped<QList<CreditPack>>(ds_, ds_->fetchCreditPacks(),
                                     [](const auto &v) { return entities(v); });
}

QCoro::Task<PaymentPage> BillingRepositoryImpl::fetchPayments(int offset) {
    return mapped<PaymentPage>(ds_, ds_->fetchPayments(offset),
                               [](const PaymentListDto &d) { return d.toEntity(); });
}

QCoro::Task<CheckoutResult> BillingRepositoryImpl::checkoutSubscription(QString planCode) {
    return mapped<CheckoutResult>(ds_, ds_->checkoutSubscription(std::move(planCode)),
                                  [](const CheckoutResultDto &d) { return d.toEntity(); });
}

QCoro::Task<CheckoutResult> BillingRepositoryImpl::checkoutCredits(QString packCode) {
    return mapped<CheckoutResult>(ds_, ds_->checkoutCredits(std::move(packCode)),
                                  [](const CheckoutResultDto &d) { return d.toEntity(); });
}

QCoro::Task<> BillingRepositoryImpl::cancelSubscription() {
    return mappedVoid(ds_, ds_->cancelSubscription());
}

} // namespace orvane
