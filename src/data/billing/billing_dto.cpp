/*
 * Turns JSON answers into billing wire records, and those into domain records. Each fromMap()
 * reads its keys through small helpers that tell an absent key from one of the wrong type and
 * throw JsonReadError with the key's name. A helper call whose result is dropped is there for its
 * check alone: a malformed field fails the whole record even though nothing keeps its value.
 * toEntity() then copies the fields and validates nothing further.
 */
#include "data/billing/billing_dto.h"

#include "data/dtos/json_read.h"

#include <cmath>
#include <limits>
#include <string>

namespace orvane {

namespace {

std::string quoted(std::string_view key) {
    std::string s = "\"";
    s += key;
    s += '"';
    return s;
}

[[noreturn]] void missingKey(std::string_view key) {
    throw JsonReadError("Missing required key " + quoted(key));
}

const char *typeName(const JsonValue &value) {
    switch (value.type()) {
    case JsonValue::Type::Bool:
        return "boolean";
    case JsonValue::Type::Int:
        return "integer";
    case JsonValue::Type::Double:
        return "real";
    case JsonValue::Type::String:
        return "text";
    case JsonValue::Type::Array:
        return "list";
    case JsonValue::Type::Object:
        return "object";
    default:
        return "nothing";
    }
}

[[noreturn]] void wrongType(std::string_view expected, std::string_view key,
                            const JsonValue &value) {
    std::string message = "Type error: expected ";
    message += expected;
    message += " for " + quoted(key) + ", got ";
    message += typeName(value);
    throw JsonReadError(message);
}

// The other required readers start here, so a missing key is reported as missing before its type
// is looked at.
JsonValue required(const JsonValue &map, std::string_view key) {
    JsonValue v = map[key];
    if (v.isAbsent())
        missingKey(key);
    return v;
}

QString requiredText(const JsonValue &map, std::string_view key) {
    // The dereference relies on required() having already thrown for an absent value.
    return *jsonread::text(required(map, key), key);
}

std::optional<QString> optionalText(const JsonValue &map, std::string_view key) {
    return jsonread::text(map[key], key);
}

std::optional<bool> optionalBool(const JsonValue &map, std::string_view key) {
    return jsonread::boolean(map[key], key);
}

// Any JSON number, truncated toward zero; reals beyond the integer range saturate.
qint64 truncated(const JsonValue &v) {
    if (v.isInt())
        return *v.integer();
    // Drops the fraction on both sides of zero: 2.9 gives 2 and -2.9 gives -2.
    const double d = std::trunc(*v.number());
    // Converting a double outside the qint64 range is undefined, so the limit sits a little below
    // 2^63 (about 9.223e18). The margin means that 9.21e18, which would still fit, also becomes
    // the maximum.
    constexpr double limit = 9.2e18;
    if (d >= limit)
        return std::numeric_limits<qint64>::max();
    if (d <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(d);
}

// Only an absent key gives nothing. A present value of another type throws, so a caller's
// value_or() default cannot hide a bad type.
std::optional<qint64> optionalNumber(const JsonValue &map, std::string_view key) {
    const JsonValue v = map[key];
    if (v.isAbsent())
        return std::nullopt;
    // truncated() dereferences the number without a check of its own, so this test has to come
    // first.
    if (!v.isNumber())
        wrongType("number", key, v);
    return truncated(v);
}

qint64 requiredNumber(const JsonValue &map, std::string_view key) {
    const JsonValue v = required(map, key);
    if (!v.isNumber())
        wrongType("number", key, v);
    return truncated(v);
}

QDateTime dateTime(const QString &text, std::string_view key) {
    const auto parsed = jsonread::parseIso(text);
    if (!parsed)
        throw JsonReadError("Invalid date-time for " + quoted(key) + ": " + text.toStdString());
    return *parsed;
}

QDateTime requiredDateTime(const JsonValue &map, std::string_view key) {
    return dateTime(requiredText(map, key), key);
}

// Lenient about presence, strict about form: an absent key passes, but a present one must be text
// that parses as a date-time.
void validateDateTime(const JsonValue &map, std::string_view key) {
    if (const auto text = optionalText(map, key))
        dateTime(*text, key);
}

// Checks only the container; what the elements must be is left to the caller.
JsonValue requiredList(const JsonValue &map, std::string_view key) {
    const JsonValue v = required(map, key);
    if (!v.isArray())
        wrongType("list", key, v);
    return v;
}

} // namespace

UserSubscriptionDto UserSubscriptionDto::fromMap(const JsonValue &map) {
    UserSubscriptionDto d;
    requiredText(map, "id");
    requiredText(map, "plan_code");
    d.status = requiredText(map, "status");
    requiredDateTime(map, "started_at");
    d.expiresAt = requiredDateTime(map, "expires_at");
    // An absent auto_renew reads as false, so a subscription counts as renewing only when the
    // answer says so.
    d.autoRenew = optionalBool(map, "auto_renew").value_or(false);
    optionalText(map, "last_payment_id");
    return d;
}

MeBillingDto MeBillingDto::fromMap(const JsonValue &map) {
    MeBillingDto d;
    // Assigned only when the key is present, so the member's default "free" stands for an account
    // without a plan code.
    if (auto code = optionalText(map, "plan_code"))
        d.planCode = *code;
    // A present subscription is read by its own strict rules: one bad key inside it, such as an
    // unreadable expires_at, fails the whole account.
    if (auto sub = jsonread::object(map["subscription"], "subscription"))
        d.subscription = UserSubscriptionDto::fromMap(*sub);
    d.creditsBalance = optionalNumber(map, "credits_balance").value_or(0);
    // Stays optional, unlike the balance above, so that "not stated" remains distinct from false
    // up to the domain record.
    d.canDownload = optionalBool(map, "can_download");
    optionalBool(map, "has_priority_queue");
    optionalBool(map, "has_early_access");
    return d;
}

SubscriptionPlanDto SubscriptionPlanDto::fromMap(const JsonValue &map) {
    SubscriptionPlanDto d;
    d.code = requiredText(map, "code");
    d.name = requiredText(map, "name");
    d.description = optionalText(map, "description");
    d.amountCents = requiredNumber(map, "amount_cents");
    // An absent currency leaves the default "USD", while the amount has no fallback and must be
    // present.
    if (auto currency = optionalText(map, "currency"))
        d.currency = *currency;
    optionalNumber(map, "monthly_credits");
    optionalNumber(map, "sort_order");
    optionalBool(map, "has_downloads");
    optionalBool(map, "has_priority_queue");
    optionalBool(map, "has_early_access");
    optionalBool(map, "is_active");
    return d;
}

CreditPackDto CreditPackDto::fromMap(const JsonValue &map) {
    CreditPackDto d;
    d.code = requiredText(map, "code");
    d.name = requiredText(map, "name");
    d.amountCents = requiredNumber(map, "amount_cents");
    if (auto currency = optionalText(map, "currency"))
        d.currency = *currency;
    d.credits = requiredNumber(map, "credits");
    // An absent bonus counts as 0, whereas the credits themselves are required.
    d.bonusCredits = optionalNumber(map, "bonus_credits").value_or(0);
    optionalNumber(map, "sort_order");
    optionalBool(map, "is_active");
    return d;
}

PaymentDto PaymentDto::fromMap(const JsonValue &map) {
    PaymentDto d;
    requiredText(map, "order_id");
    d.kind = requiredText(map, "kind");
    d.status = requiredText(map, "status");
    d.targetCode = requiredText(map, "target_code");
    // Kept optional so that a payment without a credit amount is not mistaken for one of 0
    // credits.
    d.creditsAmount = optionalNumber(map, "credits_amount");
    d.amountCents = requiredNumber(map, "amount_cents");
    if (auto currency = optionalText(map, "currency"))
        d.currency = *currency;
    optionalText(map, "provider");
    optionalText(map, "provider_invoice_uuid");
    d.providerPayUrl = optionalText(map, "provider_pay_url");
    optionalNumber(map, "period_months");
    d.testMode = optionalBool(map, "test_mode").value_or(false);
    d.createdAt = requiredDateTime(map, "created_at");
    validateDateTime(map, "paid_at");
    return d;
}

PaymentListDto PaymentListDto::fromMap(const JsonValue &map) {
    PaymentListDto d;
    const JsonValue items = requiredList(map, "items");
    // An exception from one malformed payment leaves the loop and fails the whole page; no partial
    // list is returned.
    for (const JsonValue &item : jsonread::objects(items))
        d.items.append(PaymentDto::fromMap(item));
    // The paging figures must be present as numbers, although the record keeps only the items.
    requiredNumber(map, "total");
    requiredNumber(map, "offset");
    requiredNumber(map, "limit");
    return d;
}

CheckoutResultDto CheckoutResultDto::fromMap(const JsonValue &map) {
    CheckoutResultDto d;
    requiredText(map, "order_id");
    // The one value kept. The order id, invoice id and amount are still demanded, so an incomplete
    // checkout throws and no URL reaches the caller.
    d.payUrl = requiredText(map, "pay_url");
    requiredText(map, "provider_invoice_uuid");
    requiredNumber(map, "amount_cents");
    optionalText(map, "currency");
    optionalBool(map, "test_mode");
    return d;
}

// --- domain records ---

UserSubscription UserSubscriptionDto::toEntity() const {
    return UserSubscription{status, expiresAt, autoRenew};
}

BillingAccount MeBillingDto::toEntity() const {
    BillingAccount a;
    a.planCode = planCode;
    // Without a subscription the domain record's field is left at its default.
    if (subscription)
        a.subscription = subscription->toEntity();
    a.creditsBalance = creditsBalance;
    a.canDownload = canDownload;
    return a;
}

SubscriptionPlan SubscriptionPlanDto::toEntity() const {
    return SubscriptionPlan{code, name, description, amountCents, currency};
}

CreditPack CreditPackDto::toEntity() const {
    return CreditPack{code, name, amountCents, currency, credits, bonusCredits};
}

Payment PaymentDto::toEntity() const {
    // Filled by position: kind, status and targetCode are all QString, so swapping two of them
    // would still compile. Keep this order in step with the members of Payment.
    return Payment{kind,     status,         targetCode, creditsAmount, amountCents,
                   currency, providerPayUrl, testMode,   createdAt};
}

PaymentPage PaymentListDto::toEntity() const {
    PaymentPage page;
    page.items.reserve(items.size());
    for (const PaymentDto &p : items)
        page.items.append(p.toEntity());
    return page;
}

CheckoutResult CheckoutResultDto::toEntity() const {
    return CheckoutResult{payUrl};
}

} // namespace orvane
