// The billing wire records: what each one keeps, its defaults, and that every broken rule
// (missing or null required key, wrong type, a validated key of the wrong type, a date-time
// that does not parse) fails the read with a text naming the key.
#include "data/billing/billing_dto.h"
#include "data/dtos/json_read.h"

#include <QTest>
#include <QTimeZone>
#include <limits>

using namespace orvane;

namespace {

JsonValue json(const QByteArray &text) {
    return JsonValue::parse(text);
}

// Reads one record by its name; used by the failure tables.
void readRecord(const QString &record, const JsonValue &map) {
    // The records that come back are dropped, because the failure tables care only about the
    // exception thrown on the way. QFAIL leaves just this helper, so after an unknown name the
    // calling test carries on to its own "read without error" failure.
    if (record == "me")
        MeBillingDto::fromMap(map);
    else if (record == "subscription")
        UserSubscriptionDto::fromMap(map);
    else if (record == "plan")
        SubscriptionPlanDto::fromMap(map);
    else if (record == "pack")
        CreditPackDto::fromMap(map);
    else if (record == "payment")
        PaymentDto::fromMap(map);
    else if (record == "payments")
        PaymentListDto::fromMap(map);
    else if (record == "checkout")
        CheckoutResultDto::fromMap(map);
    else
        QFAIL(qPrintable("unknown record " + record));
}

// The sample records have no space after a colon, since with() finds a key by searching for its
// quoted name followed directly by the colon. With a space there, with() would treat the key as
// absent and, on removal, hand the record back unchanged. auto_renew is true so that a test
// dropping the key can tell the default from the stored value.
const QByteArray kSubscription =
    R"({"id":"s1","plan_code":"pro","status":"active","started_at":"2026-01-05T10:00:00Z",)"
    R"("expires_at":"2026-02-05T10:00:00Z","auto_renew":true,"last_payment_id":"o1"})";
// The currency is EUR, not the USD a plan gets when the key is left out, so reading it back proves
// that the stored value was used.
const QByteArray kPlan =
    R"({"code":"pro","name":"Pro","description":"More","amount_cents":999,"currency":"EUR",)"
    R"("monthly_credits":500,"sort_order":1,"has_downloads":true,"has_priority_queue":true,)"
    R"("has_early_access":false,"is_active":true})";
const QByteArray kPack = R"({"code":"c100","name":"Starter","amount_cents":499,"currency":"USD",)"
                         R"("credits":100,"bonus_credits":20,"sort_order":0,"is_active":true})";
const QByteArray kPayment =
    R"({"order_id":"o1","kind":"credits","status":"pending","target_code":"c100",)"
    R"("credits_amount":120,"amount_cents":499,"currency":"USD","provider":"devpay",)"
    R"("provider_invoice_uuid":"inv","provider_pay_url":"http://pay/o1","period_months":1,)"
    R"("test_mode":true,"created_at":"2026-03-04T23:30:00Z","paid_at":null})";
const QByteArray kCheckout = R"({"order_id":"o1","pay_url":"http://pay/o1",)"
                             R"("provider_invoice_uuid":"inv","amount_cents":999,)"
                             R"("currency":"USD","test_mode":true})";

// The record with one key replaced (or removed when `value` is empty).
QByteArray with(const QByteArray &record, const QByteArray &key, const QByteArray &value) {
    // Works on the text and not on a parsed tree, so the rest of the record stays exactly as
    // written. An empty value means removal, while the text null is an ordinary replacement that
    // leaves the key in place.
    QByteArray out = record;
    // The opening quote and the colon are part of the search, so "credits" does not match inside
    // "bonus_credits", nor the text value in "kind":"credits". The first hit wins, which suits
    // these records because none of them nests another object.
    const QByteArray needle = '"' + key + "\":";
    const qsizetype start = out.indexOf(needle);
    if (start < 0) {
        if (value.isEmpty())
            return out;
        // Goes in just before the final brace, so the record has to end with that brace, without
        // trailing spaces, and must already hold a member for the leading comma to follow.
        out.insert(out.size() - 1, ",\"" + key + "\":" + value);
        return out;
    }
    // The value ends at the next top-level comma or the closing brace.
    qsizetype end = start + needle.size();
    // Commas inside a nested list or object do not end the value: in {"a":[1,2],"b":3} the comma
    // after 1 is met at depth 1 and passed over, and the one after the list, at depth 0, ends it.
    int depth = 0;
    bool inText = false;
    for (; end < out.size(); ++end) {
        const char c = out[end];
        // Inside a text, commas and brackets are plain characters. A backslash skips the character
        // after it, so an escaped quote does not close the text early.
        if (inText) {
            if (c == '\\')
                ++end;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"')
            inText = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if ((c == '}' || c == ']') && depth > 0)
            --depth;
        else if ((c == ',' || c == '}') && depth == 0)
            break;
    }
    if (value.isEmpty()) {
        // Remove the member and one separating comma.
        qsizetype from = start;
        // A member followed by another takes the comma after it; the last one takes the comma
        // before it. Dropping limit from {"items":[],"total":0,"offset":0,"limit":20} stops at the
        // closing brace, steps back over the comma and leaves {"items":[],"total":0,"offset":0}. A
        // comma left behind would make the JSON invalid, and the row would no longer test the key.
        qsizetype to = end;
        if (out[to] == ',')
            ++to;
        else if (from > 0 && out[from - 1] == ',')
            --from;
        out.remove(from, to - from);
    } else {
        // Swaps the old value alone, whose length is what remains after taking off the key and the
        // colon. For "status":"active" that is eight characters, the quotes included.
        out.replace(start + needle.size(), end - start - needle.size(), value);
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, except those ending in _data, which it calls first to
// fill the table of the test with the same name. That test then runs once per row, and QFETCH
// finds the columns by the names given to addColumn.
class TestBillingDto : public QObject {
    Q_OBJECT

private slots:
    void completeRecordsKeepTheirFields() {
        // The subscription is spliced in as a nested object, so UserSubscriptionDto is read here
        // through MeBillingDto and not on its own.
        const MeBillingDto me = MeBillingDto::fromMap(
            json(R"({"plan_code":"pro","subscription":)" + kSubscription +
                 R"(,"credits_balance":1234,"can_download":true,"has_priority_queue":false,)"
                 R"("has_early_access":false})"));
        QCOMPARE(me.planCode, QString("pro"));
        QCOMPARE(me.creditsBalance, 1234);
        // QVERIFY leaves the test on failure, so an absent subscription is reported here instead
        // of being dereferenced below.
        QVERIFY(me.subscription);
        QCOMPARE(me.subscription->status, QString("active"));
        QVERIFY(me.subscription->autoRenew);
        QCOMPARE(me.subscription->expiresAt, QDateTime(QDate(2026, 2, 5), QTime(10, 0), Qt::UTC));
        QCOMPARE(me.canDownload, std::optional<bool>(true));
        QCOMPARE(me.toEntity().canDownload, std::optional<bool>(true));
        // Said false, and not said at all, are two answers: only the first removes downloads.
        QCOMPARE(MeBillingDto::fromMap(json(R"({"can_download":false})")).canDownload,
                 std::optional<bool>(false));
        QCOMPARE(MeBillingDto::fromMap(json(R"({"plan_code":"free"})")).canDownload, std::nullopt);

        const SubscriptionPlanDto plan = SubscriptionPlanDto::fromMap(json(kPlan));
        QCOMPARE(plan.code, QString("pro"));
        QCOMPARE(plan.name, QString("Pro"));
        QCOMPARE(plan.description, std::optional<QString>("More"));
        QCOMPARE(plan.amountCents, 999);
        QCOMPARE(plan.currency, QString("EUR"));
        // 999 cents is above zero; the plan with amount_cents 0 in optionalKeysTakeTheirDefaults
        // is the free counterpart.
        QVERIFY(!plan.isFree());

        const CreditPackDto pack = CreditPackDto::fromMap(json(kPack));
        QCOMPARE(pack.code, QString("c100"));
        QCOMPARE(pack.name, QString("Starter"));
        QCOMPARE(pack.amountCents, 499);
        QCOMPARE(pack.credits, 100);
        QCOMPARE(pack.bonusCredits, 20);

        const PaymentDto payment = PaymentDto::fromMap(json(kPayment));
        QCOMPARE(payment.kind, QString("credits"));
        QCOMPARE(payment.status, QString("pending"));
        QCOMPARE(payment.targetCode, QString("c100"));
        QCOMPARE(payment.creditsAmount, std::optional<qint64>(120));
        QCOMPARE(payment.amountCents, 499);
        QCOMPARE(payment.providerPayUrl, std::optional<QString>("http://pay/o1"));
        QVERIFY(payment.testMode);
        // QDateTime compares instants, so this checks the moment and not which zone or offset the
        // value carries; dateTimesAcceptIsoForms looks at the date as written.
        QCOMPARE(payment.createdAt, QDateTime(QDate(2026, 3, 4), QTime(23, 30), Qt::UTC));

        QCOMPARE(CheckoutResultDto::fromMap(json(kCheckout)).payUrl, QString("http://pay/o1"));
    }

    // Every stored field reaches the domain record, in its own place.
    void domainRecordsCarryEveryStoredField() {
        const QDateTime expires(QDate(2026, 2, 5), QTime(10, 0), Qt::UTC);
        const QDateTime created(QDate(2026, 3, 4), QTime(23, 30), Qt::UTC);

        const BillingAccount me =
            MeBillingDto::fromMap(json(R"({"plan_code":"pro","credits_balance":7,"subscription":)" +
                                       kSubscription + "}"))
                .toEntity();
        // The outer parentheses keep the commas inside the braces from being read as extra macro
        // arguments. The values are positional, so reordering the members of the domain record
        // means reordering them here as well.
        QCOMPARE(me, (BillingAccount{"pro", UserSubscription{"active", expires, true}, 7}));
        // An empty object has to give the same account as a default-built BillingAccount. The
        // reader's defaults, among them the plan code "free", and those of the domain record must
        // therefore change together.
        QCOMPARE(MeBillingDto::fromMap(json("{}")).toEntity(), BillingAccount{});

        QCOMPARE(SubscriptionPlanDto::fromMap(json(kPlan)).toEntity(),
                 (SubscriptionPlan{"pro", "Pro", QString("More"), 999, "EUR"}));
        // The three numbers differ (499, 100 and 20), so a mix-up of price, credits and bonus
        // shows up as a mismatch.
        QCOMPARE(CreditPackDto::fromMap(json(kPack)).toEntity(),
                 (CreditPack{"c100", "Starter", 499, "USD", 100, 20}));

        // The order id and the provider's invoice from kPayment are not among these values; the
        // domain payment is compared on the fields listed here.
        const Payment payment{
            "credits", "pending", "c100", qint64(120), 499, "USD", QString("http://pay/o1"),
            true,      created};
        QCOMPARE(PaymentDto::fromMap(json(kPayment)).toEntity(), payment);
        const PaymentPage page =
            PaymentListDto::fromMap(json(R"({"items":[)" + kPayment + "," + kPayment +
                                         R"(],"total":2,"offset":0,"limit":20})"))
                .toEntity();
        QCOMPARE(page.items, (QList<Payment>{payment, payment}));

        QCOMPARE(CheckoutResultDto::fromMap(json(kCheckout)).toEntity().payUrl,
                 QString("http://pay/o1"));
    }

    void optionalKeysTakeTheirDefaults() {
        const MeBillingDto me = MeBillingDto::fromMap(json("{}"));
        QCOMPARE(me.planCode, QString("free"));
        QCOMPARE(me.creditsBalance, 0);
        QVERIFY(!me.subscription);
        // Null counts as missing for optional keys.
        const MeBillingDto nulls = MeBillingDto::fromMap(
            json(R"({"plan_code":null,"subscription":null,"credits_balance":null})"));
        QCOMPARE(nulls.planCode, QString("free"));
        QVERIFY(!nulls.subscription);

        // kSubscription says true, so a false here can come only from the default.
        const auto sub = UserSubscriptionDto::fromMap(json(with(kSubscription, "auto_renew", "")));
        QVERIFY(!sub.autoRenew);

        // This plan, and the pack and the payment below, hold just the keys whose absence is an
        // error, so what the checks find in the other fields must come from the defaults.
        const auto plan =
            SubscriptionPlanDto::fromMap(json(R"({"code":"free","name":"Free","amount_cents":0})"));
        QVERIFY(plan.isFree());
        QCOMPARE(plan.currency, QString("USD"));
        QVERIFY(!plan.description);

        const auto pack = CreditPackDto::fromMap(
            json(R"({"code":"c","name":"C","amount_cents":100,"credits":10})"));
        QCOMPARE(pack.bonusCredits, 0);
        QCOMPARE(pack.currency, QString("USD"));

        const auto payment = PaymentDto::fromMap(
            json(R"({"order_id":"o","kind":"subscription","status":"paid","target_code":"pro",)"
                 R"("amount_cents":999,"created_at":"2026-01-01T00:00:00Z"})"));
        QVERIFY(!payment.creditsAmount);
        QVERIFY(!payment.providerPayUrl);
        QVERIFY(!payment.testMode);
        QCOMPARE(payment.currency, QString("USD"));
    }

    void numbersAreTruncatedToIntegers_data() {
        // The value is kept as raw JSON text, because its spelling, such as 1050 against 999.0, is
        // what the rows vary.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("integer") << QByteArray("1050") << qint64(1050);
        QTest::newRow("whole real") << QByteArray("999.0") << qint64(999);
        // Truncation goes towards zero: rounding would give 1000 for 999.99, and rounding down
        // would give -2 for the -1.5 in the next row.
        QTest::newRow("fraction") << QByteArray("999.99") << qint64(999);
        QTest::newRow("negative fraction") << QByteArray("-1.5") << qint64(-1);
        // 1e300 is far beyond the range of qint64, and a plain C++ cast of such a value is
        // undefined behaviour, so the reader has to clamp it to the largest value.
        QTest::newRow("huge real saturates")
            << QByteArray("1e300") << std::numeric_limits<qint64>::max();
    }
    void numbersAreTruncatedToIntegers() {
        QFETCH(QByteArray, value);
        QFETCH(qint64, expected);
        // Each value goes through a required key here and an optional one below, since both have
        // to convert numbers alike.
        QCOMPARE(SubscriptionPlanDto::fromMap(json(with(kPlan, "amount_cents", value))).amountCents,
                 expected);
        QCOMPARE(MeBillingDto::fromMap(json(R"({"credits_balance":)" + value + "}")).creditsBalance,
                 expected);
    }

    void paymentListSkipsElementsThatAreNotRecords() {
        // The number, the text, the null and the empty list between the two payments are dropped
        // without an error, so two records remain out of six elements.
        const auto list =
            PaymentListDto::fromMap(json(R"({"items":[)" + kPayment + R"(,1,"x",null,[],)" +
                                         kPayment + R"(],"total":2,"offset":0,"limit":20})"));
        QCOMPARE(list.items.size(), 2);
        QCOMPARE(PaymentListDto::fromMap(json(R"({"items":[],"total":0,"offset":0,"limit":20})"))
                     .items.size(),
                 0);
    }

    void brokenRecordsFailWithTheKeyNamed_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");

        // The test compares the full error text, so a change to the reader's wording has to be
        // repeated in these templates. arg() returns a new string, which is why one template can
        // serve many rows.
        const QString missing = QStringLiteral("Missing required key \"%1\"");
        // The wanted and the found type come from different sets of names: a key may want a
        // "number", while the value 1 is reported as "integer". The three-argument arg() fills the
        // places in a single pass.
        auto typeError = [](const char *expected, const char *key, const char *got) {
            return QStringLiteral("Type error: expected %1 for \"%2\", got %3")
                .arg(QLatin1String(expected), QLatin1String(key), QLatin1String(got));
        };

        // "me": every key is optional, but each must have its type.
        QTest::newRow("me: plan_code number") << "me" << QByteArray(R"({"plan_code":1})")
                                              << typeError("text", "plan_code", "integer");
        QTest::newRow("me: subscription list") << "me" << QByteArray(R"({"subscription":[]})")
                                               << typeError("object", "subscription", "list");
        QTest::newRow("me: credits_balance text")
            << "me" << QByteArray(R"({"credits_balance":"12"})")
            << typeError("number", "credits_balance", "text");
        // Optional does not mean lenient: the text "yes" and, in the next row, the number 1 are
        // refused rather than taken as true.
        QTest::newRow("me: can_download validated")
            << "me" << QByteArray(R"({"can_download":"yes"})")
            << typeError("boolean", "can_download", "text");
        QTest::newRow("me: has_early_access validated")
            << "me" << QByteArray(R"({"has_early_access":1})")
            << typeError("boolean", "has_early_access", "integer");
        // The inner error comes out unchanged and names the key without its parent. The inner
        // object has just an id and lacks four required keys, so this row also fixes the reading
        // order: plan_code is looked up before status, started_at and expires_at.
        QTest::newRow("me: broken subscription inside")
            << "me" << QByteArray(R"({"subscription":{"id":"s"}})") << missing.arg("plan_code");

        // The subscription's required keys, one at a time.
        for (const char *key : {"id", "plan_code", "status", "started_at", "expires_at"}) {
            // addRow builds the row's name from a printf-style format, so each key shows up under
            // its own name in the test report.
            QTest::addRow("subscription: no %s", key)
                << "subscription" << with(kSubscription, key, "") << missing.arg(key);
        }
        // Null under a required key counts as missing and not as a wrong type, so the text is the
        // same as for a key that is not there.
        QTest::newRow("subscription: null status")
            << "subscription" << with(kSubscription, "status", "null") << missing.arg("status");
        // The value carries its own JSON quotes inside the raw string; without them it would be
        // the boolean true and read without error.
        QTest::newRow("subscription: auto_renew text")
            << "subscription" << with(kSubscription, "auto_renew", R"("true")")
            << typeError("boolean", "auto_renew", "text");
        // The type is right here and the content is not, so the date-time message applies. It ends
        // with the offending text, without its JSON quotes.
        QTest::newRow("subscription: started_at not a date")
            << "subscription" << with(kSubscription, "started_at", R"("soon")")
            << QStringLiteral("Invalid date-time for \"started_at\": soon");
        // A bare number is refused for its type; it is not read as a count of seconds.
        QTest::newRow("subscription: expires_at number")
            << "subscription" << with(kSubscription, "expires_at", "1700000000")
            << typeError("text", "expires_at", "integer");
        QTest::newRow("subscription: last_payment_id validated")
            << "subscription" << with(kSubscription, "last_payment_id", "7")
            << typeError("text", "last_payment_id", "integer");

        for (const char *key : {"code", "name", "amount_cents"})
            QTest::addRow("plan: no %s", key) << "plan" << with(kPlan, key, "") << missing.arg(key);
        QTest::newRow("plan: amount_cents text")
            << "plan" << with(kPlan, "amount_cents", R"("999")")
            << typeError("number", "amount_cents", "text");
        QTest::newRow("plan: name number")
            << "plan" << with(kPlan, "name", "5") << typeError("text", "name", "integer");
        // description may be left out, but when it is there it has to be text.
        QTest::newRow("plan: description object") << "plan" << with(kPlan, "description", "{}")
                                                  << typeError("text", "description", "object");
        QTest::newRow("plan: currency boolean") << "plan" << with(kPlan, "currency", "true")
                                                << typeError("text", "currency", "boolean");
        QTest::newRow("plan: monthly_credits validated")
            << "plan" << with(kPlan, "monthly_credits", R"("500")")
            << typeError("number", "monthly_credits", "text");
        QTest::newRow("plan: is_active validated") << "plan" << with(kPlan, "is_active", "1")
                                                   << typeError("boolean", "is_active", "integer");

        for (const char *key : {"code", "name", "amount_cents", "credits"})
            QTest::addRow("pack: no %s", key) << "pack" << with(kPack, key, "") << missing.arg(key);
        QTest::newRow("pack: bonus_credits text")
            << "pack" << with(kPack, "bonus_credits", R"("20")")
            << typeError("number", "bonus_credits", "text");
        QTest::newRow("pack: sort_order validated") << "pack" << with(kPack, "sort_order", "false")
                                                    << typeError("number", "sort_order", "boolean");

        for (const char *key :
             {"order_id", "kind", "status", "target_code", "amount_cents", "created_at"}) {
            QTest::addRow("payment: no %s", key)
                << "payment" << with(kPayment, key, "") << missing.arg(key);
        }
        QTest::newRow("payment: created_at not a date")
            << "payment" << with(kPayment, "created_at", R"("yesterday")")
            << QStringLiteral("Invalid date-time for \"created_at\": yesterday");
        // The sample's own null passes, so paid_at may be empty. Once it holds a text, that text
        // must be a real date-time, and month 13 is not one.
        QTest::newRow("payment: paid_at not a date")
            << "payment" << with(kPayment, "paid_at", R"("2026-13-45")")
            << QStringLiteral("Invalid date-time for \"paid_at\": 2026-13-45");
        QTest::newRow("payment: test_mode text")
            << "payment" << with(kPayment, "test_mode", R"("no")")
            << typeError("boolean", "test_mode", "text");
        QTest::newRow("payment: provider validated") << "payment" << with(kPayment, "provider", "1")
                                                     << typeError("text", "provider", "integer");
        QTest::newRow("payment: period_months validated")
            << "payment" << with(kPayment, "period_months", R"("1")")
            << typeError("number", "period_months", "text");

        QTest::newRow("payments: no items")
            << "payments" << QByteArray(R"({"total":0,"offset":0,"limit":20})")
            << missing.arg("items");
        // An empty object is not accepted in place of an empty list.
        QTest::newRow("payments: items object")
            << "payments" << QByteArray(R"({"items":{},"total":0,"offset":0,"limit":20})")
            << typeError("list", "items", "object");
        for (const char *key : {"total", "offset", "limit"}) {
            // These three are required even when the page has no items.
            QTest::addRow("payments: no %s", key)
                << "payments"
                << with(QByteArray(R"({"items":[],"total":0,"offset":0,"limit":20})"), key, "")
                << missing.arg(key);
        }
        // Elements that are not objects are skipped, but this one is an object, so its error ends
        // the read of the whole page. The message carries the key and the text, not the position
        // in the list.
        QTest::newRow("payments: one bad element fails the list")
            << "payments"
            << QByteArray(R"({"items":[)" + with(kPayment, "created_at", R"("x")") +
                          R"(],"total":1,"offset":0,"limit":20})")
            << QStringLiteral("Invalid date-time for \"created_at\": x");

        for (const char *key : {"order_id", "pay_url", "provider_invoice_uuid", "amount_cents"}) {
            QTest::addRow("checkout: no %s", key)
                << "checkout" << with(kCheckout, key, "") << missing.arg(key);
        }
        QTest::newRow("checkout: currency validated")
            << "checkout" << with(kCheckout, "currency", "840")
            << typeError("text", "currency", "integer");
        QTest::newRow("checkout: test_mode validated")
            << "checkout" << with(kCheckout, "test_mode", "1")
            << typeError("boolean", "test_mode", "integer");
    }
    void brokenRecordsFailWithTheKeyNamed() {
        QFETCH(QString, record);
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        try {
            // Reaching the QFAIL below means that the reader accepted the broken text, which is
            // then printed. JsonReadError alone counts as the expected failure; an exception of an
            // unrelated type is not caught here.
            readRecord(record, json(text));
            QFAIL(qPrintable("read without error: " + QString::fromUtf8(text)));
        } catch (const JsonReadError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), error);
        }
    }

    // The date-times as they were written: offsets are kept, not converted.
    void dateTimesAcceptIsoForms_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QDate>("date");
        // 23:30 UTC is already 5 March one hour to the east, so a reader that converted to local
        // time there would fail this row.
        QTest::newRow("utc") << QByteArray("2026-03-04T23:30:00Z") << QDate(2026, 3, 4);
        // This moment is 22:30 on 4 March in UTC, so a reader that converted to UTC would give the
        // wrong day.
        QTest::newRow("offset") << QByteArray("2026-03-05T01:30:00+03:00") << QDate(2026, 3, 5);
        QTest::newRow("fractions")
            << QByteArray("2026-03-04T23:30:00.123456Z") << QDate(2026, 3, 4);
        QTest::newRow("no zone") << QByteArray("2026-03-04T23:30:00") << QDate(2026, 3, 4);
        QTest::newRow("date only") << QByteArray("2026-03-04") << QDate(2026, 3, 4);
    }
    void dateTimesAcceptIsoForms() {
        QFETCH(QByteArray, text);
        QFETCH(QDate, date);
        // The text gets its JSON quotes here, since with() inserts the value just as it stands.
        const auto payment =
            PaymentDto::fromMap(json(with(kPayment, "created_at", '"' + text + '"')));
        // date() gives the day in the value's own zone or offset, which is what makes a lost
        // offset visible.
        QCOMPARE(payment.createdAt.date(), date);
    }
};

// Runs the slots without creating an application object, so nothing tested here may depend on one.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(TestBillingDto)
#include "tst_billing_dto.moc"
