/*
 * Sends the billing requests through the shared API client and turns the JSON answers into wire
 * records. Apart from the cancellation, each call awaits the client, checks the outer shape of the
 * answer with requireObject() or readList(), and leaves the fields to fromMap(). An exception
 * thrown on the way reaches whoever awaits the task.
 */
#include "data/billing/billing_remote_data_source.h"

#include "data/dtos/json_read.h"
#include "services/api/api_client.h"

namespace orvane {

using namespace jsonread;

namespace {

// Every element of a list answer must be a record.
template <typename T>
QList<T> readList(const JsonValue &answer, std::string_view what) {
    requireListObjects(answer, what); // throws unless the answer is a list
    QList<T> out;
    const auto items = answer.items();
    out.reserve(items.size());
    // Stricter than the payments page, which skips elements that are not objects: here such an
    // element throws, and the records read so far are discarded.
    for (const JsonValue &item : items)
        out.append(T::fromMap(requireObject(item, what)));
    return out;
}

} // namespace

BillingRemoteDataSource::BillingRemoteDataSource(std::shared_ptr<ApiClient> client)
    : client_(std::move(client)) {}

BillingRemoteDataSource::~BillingRemoteDataSource() = default;

QCoro::Task<MeBillingDto> BillingRemoteDataSource::fetchMe() {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/billing/me"));
    co_return MeBillingDto::fromMap(requireObject(answer, "billing/me"));
}

QCoro::Task<QList<SubscriptionPlanDto>> BillingRemoteDataSource::fetchPlans() {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/billing/plans"));
    co_return readList<SubscriptionPlanDto>(answer, "plans");
}

QCoro::Task<QList<CreditPackDto>> BillingRemoteDataSource::fetchCreditPacks() {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/billing/credit-packs"));
    co_return readList<CreditPackDto>(answer, "credit-packs");
}

QCoro::Task<PaymentListDto> BillingRemoteDataSource::fetchPayments(int offset) {
    QueryParams query;
    // Both parameters go out with every request, offset 0 included, so the page size does not
    // depend on a default of the server.
    query.append({QStringLiteral("offset"), offset});
    query.append({QStringLiteral("limit"), kPaymentsPageSize});
    const JsonValue answer =
        co_await client_->get(QStringLiteral("/api/v1/billing/payments"), std::move(query));
    co_return PaymentListDto::fromMap(requireObject(answer, "billing/payments"));
}

// The code is taken by value, so it lives in the coroutine's own frame and the caller's string
// need not outlast the call.
QCoro::Task<CheckoutResultDto> BillingRemoteDataSource::checkoutSubscription(QString planCode) {
    JsonOut body = JsonOut::object();
    body["plan_code"] = planCode.toStdString();
    const JsonValue answer = co_await client_->post(
        QStringLiteral("/api/v1/billing/subscriptions/checkout"), std::move(body));
    co_return CheckoutResultDto::fromMap(requireObject(answer, "checkout"));
}

// Differs from checkoutSubscription() only in its path and body key; both answers are read by the
// same record, so they must carry the same required keys.
QCoro::Task<CheckoutResultDto> BillingRemoteDataSource::checkoutCredits(QString packCode) {
    JsonOut body = JsonOut::object();
    body["pack_code"] = packCode.toStdString();
    const JsonValue answer =
        co_await client_->post(QStringLiteral("/api/v1/billing/credits/checkout"), std::move(body));
    co_return CheckoutResultDto::fromMap(requireObject(answer, "checkout"));
}

// The task finishes only after the post has, and an exception from the post passes on to the
// awaiting caller.
QCoro::Task<> BillingRemoteDataSource::cancelSubscription() {
    // The answer carries nothing the client needs.
    co_await client_->post(QStringLiteral("/api/v1/billing/subscriptions/cancel"));
}

} // namespace orvane
