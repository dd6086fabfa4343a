/*
 * Turns billing records into the texts, colours and button states that the billing screen shows.
 * The functions are static and keep no state between calls. The typed ones do the work; the
 * QVariant ones at the end unwrap what QML holds and pass it on, so a query without a value gives
 * an empty result or counts as the free plan. The busy code is matched against each card's code to
 * mark the one whose checkout is running.
 */
#include "presentation/billing/billing_view.h"

#include "domain/entities/entity_support.h"

#include <cstdlib>

namespace orvane {

// Examples: 999 USD gives "$9.99", 1000 USD "$10", 1050 EUR "EUR 10.50". The minus goes after the
// prefix, so -50 USD gives "$-0.50".
QString BillingView::_formatPrice(qint64 amountCents, const QString &currency) {
    const QString prefix =
        currency == QLatin1String("USD") ? QStringLiteral("$") : currency + QLatin1Char(' ');
    // Integer arithmetic: no binary rounding of the cents.
    const bool negative = amountCents < 0;
    // Negating INT64_MIN directly would overflow. Adding 1 first keeps the negation in range, and
    // the 1 is put back once the value is unsigned: -50 becomes 49, then 50.
    const quint64 magnitude =
        negative ? quint64(-(amountCents + 1)) + 1 : quint64(amountCents); // safe for INT64_MIN
    const quint64 whole = magnitude / 100;
    const quint64 cents = magnitude % 100;
    QString value = QString::number(whole);
    // Padded to two digits, so 5 cents reads ".05" and not ".5".
    if (cents != 0)
        value += QStringLiteral(".%1").arg(cents, 2, 10, QLatin1Char('0'));
    if (negative)
        value.prepend(QLatin1Char('-'));
    return prefix + value;
}

// An invalid date-time gives an empty string. Month and day are zero-padded, so month 3 becomes
// "03".
QString BillingView::_formatDate(const QDateTime &dateTime) {
    if (!dateTime.isValid())
        return {};
    // The date in the date-time's own zone or offset, as the service wrote it.
    const QDate d = dateTime.date();
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

// With no account loaded, planCards() therefore marks the plan coded "free" as the current one.
QString BillingView::currentPlanCode(const std::optional<BillingAccount> &me) {
    return me ? me->planCode : QStringLiteral("free");
}

// A plan code other than "ultra" or "pro" gets the sparkle icon, and its title still shows the
// code in capitals.
BillingCurrentPlanView BillingView::currentPlan(const BillingAccount &me) {
    BillingCurrentPlanView v;
    if (me.planCode == QLatin1String("ultra"))
        v.icon = QStringLiteral("premium");
    else if (me.planCode == QLatin1String("pro"))
        v.icon = QStringLiteral("bolt");
    else
        v.icon = QStringLiteral("sparkle");
    v.title = QStringLiteral("Current plan: %1").arg(me.planCode.toUpper());
    v.creditsText = QStringLiteral("%1 credits").arg(me.creditsBalance);
    // Without a subscription the line stays empty and showCancel keeps its default of false.
    if (const auto &sub = me.subscription) {
        const QString date = _formatDate(sub->expiresAt);
        if (sub->status == QLatin1String("canceled"))
            v.subscriptionLine = QStringLiteral("Access until %1 · auto-renew off").arg(date);
        else if (sub->status == QLatin1String("active"))
            v.subscriptionLine = QStringLiteral("Renews on %1").arg(date);
        else
            v.subscriptionLine = QStringLiteral("Status: %1").arg(sub->status);
        // Cancelling is offered only while there is a renewal to stop: the subscription must be
        // active and set to renew.
        v.showCancel = sub->autoRenew && sub->status == QLatin1String("active");
    }
    return v;
}

// Keeps the order of the plans. The flags are worked out first because the price, label and button
// state depend on them.
QList<BillingPlanCardView> BillingView::planCards(const QList<SubscriptionPlan> &plans,
                                                  const QString &currentPlanCode,
                                                  const QString &busyCode) {
    QList<BillingPlanCardView> out;
    out.reserve(plans.size());
    for (const SubscriptionPlan &plan : plans) {
        BillingPlanCardView v;
        v.code = plan.code;
        v.name = plan.name;
        v.isFree = plan.isFree();
        v.isCurrent = plan.code == currentPlanCode;
        // The check for an empty busy code keeps a plan with an empty code from looking busy when
        // no checkout runs.
        v.busy = !busyCode.isEmpty() && plan.code == busyCode;
        v.priceText = v.isFree
                          ? QStringLiteral("Free")
                          : _formatPrice(plan.amountCents, plan.currency) + QStringLiteral("/mo");
        v.description = plan.description.value_or(QString());
        // The order matters: someone on the free plan sees "Current" on that card, not "Free
        // forever", and "Opening…" can appear only on a plan that can be bought.
        if (v.isCurrent)
            v.buttonLabel = QStringLiteral("Current");
        else if (v.isFree)
            v.buttonLabel = QStringLiteral("Free forever");
        else if (v.busy)
            v.buttonLabel = QStringLiteral("Opening…");
        else
            v.buttonLabel = QStringLiteral("Get %1").arg(plan.name);
        v.buttonEnabled = !v.isCurrent && !v.isFree && !v.busy;
        // Busy is left out on purpose of the rule: a paid plan whose checkout is opening is
        // disabled but not muted.
        v.mutedButton = v.isCurrent || v.isFree;
        out.append(v);
    }
    return out;
}

QList<BillingPackCardView> BillingView::packCards(const QList<CreditPack> &packs,
                                                  const QString &busyCode) {
    QList<BillingPackCardView> out;
    out.reserve(packs.size());
    for (const CreditPack &pack : packs) {
        BillingPackCardView v;
        v.code = pack.code;
        v.name = pack.name;
        v.priceText = _formatPrice(pack.amountCents, pack.currency);
        if (pack.bonusCredits > 0) {
            v.creditsText = QStringLiteral("%1 + %2 bonus = %3 credits")
                                .arg(pack.credits)
                                .arg(pack.bonusCredits)
                                .arg(pack.credits + pack.bonusCredits);
        } else {
            v.creditsText = QStringLiteral("%1 credits").arg(pack.credits);
        }
        // Only the matching card is disabled. The others stay usable, so checkouts can overlap,
        // which is why BillingController::checkout() compares codes before clearing the busy
        // state.
        v.busy = !busyCode.isEmpty() && pack.code == busyCode;
        v.buttonLabel = v.busy ? QStringLiteral("Opening…") : QStringLiteral("Buy credits");
        v.buttonEnabled = !v.busy;
        out.append(v);
    }
    return out;
}

QList<BillingPaymentRowView> BillingView::paymentRows(const QList<Payment> &payments) {
    QList<BillingPaymentRowView> out;
    out.reserve(payments.size());
    for (const Payment &p : payments) {
        BillingPaymentRowView v;
        // Status is not part of the id, so a payment that goes from pending to paid keeps it.
        // Milliseconds tell apart two purchases of the same pack within one second.
        v.id = p.createdAt.toString(Qt::ISODateWithMs) + QLatin1Char('|') + p.kind +
               QLatin1Char('|') + p.targetCode;
        // Any kind other than "subscription" is presented as a credit purchase.
        const bool subscription = p.kind == QLatin1String("subscription");
        v.icon = subscription ? QStringLiteral("calendar") : QStringLiteral("bolt");
        // "partial" shares the pending colour, yet only "pending" can make a row tappable below.
        // An unknown status falls through to the neutral colour.
        if (p.status == QLatin1String("paid"))
            v.iconColor = kPaidColor;
        else if (p.status == QLatin1String("pending") || p.status == QLatin1String("partial"))
            v.iconColor = kPendingColor;
        else if (p.status == QLatin1String("failed"))
            v.iconColor = kFailedColor;
        else
            v.iconColor = kOtherColor;
        if (subscription) {
            v.title = QStringLiteral("Subscription: %1").arg(p.targetCode);
        } else {
            v.title = QStringLiteral("Credits: %1").arg(p.targetCode);
            // The amount is optional; with 100 credits the title ends in " (100)", without it the
            // target code stands alone.
            if (p.creditsAmount)
                v.title += QStringLiteral(" (%1)").arg(*p.creditsAmount);
        }
        v.subtitle = _formatDate(p.createdAt) + QStringLiteral(" · ") + p.status;
        if (p.testMode)
            v.subtitle += QStringLiteral(" · test");
        v.amountText = _formatPrice(p.amountCents, p.currency);
        const QString url = p.providerPayUrl.value_or(QString());
        v.tappable = p.status == QLatin1String("pending") && !url.isEmpty();
        // Other rows keep an empty payUrl, which BillingController::openPayment() ignores.
        if (v.tappable)
            v.payUrl = url;
        out.append(v);
    }
    return out;
}

// The limits are exclusive: a width of exactly 900 gives 2 columns and exactly 600 gives 1.
int BillingView::gridColumns(double availableWidth) {
    if (availableWidth > 900)
        return 3;
    if (availableWidth > 600)
        return 2;
    return 1;
}

// Anything that does not convert to an account returns an invalid QVariant, which QML sees as
// undefined.
QVariant BillingView::currentPlanView(const QVariant &me) {
    if (!me.canConvert<BillingAccount>())
        return {};
    return QVariant::fromValue(currentPlan(me.value<BillingAccount>()));
}

QVariantList BillingView::planCardViews(const QVariant &plans, const QVariant &me,
                                        const QString &busyCode) {
    // Stays empty until the account has loaded, so that currentPlanCode() falls back to "free".
    std::optional<BillingAccount> loaded;
    if (me.canConvert<BillingAccount>())
        loaded = me.value<BillingAccount>();
    // value() yields an empty list when the variant holds no plans, so a query still loading
    // produces no cards.
    return qmlview::list(
        planCards(plans.value<QList<SubscriptionPlan>>(), currentPlanCode(loaded), busyCode));
}

QVariantList BillingView::packCardViews(const QVariant &packs, const QString &busyCode) {
    return qmlview::list(packCards(packs.value<QList<CreditPack>>(), busyCode));
}

} // namespace orvane
