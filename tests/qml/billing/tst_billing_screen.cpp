// The billing screen in the shell at 1280 x 800 against a scripted service: every section
// renders without a QML warning, only the pressed card shows its busy state, the free plan is
// current while "me" loads, a cancelled subscription has no cancel button, a bad payment date
// turns the history into an error box, and only a pending payment with a pay page can be
// tapped. Set ORVANE_SHOT_DIR to keep pictures.
#include "fixtures/recording_url_opener.h"
#include "fixtures/screen_driver.h"
#include "fixtures/test_http_server.h"
#include "services/url/link_policy.h"

#include <QPointer>
#include <QTest>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::RecordingUrlOpener;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

// Builds the "me" answer as JSON. An empty status leaves out the "subscription" object altogether,
// and autoRenew then has no effect: meWith("free", "", false, 0) gives
// {"plan_code":"free","credits_balance":0}. The arguments go in unescaped, so pass only plain
// codes without quotes or backslashes. The subscription always names the same plan as the account.
QByteArray meWith(const QByteArray &plan, const QByteArray &status, bool autoRenew,
                  int credits = 500) {
    QByteArray me =
        R"({"plan_code":")" + plan + R"(","credits_balance":)" + QByteArray::number(credits);
    if (!status.isEmpty()) {
        me += R"(,"subscription":{"id":"s1","plan_code":")" + plan + R"(","status":")" + status +
              R"(","started_at":"2026-01-05T10:00:00Z","expires_at":"2026-02-05T10:00:00Z",)"
              R"("auto_renew":)" +
              (autoRenew ? "true" : "false") + "}";
    }
    return me + "}";
}

// The codes matter beyond the texts: the tests find the cards by them, as in planCard_pro, and the
// checkout body repeats them.
const QByteArray kPlans =
    R"([{"code":"free","name":"Free","description":"Listen to the whole catalogue.","amount_cents":0},)"
    R"({"code":"pro","name":"Pro","description":"Downloads, 500 credits a month and the priority queue.","amount_cents":999},)"
    R"({"code":"ultra","name":"Ultra","description":"Everything in Pro, 2000 credits a month and early access.","amount_cents":1999}])";
// The first pack has no "bonus_credits" field, the others do, so both forms get rendered. The
// middle one adds up to 500 + 50 = 550, the sum its card has to show.
const QByteArray kPacks =
    R"([{"code":"credits_100","name":"Starter pack","amount_cents":499,"credits":100},)"
    R"({"code":"credits_500","name":"Creator pack","amount_cents":1999,"credits":500,"bonus_credits":50},)"
    R"({"code":"credits_1200","name":"Studio pack","amount_cents":3999,"credits":1200,"bonus_credits":300}])";
// Rows are numbered in this order, so o3 is paymentRow_0 and o0 is paymentRow_3. Fields are
// missing on purpose of coverage: o2 has neither a pay page nor "credits_amount", and o3 and o2
// have no currency. The 23:30 UTC time of o3 would fall on the next day if it were shown in a zone
// one hour or more ahead of UTC.
const QByteArray kPayments =
    R"({"items":[)"
    R"({"order_id":"o3","kind":"credits","status":"pending","target_code":"credits_500","credits_amount":550,"amount_cents":1999,"provider_pay_url":"https://pay.example/checkout/o3","test_mode":true,"created_at":"2026-03-04T23:30:00Z"},)"
    R"({"order_id":"o2","kind":"credits","status":"pending","target_code":"credits_100","amount_cents":499,"created_at":"2026-02-10T08:00:00Z"},)"
    R"({"order_id":"o1","kind":"subscription","status":"paid","target_code":"pro","amount_cents":999,"currency":"USD","created_at":"2026-01-05T10:00:00Z"},)"
    R"({"order_id":"o0","kind":"credits","status":"failed","target_code":"credits_100","credits_amount":100,"amount_cents":500,"currency":"EUR","created_at":"2025-12-24T18:00:00Z"})"
    R"(],"total":4,"offset":0,"limit":20})";
