// The billing screen's texts and rules: prices, dates, the current plan card, the plan and
// pack cards (current, free and busy states), and the payment rows.
#include "presentation/billing/billing_view.h"

#include <QTest>
#include <QTimeZone>

using namespace orvane;

namespace {

// Sets code, name, amount and, if given, description. No currency is set here, yet planCards
// expects a dollar price. Without a description the optional stays empty, and the pro card relies
// on that to check how a missing text is shown.
SubscriptionPlan plan(const QString &code, const QString &name, qint64 cents,
                      std::optional<QString> description = std::nullopt) {
    SubscriptionPlan p;
    p.code = code;
    p.name = name;
    p.amountCents = cents;
    p.description = std::move(description);
    return p;
}

// The order free, pro, ultra matters: tests pick cards by index 0, 1, 2, and the expected lists in
// planCards_data follow the same positions. The free plan alone has a description.
QList<SubscriptionPlan> threePlans() {
    return {plan("free", "Free", 0, "Listen"), plan("pro", "Pro", 999),
            plan("ultra", "Ultra", 1999)};
}

// Builds the account record. By default it has no subscription and no credits, so me("pro") is an
// account with a plan code but nothing to renew or cancel.
BillingAccount me(const QString &code, std::optional<UserSubscription> sub = std::nullopt,
                  qint64 credits = 0) {
    BillingAccount m;
    m.planCode = code;
    m.subscription = std::move(sub);
    m.creditsBalance = credits;
    return m;
}

// The expiry is fixed at 5 February 2026, the date spelled out in the expected lines of
// currentPlanCard_data; change both together.
UserSubscription subscription(const QString &status, bool autoRenew) {
    UserSubscription s;
    s.status = status;
    s.autoRenew = autoRenew;
    s.expiresAt = QDateTime(QDate(2026, 2, 5), QTime(10, 0), Qt::UTC);
    return s;
}

// The target follows from the kind: "subscription" points at "pro", and any other kind at
// "credits_100". The creation time is 23:30 UTC, so a conversion to a zone ahead of UTC would show
// 2026-03-05 and fail the rows expecting 2026-03-04.
Payment payment(const QString &kind, const QString &status) {
    Payment p;
    p.kind = kind;
    p.status = status;
    p.targetCode = kind == "subscription" ? "pro" : "credits_100";
    p.amountCents = 999;
    p.createdAt = QDateTime(QDate(2026, 3, 4), QTime(23, 30), Qt::UTC);
    return p;
}

} // namespace

