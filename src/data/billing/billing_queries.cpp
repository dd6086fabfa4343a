/*
 * Connects the billing queries to the repository. Each fetch() takes the scope's current
 * repository and passes it to a free coroutine, which awaits the records and wraps them in a
 * QVariant; the typed getters unwrap the query's value again. The type wrapped and the type asked
 * for must agree, as QVariant::value() gives a default-constructed result when it cannot convert.
 */
#include "data/billing/billing_queries.h"

#include "domain/repositories/billing_repository.h"

namespace orvane {

namespace {

// Free coroutines: they own the repository for as long as the call runs.
QCoro::Task<QVariant> loadMe(std::shared_ptr<BillingRepository> repository) {
    BillingAccount me = co_await repository->fetchMe();
    co_return QVariant::fromValue(std::move(me));
}

QCoro::Task<QVariant> loadPlans(std::shared_ptr<BillingRepository> repository) {
    QList<SubscriptionPlan> plans = co_await repository->fetchPlans();
    co_return QVariant::fromValue(std::move(plans));
}

QCoro::Task<QVariant> loadPacks(std::shared_ptr<BillingRepository> repository) {
    QList<CreditPack> packs = co_await repository->fetchCreditPacks();
    co_return QVariant::fromValue(std::move(packs));
}

QCoro::Task<QVariant> loadPayments(std::shared_ptr<BillingRepository> repository, int offset) {
    PaymentPage payments = co_await repository->fetchPayments(offset);
    co_return QVariant::fromValue(std::move(payments));
}

} // namespace

std::shared_ptr<BillingRepository> BillingQuery::billingRepository() const {
    return requiredScope().billingRepository();
}

void BillingQuery::followScope(QueryScope &scope) {
    // Billing follows its own repository, not the catalogue's: a new session replaces both,
    // and one reload is enough.
    connect(&scope, &QueryScope::billingRepositoryChanged, this, &QueryBase::refresh);
}

std::optional<BillingAccount> BillingMeQuery::me() const {
    // Without this check, a query with no value yet would look like an account with default
    // fields.
    if (!hasValue())
        return std::nullopt;
    return value().value<BillingAccount>();
}

QCoro::Task<QVariant> BillingMeQuery::fetch() {
    // The repository is looked up before the coroutine is entered, so a missing scope throws from
    // fetch() itself and not from the task.
    return loadMe(billingRepository());
}

QList<SubscriptionPlan> PlansQuery::plans() const {
    // A variant that holds no list converts to an empty one, so an empty result alone does not
    // prove that there are no plans.
    return value().value<QList<SubscriptionPlan>>();
}

QCoro::Task<QVariant> PlansQuery::fetch() {
    return loadPlans(billingRepository());
}

QList<CreditPack> CreditPacksQuery::packs() const {
    return value().value<QList<CreditPack>>();
}

QCoro::Task<QVariant> CreditPacksQuery::fetch() {
    return loadPacks(billingRepository());
}

void PaymentsHistoryQuery::setOffset(int offset) {
    if (offset == offset_)
        return;
    // Stored before the two calls below, because key(), ready() and fetch() all read it.
    offset_ = offset;
    emit offsetChanged();
    parametersChanged();
}

PaymentPage PaymentsHistoryQuery::payments() const {
    return value().value<PaymentPage>();
}

QCoro::Task<QVariant> PaymentsHistoryQuery::fetch() {
    // The offset is copied into the coroutine, so a later setOffset() does not alter a request
    // already under way.
    return loadPayments(billingRepository(), offset_);
}

} // namespace orvane