// Answers plan and pack checkouts alike, so every successful checkout here leads to the same pay
// page, o9. The o3 page can therefore come only from the payment history.
const QByteArray kCheckout = R"({"order_id":"o9","pay_url":"https://pay.example/checkout/o9",)"
                             R"("provider_invoice_uuid":"inv","amount_cents":1999})";

// A missing item gives a text no label is compared with, so the comparison fails with a readable
// message instead of a crash on null.
QString text(QQuickItem *item) {
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

} // namespace

// Each test scripts the server first, then opens the page through the driver, then reads items by
// object name. Server and opener are new for each test, while the driver is one member that is
// closed after every test and given a new scope by the next.
class TestBillingScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    // Shared because the scope is handed it as well: the app opens links through it while the test
    // reads what was opened.
    std::shared_ptr<RecordingUrlOpener> opener;
    test::ScreenDriver driver;

    // Scripts the four GET requests the page loads its sections from. Call it before opening the
    // page. To change one answer afterwards, use replace(); a further on() for the same path adds
    // an answer for a later request, which cancellingReloadsThePlanCard relies on.
    void serve(const QByteArray &me) {
        server->on("GET", "/api/v1/billing/me", ScriptedResponse::json(me));
        server->on("GET", "/api/v1/billing/plans", ScriptedResponse::json(kPlans));
        server->on("GET", "/api/v1/billing/credit-packs", ScriptedResponse::json(kPacks));
        server->on("GET", "/api/v1/billing/payments", ScriptedResponse::json(kPayments));
    }

    // Opens the page with a stored session. Returns null when a different page came up, so QVERIFY
    // on the result also catches a redirect.
    QQuickItem *openBilling() {
        driver.makeScope({{"auth.accessToken", "tok-1"}, {"auth.userEmail", "anna@example.org"}},
                         server->baseUrl());
        // The opener and the policy belong to the scope, so they can be set only after makeScope()
        // and have to be in place before the page opens.
        driver.scope().setUrlOpener(opener);
        // pay.example is the host of every pay page in the scripted answers.
        driver.scope().setLinkPolicy(LinkPolicy(server->baseUrl(), {"pay.example"}, {}));
        QQuickItem *page = driver.open("/billing");
        if (page && page->objectName() != "BillingScreen")
            return nullptr;
        return page;
    }

    QQuickItem *card(const QString &code) { return driver.find("planCard_" + code); }
    // Every plan card has a button of this same name, so the search has to start at the card.
    QQuickItem *planButton(const QString &code) { return driver.find("planButton", card(code)); }
    QQuickItem *packButton(const QString &code) {
        return driver.find("packButton", driver.find("packCard_" + code));
    }
    // True once all four sections show their content. The sections are looked up without a null
    // check, so the page must already be open. A section that ends in an error keeps this false,
    // so a test that expects an error has to wait for single items instead.
    bool loaded() {
        return driver.find("CurrentPlanCard")->isVisible() &&
               driver.find("PlansGrid")->isVisible() &&
               driver.find("CreditPacksGrid")->isVisible() &&
               driver.find("PaymentHistoryList")->isVisible();
    }
    // A failed QVERIFY2 returns only from this helper. The test is still marked as failed, but the
    // caller's next lines run.
    void verifyNoWarnings() {
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
    }

