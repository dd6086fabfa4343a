#include "data/billing/billing_queries.h"

#include "app/app_scope.h"
#include "data/billing/billing_remote_data_source.h"

#include <stdexcept>

namespace orvane {

namespace {

std::shared_ptr<BillingRemoteDataSource> currentDataSource() {
    AppScope *scope = AppScope::instance();
    if (!scope)
        throw std::logic_error("No AppScope: queries need the application's scope");
    return scope->billingDataSource();
}

// Free coroutines: they own the data source for as long as the call runs.
QCoro::Task<QVariant> loadMe(std::shared_ptr<BillingRemoteDataSource> source) {
    MeBillingDto me = co_await source->fetchMe();
    co_return QVariant::fromValue(std::move(me));
}

QCoro::Task<QVariant> loadPlans(std::shared_ptr<BillingRemoteDataSource> source) {
    QList<SubscriptionPlanDto> plans = co_await source->fetchPlans();
    co_return QVariant::fromValue(std::move(plans));
}

QCoro::Task<QVariant> loadPacks(std::shared_ptr<BillingRemoteDataSource> source) {
    QList<CreditPackDto> packs = co_await source->fetchCreditPacks();
    co_return QVariant::fromValue(std::move(packs));
}

QCoro::Task<QVariant> loadPayments(std::shared_ptr<BillingRemoteDataSource> source, int offset) {
    PaymentListDto payments = co_await source->fetchPayments(offset);
    co_return QVariant::fromValue(std::move(payments));
}

} // namespace

BillingQuery::BillingQuery(QObject *parent)
    : QueryBase(parent) {
    if (AppScope *scope = AppScope::instance()) {
        // Billing follows its own data source, not the catalogue's repository: a new token
        // replaces both, and one reload is enough.
        disconnect(scope, &AppScope::repositoryChanged, this, nullptr);
        connect(scope, &AppScope::billingDataSourceChanged, this, &QueryBase::refresh);
    }
}

std::optional<MeBillingDto> BillingMeQuery::me() const {
    if (!hasValue())
        return std::nullopt;
    return value().value<MeBillingDto>();
}

QCoro::Task<QVariant> BillingMeQuery::fetch() {
    return loadMe(currentDataSource());
}

QList<SubscriptionPlanDto> PlansQuery::plans() const {
    return value().value<QList<SubscriptionPlanDto>>();
}

QCoro::Task<QVariant> PlansQuery::fetch() {
    return loadPlans(currentDataSource());
}

QList<CreditPackDto> CreditPacksQuery::packs() const {
    return value().value<QList<CreditPackDto>>();
}

QCoro::Task<QVariant> CreditPacksQuery::fetch() {
    return loadPacks(currentDataSource());
}

void PaymentsHistoryQuery::setOffset(int offset) {
    if (offset == offset_)
        return;
    offset_ = offset;
    emit offsetChanged();
    parametersChanged();
}

PaymentListDto PaymentsHistoryQuery::payments() const {
    return value().value<PaymentListDto>();
}

QCoro::Task<QVariant> PaymentsHistoryQuery::fetch() {
    return loadPayments(currentDataSource(), offset_);
}

} // namespace orvane
