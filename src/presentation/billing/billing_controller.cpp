/*
 * Runs the billing actions as coroutines and turns their outcomes into two pieces of state, the
 * busy code and the error banner. Both kinds of purchase meet in checkout(), which asks the
 * repository for a pay address and hands it to openOutside(). A coroutine can resume after the
 * controller is destroyed, so it watches itself through a QPointer and checks that before touching
 * members. Scope and links must be set first: without them a checkout ends in the banner, while a
 * refresh does nothing.
 */
#include "presentation/billing/billing_controller.h"

#include "core/errors/app_exception.h"
#include "data/billing/billing_queries.h"
#include "domain/repositories/billing_repository.h"
#include "services/url/external_links.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcBilling, "orvane.billing")

namespace orvane {

BillingController::BillingController(QObject *parent)
    : QObject(parent) {}

BillingController::~BillingController() = default;

void BillingController::setScope(QueryScope *scope) {
    if (scope == _scope)
        return;
    _scope = scope;
    emit scopeChanged();
}

// Defined here because the header only forward-declares ExternalLinks, and QPointer needs the
// complete type to hand out the pointer.
ExternalLinks *BillingController::externalLinks() const {
    return _externalLinks;
}

void BillingController::setExternalLinks(ExternalLinks *links) {
    if (links == _externalLinks)
        return;
    _externalLinks = links;
    emit externalLinksChanged();
}

void BillingController::subscribe(const QString &planCode) {
    _subscribe(planCode); // fire and forget: every outcome becomes state
}

void BillingController::buyCredits(const QString &packCode) {
    _buyCredits(packCode);
}

void BillingController::cancelSubscription() {
    _cancelSubscription();
}

void BillingController::refresh() {
    _refresh();
}

// Not a coroutine itself: it returns checkout()'s task. The code travels by value, so the
// coroutine owns it after the caller's string is gone.
QCoro::Task<> BillingController::_subscribe(QString planCode) {
    return checkout(CheckoutKind::subscription, std::move(planCode));
}

QCoro::Task<> BillingController::_buyCredits(QString packCode) {
    return checkout(CheckoutKind::credits, std::move(packCode));
}

QCoro::Task<> BillingController::checkout(CheckoutKind kind, QString code) {
    QPointer<BillingController> self(this);
    // Set before the first co_await, so the card is already busy when subscribe() or buyCredits()
    // returns.
    setBusyCode(code);
    setError({});
    std::optional<QString> failure;
    try {
        if (!_scope)
            throw std::logic_error("No scope: billing was not given one");
        // The local shared_ptr keeps the repository alive while the coroutine is suspended, even
        // if the scope goes away.
        std::shared_ptr<BillingRepository> repository = _scope->billingRepository();
        CheckoutResult result;
        if (kind == CheckoutKind::subscription)
            result = co_await repository->checkoutSubscription(code);
        else
            result = co_await repository->checkoutCredits(code);
        if (!self)
            co_return;
        // The returned flag can be ignored: on a failed open the banner is already set, and
        // `failure` stays empty, so nothing overwrites it.
        openOutside(result.payUrl);
    } catch (...) {
        // Touches locals only, since the controller may be gone by now; the text reaches the
        // banner after the check below.
        failure = errorText(std::current_exception());
    }
    if (!self)
        co_return; // the screen has gone
    if (failure) {
        qCWarning(lcBilling) << "Billing: checkout failed:" << *failure;
        setError(*failure);
    }
    // Another card's checkout may have started meanwhile; that one keeps its busy state.
    if (_busyCode == code)
        setBusyCode({});
}

QCoro::Task<> BillingController::_cancelSubscription() {
    QPointer<BillingController> self(this);
    setError({});
    std::optional<QString> failure;
    try {
        // A copy of the pointer in the coroutine's frame: after the await the account is still
        // invalidated if the screen has closed but the scope lives on.
        QPointer<QueryScope> scope = _scope;
        if (!scope)
            throw std::logic_error("No scope: billing was not given one");
        std::shared_ptr<BillingRepository> repository = scope->billingRepository();
        co_await repository->cancelSubscription();
        if (scope)
            scope->invalidate(BillingMeQuery::kKey);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (self && failure)
        setError(*failure);
}

void BillingController::_refresh() {
    QueryScope *s = _scope;
    if (!s)
        return;
    // The banner stays: it reports an action, not a load.
    s->invalidate(BillingMeQuery::kKey);
    s->invalidate(PlansQuery::kKey);
    s->invalidate(CreditPacksQuery::kKey);
    s->invalidate(PaymentsHistoryQuery::keyFor(0));
}

void BillingController::openPayment(const QString &payUrl) {
    if (payUrl.isEmpty())
        return;
    try {
        openOutside(payUrl);
    } catch (...) {
        setError(errorText(std::current_exception()));
    }
}

// Fails in two ways: it throws when no links were set, and returns false with the banner set when
// the open reports an error. Callers need to catch the first.
bool BillingController::openOutside(const QString &url) {
    if (!_externalLinks)
        throw std::logic_error("No external links: billing was not given them");
    const std::optional<QString> failure = _externalLinks->open(QUrl(url));
    if (failure)
        setError(*failure);
    return !failure;
}

void BillingController::setBusyCode(const QString &code) {
    if (code == _busyCode)
        return;
    _busyCode = code;
    emit stateChanged();
}

void BillingController::setError(const QString &error) {
    if (error == _error)
        return;
    _error = error;
    // One signal serves busyCode, error and hasError; it follows the assignment so that handlers
    // read the new value.
    emit stateChanged();
}

} // namespace orvane
