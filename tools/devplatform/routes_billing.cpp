/*
 * Sells subscription plans and credit packs and keeps a record of the payments for them. Prices
 * and perks live in two constant tables, which the public list routes print and the checkout
 * routes look up by code. A checkout adds a 'pending' row to payments and answers with a pay URL,
 * but grants nothing yet. completePayment() is the second half: given the order id, it turns that
 * row to 'paid' and then starts the subscription or adds the credits. The other routes read a
 * user's billing state and payment history or cancel a subscription.
 */
#include "json_writer.h"
#include "platform.h"

#include <QDateTime>
#include <QUuid>

namespace orvane::platform {

namespace {

// Rows of kPlans are filled by position, so a member moved or inserted here shifts their values.
// Amounts are in US cents: 999 is 9.99 USD. An amount of 0 marks a plan that the checkout route
// turns away.
struct Plan {
    const char *code, *name, *description;
    int amountCents, monthlyCredits, sortOrder;
    bool downloads, priority, earlyAccess;
};
const Plan kPlans[] = {
    {"free", "Free", "Listen to the whole catalogue with ads between albums.", 0, 0, 0, false,
     false, false},
    {"pro", "Pro", "Downloads, 500 credits a month and the priority queue.", 999, 500, 1, true,
     true, false},
    {"ultra", "Ultra", "Everything in Pro, 2000 credits a month and early access.", 1999, 2000, 2,
     true, true, true},
};

// Credits and bonus are kept apart so that the pack list can show the bonus on its own, while
// checkout sells the sum: "credits_500" grants 500 + 50 = 550.
struct Pack {
    const char *code, *name;
    int amountCents, credits, bonus, sortOrder;
};
const Pack kPacks[] = {
    {"credits_100", "Starter pack", 499, 100, 0, 0},
    {"credits_500", "Creator pack", 1999, 500, 50, 1},
    {"credits_1200", "Studio pack", 3999, 1200, 300, 2},
};

// The match is exact and case-sensitive: "pro" is found, "Pro" is not. The pointer leads into the
// constant table, so it stays valid and nobody frees it; nullptr means an unknown code and has to
// be tested for.
const Plan *findPlan(const QString &code) {
    for (const Plan &p : kPlans) {
        if (code == QLatin1String(p.code))
            return &p;
    }
    return nullptr;
}

const Pack *findPack(const QString &code) {
    for (const Pack &p : kPacks) {
        if (code == QLatin1String(p.code))
            return &p;
    }
    return nullptr;
}

// The braces are dropped because the order id is put into the pay URL as it stands.
QString uuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Opens an order without granting anything. Price and credits are copied into the payment row, so
// a later change to kPacks leaves open orders as they were. For a subscription credits is empty
// and stored as NULL, since completePayment() looks up the monthly credits in kPlans.
Response checkout(Platform &p, qint64 user, const QString &kind, const QString &code,
                  int amountCents, std::optional<int> credits) {
    const QString order = uuid();
    const QString invoice = uuid();
    p.db().exec(
        QStringLiteral("INSERT INTO payments (order_id, user_id, kind, status, target_code, "
                       "credits_amount, amount_cents, currency, invoice_uuid, created_at) "
                       "VALUES (?, ?, ?, 'pending', ?, ?, ?, 'USD', ?, ?)"),
        {order, user, kind, code, credits ? QVariant(*credits) : QVariant(), amountCents, invoice,
         isoNow()});
    JsonWriter w;
    w.beginObject().field("order_id", order);
    w.field("pay_url", p.baseUrl() + QStringLiteral("/checkout/") + order);
    w.field("provider_invoice_uuid", invoice).field("amount_cents", amountCents);
    w.field("currency", "USD").field("test_mode", true).endObject();
    return Response::json(w.take(), 201);
}

} // namespace

// Marks a pending order paid and grants what it bought; false when it was not pending.
bool completePayment(Platform &p, const QString &order) {
    // The pending test, the status change and the grant share one transaction, so they are
    // committed together. A second call for the same order finds no 'pending' row and returns
    // false, which keeps an order from being granted twice.
    Transaction tx(p.db());
    QSqlQuery q = p.db().exec(QStringLiteral("SELECT user_id, kind, target_code, credits_amount "
                                             "FROM payments WHERE order_id = ? AND status = "
                                             "'pending'"),
                              {order});
    if (!q.next())
        return false;
    const qint64 user = q.value(0).toLongLong();
    const QString kind = q.value(1).toString();
    const QString code = q.value(2).toString();
    // A subscription has NULL in this column, which becomes 0 here; the subscription branch does
    // not read it.
    const qint64 credits = q.value(3).toLongLong();
    // The values are already copied out, so the read can be closed before the same connection
    // starts writing.
    q.finish();
    const QString now = isoNow();
    p.db().exec(
        QStringLiteral("UPDATE payments SET status = 'paid', paid_at = ? WHERE order_id = ?"),
        {now, order});
    if (kind == QLatin1String("subscription")) {
        const Plan *plan = findPlan(code);
        // The month counts from now, in UTC, and time left on an earlier subscription is not
        // added. addMonths() falls back to the last day of a shorter month: paid on 31 January, it
        // ends on the last day of February.
        const QString expires = QDateTime::currentDateTimeUtc().addMonths(1).toString(Qt::ISODate);
        // ON CONFLICT needs a unique user_id, so a user has one subscription row. Renewing or
        // changing plan overwrites it and makes a canceled one active again. The id is not in the
        // update list, so the first one stays and the new uuid is dropped.
        p.db().exec(
            QStringLiteral("INSERT INTO subscriptions (id, user_id, plan_code, status, "
                           "started_at, expires_at, auto_renew, last_payment_id) "
                           "VALUES (?, ?, ?, 'active', ?, ?, 1, ?) "
                           "ON CONFLICT (user_id) DO UPDATE SET plan_code = excluded.plan_code, "
                           "status = 'active', started_at = excluded.started_at, "
                           "expires_at = excluded.expires_at, auto_renew = 1, "
                           "last_payment_id = excluded.last_payment_id"),
            {uuid(), user, code, now, expires, order});
        // The billing/me route works out the perks from users.plan_code, so it has to change along
        // with the subscription row. Credits are added to the balance: 120 left plus "pro" gives
        // 620. A code that is not in kPlans adds 0.
        p.db().exec(
            QStringLiteral("UPDATE users SET plan_code = ?, credits = credits + ? WHERE id = ?"),
            {code, plan ? plan->monthlyCredits : 0, user});
    } else {
        // The bonus was added in at checkout, so nothing more is looked up here: "credits_1200"
        // brings 1200 + 300 = 1500.
        p.db().exec(QStringLiteral("UPDATE users SET credits = credits + ? WHERE id = ?"),
                    {credits, user});
    }
    tx.commit();
    return true;
}

// Handlers that need the platform hold it by reference, so it must outlive the routes registered
// here.
void registerBillingRoutes(Platform &p) {
    Router &r = p.router();

    r.add("GET", QStringLiteral("/api/v1/billing/plans"), Access::Public, [](Request &) {
        JsonWriter w;
        w.beginArray();
        for (const Plan &plan : kPlans) {
            w.beginObject().field("code", plan.code).field("name", plan.name);
            w.field("description", plan.description).field("amount_cents", plan.amountCents);
            w.field("currency", "USD").field("monthly_credits", plan.monthlyCredits);
            w.field("sort_order", plan.sortOrder).field("has_downloads", plan.downloads);
            w.field("has_priority_queue", plan.priority)
                .field("has_early_access", plan.earlyAccess);
            w.field("is_active", true).endObject();
        }
        w.endArray();
        return Response::json(w.take());
    });
    r.add("GET", QStringLiteral("/api/v1/billing/credit-packs"), Access::Public, [](Request &) {
        JsonWriter w;
        w.beginArray();
        for (const Pack &pack : kPacks) {
            w.beginObject().field("code", pack.code).field("name", pack.name);
            w.field("amount_cents", pack.amountCents).field("credits", pack.credits);
            // A pack without a bonus, such as "credits_100", leaves the field out, so a client has
            // to read a missing bonus_credits as zero.
            if (pack.bonus)
                w.field("bonus_credits", pack.bonus);
            w.field("sort_order", pack.sortOrder).field("is_active", true).endObject();
        }
        w.endArray();
        return Response::json(w.take());
    });
    r.add("GET", QStringLiteral("/api/v1/billing/me"), Access::User, [&p](Request &req) {
        QSqlQuery u = p.db().exec(
            QStringLiteral("SELECT plan_code, credits FROM users WHERE id = ?"), {*req.userId});
        u.next();
        const QString planCode = u.value(0).toString();
        const qint64 credits = u.value(1).toLongLong();
        // This is null when the stored code is not in kPlans; the perk fields below test for that
        // and then report false.
        const Plan *plan = findPlan(planCode);
        JsonWriter w;
        w.beginObject().field("plan_code", planCode);
        QSqlQuery s = p.db().exec(QStringLiteral("SELECT id, plan_code, status, started_at, "
                                                 "expires_at, auto_renew, last_payment_id FROM "
                                                 "subscriptions WHERE user_id = ?"),
                                  {*req.userId});
        // A user with no subscription row gets an answer without the "subscription" key, not an
        // empty object.
        if (s.next()) {
            w.key("subscription").beginObject();
            w.field("id", s.value(0).toString()).field("plan_code", s.value(1).toString());
            w.field("status", s.value(2).toString()).field("started_at", s.value(3).toString());
            w.field("expires_at", s.value(4).toString()).field("auto_renew", s.value(5).toBool());
            w.optional("last_payment_id", s.value(6)).endObject();
        }
        w.field("credits_balance", credits);
        w.field("can_download", plan && plan->downloads);
        w.field("has_priority_queue", plan && plan->priority);
        w.field("has_early_access", plan && plan->earlyAccess).endObject();
        return Response::json(w.take());
    });
    r.add("GET", QStringLiteral("/api/v1/billing/payments"), Access::User, [&p](Request &req) {
        // A missing value takes the fallback, while one outside 0 to max is refused and not
        // clamped: limit=101 gives a 422.
        auto number = [&req](const char *key, int fallback, int max) {
            const QString t = req.queryValue(QLatin1String(key));
            if (t.isEmpty())
                return fallback;
            bool ok = false;
            const int v = t.toInt(&ok);
            if (!ok || v < 0 || v > max)
                throw HttpError(422,
                                QStringLiteral("\"%1\" is out of range").arg(QLatin1String(key)));
            return v;
        };
        const int offset = number("offset", 0, 1'000'000);
        // The check above lets 0 through, and a limit of 0 would give an empty page, so it is
        // raised to 1.
        const int limit = qMax(1, number("limit", 20, 100));
        // Counts the user's payments across all pages, so a client can work out the paging: a
        // total of 45 with a limit of 20 makes three pages.
        const qint64 total =
            p.db()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM payments WHERE user_id = ?"),
                        {*req.userId})
                .toLongLong();
        // The rowid settles ties between orders with the same created_at; without it such rows
        // could swap places between two pages.
        QSqlQuery q = p.db().exec(
            QStringLiteral(
                "SELECT order_id, kind, status, target_code, credits_amount, amount_cents, "
                "currency, invoice_uuid, created_at, paid_at FROM payments WHERE "
                "user_id = ? ORDER BY created_at DESC, rowid DESC LIMIT ? OFFSET ?"),
            {*req.userId, limit, offset});
        JsonWriter w;
        w.beginObject().key("items").beginArray();
        while (q.next()) {
            const bool pending = q.value(2).toString() == QLatin1String("pending");
            w.beginObject().field("order_id", q.value(0).toString());
            w.field("kind", q.value(1).toString()).field("status", q.value(2).toString());
            w.field("target_code", q.value(3).toString());
            w.optional("credits_amount", q.value(4));
            w.field("amount_cents", q.value(5).toLongLong())
                .field("currency", q.value(6).toString());
            w.field("provider", "devpay").field("provider_invoice_uuid", q.value(7).toString());
            // completePayment() accepts an order only while it is pending, so the pay URL is left
            // out once that is over.
            if (pending)
                w.field("provider_pay_url",
                        p.baseUrl() + QStringLiteral("/checkout/") + q.value(0).toString());
            // This must agree with the single month that completePayment() adds to expires_at.
            if (q.value(1).toString() == QLatin1String("subscription"))
                w.field("period_months", 1);
            w.field("test_mode", true).field("created_at", q.value(8).toString());
            w.optional("paid_at", q.value(9)).endObject();
        }
        w.endArray()
            .field("total", total)
            .field("offset", offset)
            .field("limit", limit)
            .endObject();
        return Response::json(w.take());
    });
    r.add("POST", QStringLiteral("/api/v1/billing/subscriptions/checkout"), Access::User,
          [&p](Request &req) {
              const QString code = requireText(jsonBody(req), QStringLiteral("plan_code"));
              const Plan *plan = findPlan(code);
              if (!plan)
                  throw HttpError(404, QStringLiteral("Unknown plan"));
              // A free plan would otherwise open an order for 0 cents. The request names just the
              // plan; the price comes from kPlans.
              if (plan->amountCents == 0)
                  throw HttpError(422, QStringLiteral("The free plan needs no checkout"));
              return checkout(p, *req.userId, QStringLiteral("subscription"), code,
                              plan->amountCents, std::nullopt);
          });
    r.add("POST", QStringLiteral("/api/v1/billing/credits/checkout"), Access::User,
          [&p](Request &req) {
              const QString code = requireText(jsonBody(req), QStringLiteral("pack_code"));
              const Pack *pack = findPack(code);
              if (!pack)
                  throw HttpError(404, QStringLiteral("Unknown credit pack"));
              return checkout(p, *req.userId, QStringLiteral("credits"), code, pack->amountCents,
                              pack->credits + pack->bonus);
          });
    r.add("POST", QStringLiteral("/api/v1/billing/subscriptions/cancel"), Access::User,
          [&p](Request &req) {
              // The status test sits inside the UPDATE, so one statement both checks and cancels.
              // No row changed means there is no subscription or it is already canceled, and both
              // give a 409. The columns expires_at and users.plan_code are not touched, so
              // billing/me goes on reporting the plan's perks.
              QSqlQuery q =
                  p.db().exec(QStringLiteral("UPDATE subscriptions SET status = 'canceled', "
                                             "auto_renew = 0 WHERE user_id = ? AND "
                                             "status = 'active'"),
                              {*req.userId});
              if (q.numRowsAffected() == 0)
                  throw HttpError(409, QStringLiteral("No active subscription"));
              return Response::json(R"({"status":"canceled"})");
          });
}

} // namespace orvane::platform