private slots:
    // Runs before each test, so the recorded requests and opened links start out empty.
    void init() {
        server = std::make_unique<TestHttpServer>();
        opener = std::make_shared<RecordingUrlOpener>();
    }
    // Runs after failed tests too. The window and scope go first, while the server they talk to
    // still exists.
    void cleanup() {
        driver.close();
        server.reset();
    }

    void rendersEverySection() {
        serve(meWith("pro", "active", true));
        QVERIFY(openBilling());
        QTRY_VERIFY(loaded());

        QCOMPARE(text(driver.find("planTitle")), QString("Current plan: PRO"));
        QCOMPARE(text(driver.find("creditsChip")), QString("500 credits"));
        // The date is the day of the subscription's "expires_at"; with auto-renew on, it reads as
        // the renewal day.
        QCOMPARE(text(driver.find("subscriptionLine")), QString("Renews on 2026-02-05"));
        QVERIFY(driver.find("cancelAutoRenewButton")->isVisible());

        QVERIFY(driver.find("currentPill", card("pro"))->isVisible());
        QVERIFY(!driver.find("currentPill", card("ultra"))->isVisible());
        QCOMPARE(text(driver.find("planPrice", card("free"))), QString("Free"));
        QCOMPARE(text(driver.find("planPrice", card("pro"))), QString("$9.99/mo"));
        // The free card's button has two disabled forms: "Free forever" while another plan is
        // current, as here, and "Current" when the account is on the free plan.
        QCOMPARE(text(planButton("free")), QString("Free forever"));
        QVERIFY(!planButton("free")->isEnabled());
        QCOMPARE(text(planButton("pro")), QString("Current"));
        QVERIFY(!planButton("pro")->isEnabled());
        QCOMPARE(text(planButton("ultra")), QString("Get Ultra"));
        QVERIFY(planButton("ultra")->isEnabled());
        // Three columns at this width, each card 1.05 times as wide as high.
        QQuickItem *pro = card("pro");
        QCOMPARE(pro->y(), card("free")->y());
        // The small tolerance leaves room for sizes that are not whole numbers.
        QVERIFY(qAbs(pro->width() / pro->height() - 1.05) < 0.01);

        QCOMPARE(text(driver.find("packCredits", driver.find("packCard_credits_500"))),
                 QString("500 + 50 bonus = 550 credits"));
        QCOMPARE(text(driver.find("packPrice", driver.find("packCard_credits_100"))),
                 QString("$4.99"));

        const auto titles = driver.findAll("paymentTitle");
        QCOMPARE(titles.size(), 4);
        // The number in brackets is "credits_amount", bonus included. A payment without that field
        // has a title without brackets, as o2 does.
        QCOMPARE(text(titles[0]), QString("Credits: credits_500 (550)"));
        QCOMPARE(text(titles[2]), QString("Subscription: pro"));
        const auto subtitles = driver.findAll("paymentSubtitle");
        // The day is the UTC one from "created_at", and "test" comes from "test_mode".
        QCOMPARE(text(subtitles[0]), QString("2026-03-04 · pending · test"));
        // Index 3 is o0: 500 cents in EUR, written with the currency code and without decimals.
        QCOMPARE(text(driver.findAll("paymentAmount")[3]), QString("EUR 5"));
        QVERIFY(!driver.find("errorBanner")->isVisible());
        verifyNoWarnings();
        driver.shoot("billing.png");
        QVERIFY(driver.click(driver.find("paymentRow_3")));
        driver.shoot("billing_history.png");
        verifyNoWarnings();
    }

    void busyStateOnlyOnThePressedCard() {
        serve(meWith("free", "", false, 0));
        ScriptedResponse slow = ScriptedResponse::json(kCheckout);
        // Keeps the checkout open for 1.5 s. With an instant answer the button could be back to
        // its normal text before the busy state is read, so all checks up to the picture have to
        // fit in that time.
        slow.delayMs = 1500;
        server->on("POST", "/api/v1/billing/subscriptions/checkout", slow);
        server->on("POST", "/api/v1/billing/credits/checkout", slow);
        QVERIFY(openBilling());
        QTRY_VERIFY(loaded());
        QCOMPARE(text(planButton("free")), QString("Current"));

        // From here to the picture only the ultra button may change. The other two plan buttons
        // and all three packs must keep their text, and those that were enabled must stay so.
        QVERIFY(driver.click(planButton("ultra")));
        QTRY_COMPARE(text(planButton("ultra")), QString("Opening…"));
        QVERIFY(!planButton("ultra")->isEnabled());
        QCOMPARE(text(planButton("pro")), QString("Get Pro"));
        QVERIFY(planButton("pro")->isEnabled());
        QCOMPARE(text(planButton("free")), QString("Current"));
        for (const char *pack : {"credits_100", "credits_500", "credits_1200"}) {
            QCOMPARE(text(packButton(pack)), QString("Buy credits"));
            QVERIFY(packButton(pack)->isEnabled());
        }
        driver.shoot("billing_busy.png");
        QTRY_VERIFY_WITH_TIMEOUT(!opener->opened.isEmpty(), 5000);
        QCOMPARE(opener->opened, QList<QUrl>{QUrl("https://pay.example/checkout/o9")});
        QTRY_COMPARE(text(planButton("ultra")), QString("Get Ultra"));
        QVERIFY(planButton("ultra")->isEnabled());
        const auto checkouts = server->requestsTo("/api/v1/billing/subscriptions/checkout");
        QCOMPARE(checkouts.size(), 1);
        // Compared byte for byte, so an extra field or a space in the body fails the test.
        QCOMPARE(checkouts[0].body, QByteArray(R"({"plan_code":"ultra"})"));

        // The same for a pack: only its own button.
        QVERIFY(driver.click(packButton("credits_500")));
        QTRY_COMPARE(text(packButton("credits_500")), QString("Opening…"));
        QVERIFY(!packButton("credits_500")->isEnabled());
        QVERIFY(packButton("credits_100")->isEnabled());
        QVERIFY(planButton("ultra")->isEnabled());
        // Waits for the delayed answer to end the busy state. The count below is read without
        // waiting, so the link has to be opened by the time the button has its text back.
        QTRY_COMPARE_WITH_TIMEOUT(text(packButton("credits_500")), QString("Buy credits"), 5000);
        // One link from the plan and one from the pack.
        QCOMPARE(opener->opened.size(), 2);
        verifyNoWarnings();
    }

    void freePlanIsCurrentWhileMeLoads() {
        serve(meWith("pro", "active", true));
        ScriptedResponse slowMe = ScriptedResponse::json(meWith("pro", "active", true));
        slowMe.delayMs = 1500;
        // Has to be replace(): with on() the quick answer from serve() would still come first and
        // there would be no loading phase to look at.
        server->replace("GET", "/api/v1/billing/me", slowMe);
        QVERIFY(openBilling());
        // Waits for the plans alone, since loaded() would need the plan card, which is hidden
        // until "me" arrives.
        QTRY_VERIFY(driver.find("PlansGrid")->isVisible());
        QVERIFY(driver.find("meSpinner")->isVisible());
        QVERIFY(!driver.find("CurrentPlanCard")->isVisible());
        // The account is on pro, but until "me" says so the page falls back to free, and pro can
        // even be bought.
        QVERIFY(driver.find("currentPill", card("free"))->isVisible());
        QCOMPARE(text(planButton("free")), QString("Current"));
        QCOMPARE(text(planButton("pro")), QString("Get Pro"));
        QVERIFY(planButton("pro")->isEnabled());
        driver.shoot("billing_me_loading.png");

        QTRY_VERIFY_WITH_TIMEOUT(driver.find("CurrentPlanCard")->isVisible(), 5000);
        QCOMPARE(text(planButton("free")), QString("Free forever"));
        QCOMPARE(text(planButton("pro")), QString("Current"));
        verifyNoWarnings();
    }

    void cancelledSubscriptionShowsNoCancelButton() {
        // "auto_renew" is still true here, so the test shows that the cancelled status outweighs
        // the flag in both the text and the button.
        serve(meWith("pro", "canceled", true));
        QVERIFY(openBilling());
        QTRY_VERIFY(loaded());
        QCOMPARE(text(driver.find("subscriptionLine")),
                 QString("Access until 2026-02-05 · auto-renew off"));
        QVERIFY(!driver.find("cancelAutoRenewButton")->isVisible());
        verifyNoWarnings();
    }

    void cancellingReloadsThePlanCard() {
        serve(meWith("pro", "active", true));
        // The second answer for this path: the first load gets the active subscription from
        // serve(), the reload after cancelling gets this one.
        server->on("GET", "/api/v1/billing/me",
                   ScriptedResponse::json(meWith("pro", "canceled", false)));
        server->on("POST", "/api/v1/billing/subscriptions/cancel",
                   ScriptedResponse::json(R"({"status":"canceled"})"));
        QVERIFY(openBilling());
        QTRY_VERIFY(loaded());
        QVERIFY(driver.click(driver.find("cancelAutoRenewButton")));
        QTRY_COMPARE(server->requestsTo("/api/v1/billing/subscriptions/cancel").size(), 1);
        // This text can come only from the second "me" answer, so it proves the reload took place.
        QTRY_COMPARE(text(driver.find("subscriptionLine")),
                     QString("Access until 2026-02-05 · auto-renew off"));
        QVERIFY(!driver.find("cancelAutoRenewButton")->isVisible());
        // Still the one request from opening the page: cancelling does not load the plans again.
        QCOMPARE(server->requestsTo("/api/v1/billing/plans").size(), 1);
        verifyNoWarnings();
    }

    void badPaymentDateShowsAnErrorBox() {
        serve(meWith("pro", "active", true));
        // A single entry with an unreadable date is enough to replace the whole history with the
        // error, while the other sections load as usual.
        server->replace("GET", "/api/v1/billing/payments",
                        ScriptedResponse::json(
                            R"({"items":[{"order_id":"o1","kind":"credits","status":"paid",)"
                            R"("target_code":"c","amount_cents":1,"created_at":"not a date"}],)"
                            R"("total":1,"offset":0,"limit":20})"));
        QVERIFY(openBilling());
        QTRY_VERIFY(driver.find("paymentsError")->isVisible());
        QCOMPARE(driver.find("paymentsError")->property("message").toString(),
                 QString("Invalid date-time for \"created_at\": not a date"));
        QVERIFY(!driver.find("PaymentHistoryList")->isVisible());
        QTRY_VERIFY(driver.find("CurrentPlanCard")->isVisible());
        QVERIFY(driver.find("PlansGrid")->isVisible());
        verifyNoWarnings();
    }

    void signedOutEverySectionShowsItsError() {
        // No path is scripted in this test, so every request ends here with a 401.
        server->setFallback([](const RecordedRequest &) {
            return ScriptedResponse::json(R"({"detail":"Not authenticated"})", 401);
        });
        // No stored token or address, which is why openBilling() cannot be used here. The opener
        // and the policy are set by hand instead.
        driver.makeScope({}, server->baseUrl());
        driver.scope().setUrlOpener(opener);
        driver.scope().setLinkPolicy(LinkPolicy(server->baseUrl(), {"pay.example"}, {}));
        QVERIFY(driver.open("/billing"));
        for (const char *box : {"meError", "plansError", "packsError", "paymentsError"}) {
            QTRY_VERIFY2(driver.find(box)->isVisible(), box);
            // Each box shows the status followed by the raw body of the answer.
            QCOMPARE(driver.find(box)->property("message").toString(),
                     QString(R"(HTTP 401: {"detail":"Not authenticated"})"));
        }
        verifyNoWarnings();
        driver.shoot("billing_signed_out.png");
    }

    void onlyPendingPaymentsWithAPayPageCanBeTapped() {
        serve(meWith("pro", "active", true));
        QVERIFY(openBilling());
        QTRY_VERIFY(loaded());
        QVERIFY(driver.click(driver.find("paymentRow_1"))); // pending, no pay page
        QVERIFY(driver.click(driver.find("paymentRow_2"))); // paid
        // Checked at once, so a link opened late would slip through here. The comparison with the
        // exact list below would still catch it.
        QVERIFY(opener->opened.isEmpty());
        // The one that can be tapped opens its page, and only it has opened anything.
        QVERIFY(driver.click(driver.find("paymentRow_0")));
        QTRY_COMPARE(opener->opened, QList<QUrl>{QUrl("https://pay.example/checkout/o3")});
        verifyNoWarnings();
    }

    // A refresh that brings one new payment and one changed status edits the list in place:
    // the new row goes in on top, the changed row updates, and no shown row is rebuilt.
    void refreshEditsTheHistoryInPlace() {
        serve(meWith("pro", "active", true));
        QVERIFY(openBilling());
        QTRY_VERIFY(loaded());
        // A QPointer turns null when its item is destroyed, which is how a rebuilt row is noticed.
        // The titles can serve as keys because all four differ: o2 and o0 are for the same pack,
        // but only o0 has "(100)" at the end.
        QHash<QString, QPointer<QQuickItem>> rows; // by title
        for (QQuickItem *title : driver.findAll("paymentTitle"))
            rows.insert(text(title), title);
        // Two equal titles would share one entry and make this less than 4.
        QCOMPARE(rows.size(), 4);
        // The subtitle of o3, the payment whose status changes below.
        QPointer<QQuickItem> pendingSubtitle = driver.findAll("paymentSubtitle").first();

        QByteArray next = kPayments;
        // Matches o3 alone: the other pending payment, o2, has a different target code.
        next.replace(R"("status":"pending","target_code":"credits_500")",
                     R"("status":"paid","target_code":"credits_500")");
        // Puts o4 before o3 by extending the opening of the list. The inserted text ends in a
        // comma, so the old entries follow on as valid JSON.
        next.replace(
            R"({"items":[)",
            R"({"items":[{"order_id":"o4","kind":"subscription","status":"paid",)"
            R"("target_code":"ultra","amount_cents":1999,"created_at":"2026-04-01T09:00:00Z"},)");
        server->replace("GET", "/api/v1/billing/payments", ScriptedResponse::json(next));
        QVERIFY(driver.click(driver.find("refreshButton")));
        QTRY_COMPARE(driver.findAll("paymentTitle").size(), 5);
        QTRY_VERIFY(loaded());

        QStringList titles;
        for (QQuickItem *title : driver.findAll("paymentTitle"))
            titles << text(title);
        QCOMPARE(titles, (QStringList{"Subscription: ultra", "Credits: credits_500 (550)",
                                      "Credits: credits_100", "Subscription: pro",
                                      "Credits: credits_100 (100)"}));
        // Besides still existing, each old item must show the title it had before. An item kept
        // but reused for another payment would fail here.
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            QVERIFY2(!it.value().isNull(), qPrintable("the row of " + it.key() + " was rebuilt"));
            QCOMPARE(text(it.value()), it.key());
        }
        QVERIFY(!pendingSubtitle.isNull());
        QCOMPARE(text(pendingSubtitle), QString("2026-03-04 · paid · test"));
        // Paid now, so no longer a way to the pay page.
        QVERIFY(driver.click(driver.find("paymentRow_1")));
        QCoreApplication::sendPostedEvents(); // a tap is handled within its turn
        QVERIFY(opener->opened.isEmpty());
        verifyNoWarnings();
    }

    void openingFailureShowsTheBanner() {
        serve(meWith("free", "", false));
        server->on("POST", "/api/v1/billing/subscriptions/checkout",
                   ScriptedResponse::json(kCheckout));
        // The checkout itself succeeds; it is opening the returned link that fails.
        opener->failing = true;
        QVERIFY(openBilling());
        QTRY_VERIFY(loaded());
        QVERIFY(driver.click(planButton("pro")));
        QTRY_VERIFY(driver.find("errorBanner")->isVisible());
        QCOMPARE(text(driver.find("errorBannerText")),
                 QString("Failed to open https://pay.example/checkout/o9"));
        // The busy state has to end after a failure too, or the plan could not be tried again.
        QTRY_COMPARE(text(planButton("pro")), QString("Get Pro"));
        // Scrolls the list back to its top before the picture is taken.
        driver.find("billingList")->setProperty("contentY", 0);
        driver.shoot("billing_banner.png");

        // Refreshing reloads every section and keeps the banner.
        server->clearRequests();
        QVERIFY(driver.click(driver.find("refreshButton")));
        QTRY_COMPARE(server->requests().size(), 4);
        QTRY_VERIFY(loaded());
        QVERIFY(driver.find("errorBanner")->isVisible());
        verifyNoWarnings();
    }
};

// Supplies main() and runs the private slots as tests, with init() and cleanup() around each. The
// .moc include after it is needed because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestBillingScreen)
#include "tst_billing_screen.moc"