// Qt Test finds the tests through the private slots. A slot ending in _data fills a table, and the
// slot of the same name then runs once per row. The tests share no members, so they can be
// reordered or run singly.
class TestBillingView : public QObject {
    Q_OBJECT

private slots:
    // Whole amounts lose their decimals (1000 gives "$10"), while others keep two digits (1050
    // gives "$10.50", 5 gives "$0.05"). USD becomes a "$" with no space; EUR and GBP stay as a
    // code followed by a space.
    void formatPrice_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("text");
        // The cast is needed because a value streamed into a row must have exactly the column's
        // type; a plain 999 is an int and would be rejected. String literals are turned into
        // QString by Qt Test.
        QTest::newRow("999 USD") << qint64(999) << "USD"
                                 << "$9.99";
        QTest::newRow("1000 USD") << qint64(1000) << "USD"
                                  << "$10";
        QTest::newRow("500 EUR") << qint64(500) << "EUR"
                                 << "EUR 5";
        QTest::newRow("1050 USD") << qint64(1050) << "USD"
                                  << "$10.50";
        QTest::newRow("5 USD") << qint64(5) << "USD"
                               << "$0.05";
        QTest::newRow("0 USD") << qint64(0) << "USD"
                               << "$0";
        QTest::newRow("1999 GBP") << qint64(1999) << "GBP"
                                  << "GBP 19.99";
        // The minus sign comes after the currency symbol: -150 cents is "$-1.50", not "-$1.50".
        QTest::newRow("negative") << qint64(-150) << "USD"
                                  << "$-1.50";
        // No thousands separators are added: 123456789 cents stays "1234567.89".
        QTest::newRow("large") << qint64(123456789) << "USD"
                               << "$1234567.89";
    }
    void formatPrice() {
        QFETCH(qint64, cents);
        QFETCH(QString, currency);
        QFETCH(QString, text);
        QCOMPARE(BillingView::_formatPrice(cents, currency), text);
    }

    // The date is read in the value's own time zone. The offset row is 01:30 at +3 hours (10800
    // seconds), which is 22:30 on 4 March in UTC, but the expected text keeps 5 March.
    void formatDate_data() {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("text");
        QTest::newRow("utc late evening")
            << QDateTime(QDate(2026, 3, 4), QTime(23, 30), Qt::UTC) << "2026-03-04";
        // As written: an offset is not converted to another day.
        QTest::newRow("offset after midnight")
            << QDateTime(QDate(2026, 3, 5), QTime(1, 30), QTimeZone(10800)) << "2026-03-05";
        // Years under 1000 are padded to four digits, so 987 becomes "0987".
        QTest::newRow("padded") << QDateTime(QDate(987, 1, 2), QTime(0, 0), Qt::UTC)
                                << "0987-01-02";
        // A default-constructed QDateTime is invalid and must give empty text, not a placeholder.
        QTest::newRow("invalid") << QDateTime() << "";
    }
    void formatDate() {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, text);
        QCOMPARE(BillingView::_formatDate(dateTime), text);
    }

    // The icon depends on the plan code: "bolt" for pro, "premium" for ultra, "sparkle" for free
    // and for a code without its own icon, such as "team". The title shows the code in capitals.
    void currentPlanCard_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("status"); // empty: no subscription
        QTest::addColumn<bool>("autoRenew");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("free, no subscription") << "free"
                                               << "" << false << "sparkle"
                                               << "Current plan: FREE"
                                               << "" << false;
        // The cancel action needs both an active status and auto-renew; the rows below break one
        // of these conditions at a time.
        QTest::newRow("pro active renewing") << "pro"
                                             << "active" << true << "bolt"
                                             << "Current plan: PRO"
                                             << "Renews on 2026-02-05" << true;
        QTest::newRow("ultra active not renewing") << "ultra"
                                                   << "active" << false << "premium"
                                                   << "Current plan: ULTRA"
                                                   << "Renews on 2026-02-05" << false;
        // The status outranks the flag: autoRenew is true here, but a canceled subscription still
        // reads as not renewing and offers no cancel action.
        QTest::newRow("canceled though auto-renew is set")
            << "pro"
            << "canceled" << true << "bolt"
            << "Current plan: PRO"
            << "Access until 2026-02-05 · auto-renew off" << false;
        // A status with no wording of its own is shown as received after "Status: ", and cancel
        // stays hidden even with auto-renew set.
        QTest::newRow("another status") << "team"
                                        << "past_due" << true << "sparkle"
                                        << "Current plan: TEAM"
                                        << "Status: past_due" << false;
    }
    void currentPlanCard() {
        QFETCH(QString, code);
        QFETCH(QString, status);
        QFETCH(bool, autoRenew);
        QFETCH(QString, icon);
        QFETCH(QString, title);
        QFETCH(QString, line);
        QFETCH(bool, cancel);
        std::optional<UserSubscription> sub;
        // An empty status leaves the optional unset, so the first row tests an account without a
        // subscription rather than a subscription whose status is blank.
        if (!status.isEmpty())
            sub = subscription(status, autoRenew);
        // The balance is 120 in every row, so the credits text is shown to be independent of plan
        // and subscription.
        const BillingCurrentPlanView v = BillingView::currentPlan(me(code, sub, 120));
        QCOMPARE(v.icon, icon);
        QCOMPARE(v.title, title);
        QCOMPARE(v.subscriptionLine, line);
        QCOMPARE(v.showCancel, cancel);
        QCOMPARE(v.creditsText, QString("120 credits"));
    }

    // Before the account is loaded there is no plan code to compare with, and the code falls back
    // to "free". Both ways in are checked: the typed function with std::nullopt and the QVariant
    // one with an invalid QVariant.
    void freeCountsAsCurrentUntilMeIsRead() {
        QCOMPARE(BillingView::currentPlanCode(std::nullopt), QString("free"));
        QCOMPARE(BillingView::currentPlanCode(me("pro")), QString("pro"));
        // Through the QML entry: no value yet.
        const QVariantList cards =
            BillingView::planCardViews(QVariant::fromValue(threePlans()), QVariant(), QString());
        QCOMPARE(cards.size(), 3);
        // The cards come back wrapped in QVariant. If the type inside did not match, value() would
        // return a default-constructed card, so the label check below also guards the unwrapping.
        const auto free = cards[0].value<BillingPlanCardView>();
        QVERIFY(free.isCurrent);
        QCOMPARE(free.buttonLabel, QString("Current"));
        QVERIFY(!cards[1].value<BillingPlanCardView>().isCurrent);
        // Once an account is passed, the mark moves: with "ultra", the free card loses it and the
        // third card gains it.
        const auto loaded = BillingView::planCardViews(QVariant::fromValue(threePlans()),
                                                       QVariant::fromValue(me("ultra")), {});
        QVERIFY(!loaded[0].value<BillingPlanCardView>().isCurrent);
        QVERIFY(loaded[2].value<BillingPlanCardView>().isCurrent);
    }

    // The three lists run in parallel with threePlans(): entry 0 is free, 1 is pro, 2 is ultra. A
    // new plan there needs a new entry in each list.
    void planCards_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("busy");
        // Per plan (free, pro, ultra): label and enabled.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<QList<bool>>("muted");
        QTest::newRow("free current")
            << "free"
            << "" << QStringList{"Current", "Get Pro", "Get Ultra"}
            << QList<bool>{false, true, true} << QList<bool>{true, false, false};
        // The free plan is never offered for purchase: when another plan is current, its card
        // reads "Free forever" and is disabled and muted.
        QTest::newRow("pro current")
            << "pro"
            << "" << QStringList{"Free forever", "Current", "Get Ultra"}
            << QList<bool>{false, false, true} << QList<bool>{true, true, false};
        // Busy and muted are separate states: the ultra button is disabled while opening but not
        // muted, unlike the current plan's button, which is both. The pro card stays available.
        QTest::newRow("ultra busy: only its card")
            << "free"
            << "ultra" << QStringList{"Current", "Get Pro", "Opening…"}
            << QList<bool>{false, true, false} << QList<bool>{true, false, false};
        // The busy code may name a plan or a pack. A pack code matches no plan, so the result
        // equals the "pro current" row.
        QTest::newRow("a pack busy: plans untouched")
            << "pro"
            << "credits_100" << QStringList{"Free forever", "Current", "Get Ultra"}
            << QList<bool>{false, false, true} << QList<bool>{true, true, false};
        // When one code is both current and busy, the label stays "Current" instead of "Opening…".
        QTest::newRow("current wins over busy")
            << "pro"
            << "pro" << QStringList{"Free forever", "Current", "Get Ultra"}
            << QList<bool>{false, false, true} << QList<bool>{true, true, false};
    }
    void planCards() {
        QFETCH(QString, current);
        QFETCH(QString, busy);
        QFETCH(QStringList, labels);
        QFETCH(QList<bool>, enabled);
        QFETCH(QList<bool>, muted);
        const auto cards = BillingView::planCards(threePlans(), current, busy);
        QCOMPARE(cards.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(cards[i].buttonLabel, labels[i]);
            QCOMPARE(cards[i].buttonEnabled, enabled[i]);
            QCOMPARE(cards[i].mutedButton, muted[i]);
            // The current mark is worked out from the card's own code, so it must follow the plan
            // code and not the position in the list.
            QCOMPARE(cards[i].isCurrent, cards[i].code == current);
        }
        // A zero price reads "Free" on a plan card, although _formatPrice(0, "USD") gives "$0".
        // Paid plans get the formatted price plus "/mo".
        QCOMPARE(cards[0].priceText, QString("Free"));
        QCOMPARE(cards[1].priceText, QString("$9.99/mo"));
        QCOMPARE(cards[0].description, QString("Listen"));
        // The pro plan has no description, and the card turns that into an empty string. QString
        // treats null and empty as equal, so either passes.
        QCOMPARE(cards[1].description, QString());
    }

    // A zero bonus leaves out the sum altogether; otherwise the text spells it out, with 100 + 20
    // giving 120.
    void packCards_data() {
        QTest::addColumn<qint64>("credits");
        QTest::addColumn<qint64>("bonus");
        QTest::addColumn<QString>("text");
        QTest::newRow("no bonus") << qint64(100) << qint64(0) << "100 credits";
        QTest::newRow("bonus") << qint64(100) << qint64(20) << "100 + 20 bonus = 120 credits";
    }
    void packCards() {
        QFETCH(qint64, credits);
        QFETCH(qint64, bonus);
        QFETCH(QString, text);
        CreditPack a;
        a.code = "a";
        a.name = "A";
        a.amountCents = 500;
        a.currency = "EUR";
        a.credits = credits;
        a.bonusCredits = bonus;
        // The second pack differs from the first in its code alone, so the busy state below can be
        // told apart by nothing else.
        CreditPack b = a;
        b.code = "b";
        const auto idle = BillingView::packCards({a, b}, {});
        QCOMPARE(idle[0].creditsText, text);
        QCOMPARE(idle[0].priceText, QString("EUR 5"));
        QCOMPARE(idle[0].buttonLabel, QString("Buy credits"));
        QVERIFY(idle[0].buttonEnabled && idle[1].buttonEnabled);
        // With "b" busy, the second card changes label and is disabled, while the first can still
        // be bought.
        const auto busy = BillingView::packCards({a, b}, "b");
        QCOMPARE(busy[0].buttonLabel, QString("Buy credits"));
        QVERIFY(busy[0].buttonEnabled);
        QCOMPARE(busy[1].buttonLabel, QString("Opening…"));
        QVERIFY(!busy[1].buttonEnabled);
    }

    // An invalid QVariant stands for no credits amount and an empty payUrl for no pay page; the
    // test body turns both into unset optionals.
    void paymentRows_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QVariant>("creditsAmount");
        QTest::addColumn<QString>("payUrl");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("tappable");
        QTest::newRow("paid subscription") << "subscription"
                                           << "paid" << QVariant() << "" << false << "calendar"
                                           << BillingView::kPaidColor << "Subscription: pro"
                                           << "2026-03-04 · paid" << false;
        // The subtitle joins date, status and, in test mode, "test" with " · ". A known credits
        // amount follows the target code in brackets. A pending payment with a pay page is the one
        // case here that can be tapped.
        QTest::newRow("pending credits with amount and pay page")
            << "credits"
            << "pending" << QVariant(qint64(120)) << "http://pay/o1" << true << "bolt"
            << BillingView::kPendingColor << "Credits: credits_100 (120)"
            << "2026-03-04 · pending · test" << true;
        QTest::newRow("pending without pay page")
            << "credits"
            << "pending" << QVariant() << "" << false << "bolt" << BillingView::kPendingColor
            << "Credits: credits_100"
            << "2026-03-04 · pending" << false;
        // A pay page alone is not enough: a partial payment has one and still can't be tapped. It
        // shares the pending colour.
        QTest::newRow("partial") << "credits"
                                 << "partial" << QVariant() << "http://pay/o2" << false << "bolt"
                                 << BillingView::kPendingColor << "Credits: credits_100"
                                 << "2026-03-04 · partial" << false;
        QTest::newRow("failed") << "subscription"
                                << "failed" << QVariant() << "" << false << "calendar"
                                << BillingView::kFailedColor << "Subscription: pro"
                                << "2026-03-04 · failed" << false;
        // A status without its own colour falls back to kOtherColor, while its name is still shown
        // as received.
        QTest::newRow("refunded") << "subscription"
                                  << "refunded" << QVariant() << "" << false << "calendar"
                                  << BillingView::kOtherColor << "Subscription: pro"
                                  << "2026-03-04 · refunded" << false;
    }
    void paymentRows() {
        QFETCH(QString, kind);
        QFETCH(QString, status);
        QFETCH(QVariant, creditsAmount);
        QFETCH(QString, payUrl);
        QFETCH(bool, testMode);
        Payment p = payment(kind, status);
        // isValid() separates "no amount" from an amount of 0, which toLongLong() alone could not
        // do.
        if (creditsAmount.isValid())
            p.creditsAmount = creditsAmount.toLongLong();
        if (!payUrl.isEmpty())
            p.providerPayUrl = payUrl;
        p.testMode = testMode;
        const auto rows = BillingView::paymentRows({p});
        QCOMPARE(rows.size(), 1);
        const auto &row = rows.first();
        // QTEST compares with the named column of the current row directly, so the last five
        // columns need no QFETCH.
        QTEST(row.icon, "icon");
        QTEST(row.iconColor, "color");
        QTEST(row.title, "title");
        QTEST(row.subtitle, "subtitle");
        QTEST(row.tappable, "tappable");
        QCOMPARE(row.amountText, QString("$9.99"));
        // The row carries the pay address only when it can be tapped. In the "partial" row the
        // payment holds an address, but the row's payUrl must be empty.
        QCOMPARE(row.payUrl, row.tappable ? payUrl : QString());
    }

    void paymentRowsKeepTheOrderReceived() {
        Payment a = payment("subscription", "paid");
        Payment b = payment("credits", "failed");
        b.createdAt = a.createdAt.addDays(10); // newer, but second as received
        // The second payment is dated 14 March and the first 4 March, so sorting by newest would
        // swap the titles checked below.
        const auto rows = BillingView::paymentRows({a, b});
        QCOMPARE(rows[0].title, QString("Subscription: pro"));
        QCOMPARE(rows[1].title, QString("Credits: credits_100"));
    }

    // Both limits are exclusive: a width must exceed 900 for three columns and exceed 600 for two.
    // So 900 gives 2, 900.5 gives 3 and 600 gives 1.
    void gridColumns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("wide") << 1200.0 << 3;
        QTest::newRow("just above 900") << 900.5 << 3;
        QTest::newRow("900") << 900.0 << 2;
        QTest::newRow("601") << 601.0 << 2;
        QTest::newRow("600") << 600.0 << 1;
        QTest::newRow("narrow") << 320.0 << 1;
    }
    void gridColumns() {
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(BillingView::gridColumns(width), columns);
    }
};

// Runs the tests without creating an application object. The .moc include below is needed because
// a class with Q_OBJECT is defined in this .cpp.
QTEST_APPLESS_MAIN(TestBillingView)
#include "tst_billing_view.moc"
