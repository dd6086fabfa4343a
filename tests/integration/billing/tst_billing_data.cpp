// The billing data source, repository, queries and the screen's controller over a real HTTP
// server: the exact requests, answers of the wrong shape, errors as section state, the data
// source following the transport, checkout through the URL opener, cancellation and refresh.
#include "app/app_scope.h"
#include "core/errors/app_exception.h"
#include "data/billing/billing_queries.h"
#include "data/billing/billing_remote_data_source.h"
#include "data/billing/billing_repository_impl.h"
#include "data/dtos/json_read.h"
#include "fixtures/await.h"
#include "fixtures/recording_url_opener.h"
#include "fixtures/round_trip.h"
#include "fixtures/test_http_server.h"
#include "presentation/billing/billing_controller.h"
#include "services/api/api_client.h"
#include "services/auth/memory_token_store.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::RecordingUrlOpener;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

// Adjacent raw string literals are joined at compile time, so the body holds no line breaks or
// indentation. The tests read back "plan_code" as "pro" and "credits_balance" as 500.
const QByteArray kMe = R"({"plan_code":"pro","credits_balance":500,"subscription":{"id":"s1",)"
                       R"("plan_code":"pro","status":"active","started_at":"2026-01-05T10:00:00Z",)"
                       R"("expires_at":"2026-02-05T10:00:00Z","auto_renew":true}})";
const QByteArray kPlans = R"([{"code":"free","name":"Free","amount_cents":0},)"
                          R"({"code":"pro","name":"Pro","amount_cents":999}])";
const QByteArray kPacks = R"([{"code":"c100","name":"Starter","amount_cents":499,"credits":100}])";
// The answer is fixed whatever the query says: fetchPayments(40) also gets this one item, marked
// offset 0. A test of paging therefore has to look at the recorded request, not at the items.
const QByteArray kPayments =
    R"({"items":[{"order_id":"o1","kind":"subscription","status":"paid","target_code":"pro",)"
    R"("amount_cents":999,"created_at":"2026-01-05T10:00:00Z"}],"total":1,"offset":0,"limit":20})";
// The host of "pay_url" has to be one that init() puts in the link policy. With another host the
// checkout tests would end in a refusal instead of an opened page.
const QByteArray kCheckout = R"({"order_id":"o9","pay_url":"https://pay.example/checkout/o9",)"
                             R"("provider_invoice_uuid":"inv","amount_cents":999})";

// Turns a thrown std::exception into the text the user would see. A run that throws nothing gives
// an empty string, so comparing with a non-empty expected text also fails when the error never
// came.
QString errorOf(std::function<void()> run) {
    try {
        run();
    } catch (const std::exception &e) {
        return errorText(e);
    }
    return {};
}

} // namespace

// Each test function, and each row of a data-driven one, gets its own server, scope and URL opener
// from init(). A test must script its routes before it gives a query the scope, because setScope()
// is what starts the query's load.
class TestBillingData : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<AppScope> scope;
    std::shared_ptr<RecordingUrlOpener> opener;

    // Scripts the four GET routes that the screen's sections read. It is not part of init(), since
    // some tests need a route to answer differently or not to be scripted at all; checkout and
    // cancel routes are left to each test.
    void serveAll() {
        server->on("GET", "/api/v1/billing/me", ScriptedResponse::json(kMe));
        server->on("GET", "/api/v1/billing/plans", ScriptedResponse::json(kPlans));
        server->on("GET", "/api/v1/billing/credit-packs", ScriptedResponse::json(kPacks));
        server->on("GET", "/api/v1/billing/payments", ScriptedResponse::json(kPayments));
    }

private slots:
    // The server comes first because its address goes into both the session options and the link
    // policy.
    void init() {
        server = std::make_unique<TestHttpServer>();
        scope = std::make_unique<AppScope>();
        AppScope::SessionOptions options;
        // With an access token already stored, the scope begins signed in and no sign-in request
        // is sent, which keeps the request counts in the tests exact. "tok-1" is the value later
        // expected in the Authorization header.
        options.tokenStore = std::make_shared<MemoryTokenStore>(
            QHash<QString, QString>{{"auth.accessToken", "tok-1"}, {"auth.userEmail", "a@b.c"}});
        options.apiBaseUrl = server->baseUrl();
        options.settingsFile = QDir::temp().filePath("orvane-billing-data-test.ini");
        scope->setSessionOptions(options);
        // Runs the event loop until the session has a status, so the tests do not start while the
        // stored session is still being restored.
        QTRY_VERIFY(scope->authStatus());
        opener = std::make_shared<RecordingUrlOpener>();
        scope->setUrlOpener(opener);
        // Pages may be opened on the test server's own address or on pay.example;
        // checkoutFailuresGoToTheBanner() shows what happens to others.
        scope->setLinkPolicy(LinkPolicy(server->baseUrl(), {"pay.example"}, "help@orvane.test"));
    }
    // Qt Test calls this after a failed test too. The scope goes before the server, so its client
    // is gone by the time the server it talks to is destroyed.
    void cleanup() {
        scope.reset();
        server.reset();
        opener.reset();
    }

    // Each call is awaited before the next one starts, so the recorded requests are in call order
    // and can be checked by index, from r[0] for fetchMe() to r[6] for cancelSubscription().
    void sendsTheExactRequests() {
        serveAll();
        // This checkout answers 201 and the credits one uses the default status; both answers have
        // to be read as a success.
        server->on("POST", "/api/v1/billing/subscriptions/checkout",
                   ScriptedResponse::json(kCheckout, 201));
        server->on("POST", "/api/v1/billing/credits/checkout", ScriptedResponse::json(kCheckout));
        server->on("POST", "/api/v1/billing/subscriptions/cancel",
                   ScriptedResponse::json(R"({"status":"canceled"})"));
        auto source = scope->billingDataSource();

        const MeBillingDto me = test::await(source->fetchMe());
        QCOMPARE(me.planCode, QString("pro"));
        QCOMPARE(test::await(source->fetchPlans()).size(), 2);
        QCOMPARE(test::await(source->fetchCreditPacks()).size(), 1);
        // An offset other than zero proves that the argument reaches the query string: 40 gives
        // "offset=40&limit=20", where the limit is added by the data source.
        QCOMPARE(test::await(source->fetchPayments(40)).items.size(), 1);
        QCOMPARE(test::await(source->checkoutSubscription("pro")).payUrl,
                 QString("https://pay.example/checkout/o9"));
        test::await(source->checkoutCredits("c100"));
        test::await(source->cancelSubscription());

        const QList<RecordedRequest> &r = server->requests();
        // Four reads and three posts. An extra request, such as a repeat, would shift the indexes
        // below, so the count is checked first.
        QCOMPARE(r.size(), 7);
        for (const RecordedRequest &request : r)
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok-1"));
        QCOMPARE(r[0].method + ' ' + r[0].path.toUtf8(), QByteArray("GET /api/v1/billing/me"));
        QCOMPARE(r[1].path, QString("/api/v1/billing/plans"));
        QCOMPARE(r[2].path, QString("/api/v1/billing/credit-packs"));
        QCOMPARE(r[3].path, QString("/api/v1/billing/payments"));
        QCOMPARE(r[3].query, QString("offset=40&limit=20"));
        QCOMPARE(r[4].method, QByteArray("POST"));
        QCOMPARE(r[4].path, QString("/api/v1/billing/subscriptions/checkout"));
        QCOMPARE(r[4].body, QByteArray(R"({"plan_code":"pro"})"));
        QCOMPARE(r[5].path, QString("/api/v1/billing/credits/checkout"));
        QCOMPARE(r[5].body, QByteArray(R"({"pack_code":"c100"})"));
        QCOMPARE(r[6].path, QString("/api/v1/billing/subscriptions/cancel"));
        // Cancelling sends no body at all, not an empty JSON object, and so it must not announce a
        // content type either.
        QVERIFY(r[6].body.isEmpty());
        QVERIFY(!r[6].hasHeader("Content-Type"));
    }

    // Each row is a route, the body it answers with and the full error text. The quoted name in
    // the text differs by reader: "billing/me" and "billing/payments" for the objects, "plans" and
    // "credit-packs" for the lists.
    void answersOfTheWrongShapeFail_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("me is a list") << "/api/v1/billing/me" << QByteArray("[]")
                                      << "Type error: expected object for \"billing/me\", got list";
        QTest::newRow("plans is an object")
            << "/api/v1/billing/plans" << QByteArray("{}")
            << "Type error: expected list for \"plans\", got object";
        // The outer list is right here and its element is wrong. The error still carries the
        // list's name, and the number 1 is reported as "integer".
        QTest::newRow("a plan that is not a record")
            << "/api/v1/billing/plans" << QByteArray(R"([1])")
            << "Type error: expected object for \"plans\", got integer";
        // An empty body is not a parse error: it reads as no value, which the text calls
        // "nothing".
        QTest::newRow("packs is empty text")
            << "/api/v1/billing/credit-packs" << QByteArray("")
            << "Type error: expected list for \"credit-packs\", got nothing";
        QTest::newRow("payments is a list")
            << "/api/v1/billing/payments" << QByteArray("[]")
            << "Type error: expected object for \"billing/payments\", got list";
    }
    // Only the row's own route is scripted, as only that one is fetched.
    void answersOfTheWrongShapeFail() {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        server->on("GET", path, ScriptedResponse::json(body));
        auto source = scope->billingDataSource();
        const QString got = errorOf([&] {
            // The end of the path picks the fetch. Paths that match none of the first three fall
            // through to fetchPayments(), so a row for a new route needs its own branch here.
            if (path.endsWith("/me"))
                test::await(source->fetchMe());
            else if (path.endsWith("/plans"))
                test::await(source->fetchPlans());
            else if (path.endsWith("/credit-packs"))
                test::await(source->fetchCreditPacks());
            else
                test::await(source->fetchPayments(0));
        });
        QCOMPARE(got, error);
    }

    // Two sections succeed and two fail side by side, which shows that an error stays in the query
    // it belongs to.
    void queriesLoadAndShowErrorsAsText() {
        serveAll();
        // A payment whose "created_at" is not a date-time fails the whole history.
        server->replace("GET", "/api/v1/billing/payments",
                        ScriptedResponse::json(
                            R"({"items":[{"order_id":"o1","kind":"credits","status":"paid",)"
                            R"("target_code":"c","amount_cents":1,"created_at":"last week"}],)"
                            R"("total":1,"offset":0,"limit":20})"));
        // replace() is used because serveAll() has already scripted this route; a further on()
        // would line up a second answer behind the first, as cancelReloadsThePlan() does on
        // purpose.
        server->replace("GET", "/api/v1/billing/credit-packs",
                        ScriptedResponse::json(R"({"detail":"nope"})", 500));
        BillingMeQuery me;
        me.setScope(scope.get());
        PlansQuery plans;
        plans.setScope(scope.get());
        CreditPacksQuery packs;
        packs.setScope(scope.get());
        PaymentsHistoryQuery payments;
        payments.setScope(scope.get());
        // The queries must report loading as soon as they have a scope, before the event loop has
        // run. No answer can have been handled yet, so this check does not depend on timing.
        QVERIFY(me.loading() && plans.loading() && packs.loading() && payments.loading());
        QVERIFY(!me.me());
        QTRY_VERIFY(!me.loading() && !plans.loading() && !packs.loading() && !payments.loading());
        QVERIFY(!me.hasError());
        QCOMPARE(me.me()->creditsBalance, 500);
        QCOMPARE(plans.plans().size(), 2);
        QVERIFY(packs.hasError());
        // The text for a failed request is the status followed by the body as it was sent, not the
        // "detail" taken out of it.
        QCOMPARE(packs.error(), QString(R"(HTTP 500: {"detail":"nope"})"));
        QVERIFY(payments.hasError());
        QCOMPARE(payments.error(), QString("Invalid date-time for \"created_at\": last week"));
        // The offset is part of the key, so different pages of the history are separate entries;
        // an offset that was never set counts as 0.
        QCOMPARE(payments.key(), QString("paymentsHistory:0"));
    }

    // No route is scripted, so the fallback answers whatever is asked. The scope does hold a
    // token: it is the service that turns it down, and the section shows that answer as its error.
    void signedOutSectionsShowTheServiceAnswer() {
        server->setFallback([](const RecordedRequest &) {
            return ScriptedResponse::json(R"({"detail":"Not authenticated"})", 401);
        });
        BillingMeQuery me;
        me.setScope(scope.get());
        QTRY_VERIFY(!me.loading());
        QCOMPARE(me.error(), QString(R"(HTTP 401: {"detail":"Not authenticated"})"));
    }

    void dataSourceFollowsTheTransport() {
        serveAll();
        // The spy is connected before anything can change, so it counts each change of the
        // repository during the test.
        QSignalSpy changed(scope.get(), &AppScope::billingRepositoryChanged);
        const auto first = scope->billingDataSource();
        // Asking twice gives the same object; a new one is made only when the transport changes.
        QCOMPARE(scope->billingDataSource(), first);
        QCOMPARE(first->client(), scope->apiClient());
        BillingMeQuery me;
        me.setScope(scope.get());
        QTRY_VERIFY(!me.loading());
        QCOMPARE(server->requestsTo("/api/v1/billing/me").size(), 1);

        // A new token: a new transport, a new data source, one reload of the live query even
        // when the catalogue is replaced at the same time.
        scope->catalogDataSource();
        // Two signals in a row stand for a burst of session changes. They have to be merged into
        // one change of the repository, as the count of 1 below checks.
        emit scope->sessionChanged();
        emit scope->sessionChanged();
        // wait() counts only signals that arrive while it runs. It would time out if the change
        // were announced directly inside the emits above, so this also requires the announcement
        // to be deferred.
        QVERIFY(changed.wait(2000));
        QTRY_COMPARE(server->requestsTo("/api/v1/billing/me").size(), 2);
        QCoreApplication::sendPostedEvents(); // a change still queued would come now
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // and its reload arrive
        QCOMPARE(changed.size(), 1);
        QCOMPARE(server->requestsTo("/api/v1/billing/me").size(), 2);
        // The test still holds the old data source, so its address cannot have been reused and
        // differing pointers do mean a new object.
        QVERIFY(scope->billingDataSource() != first);
        // The repository must have moved to the new data source too; one that kept the old one
        // would go on using the former transport.
        QCOMPARE(std::dynamic_pointer_cast<BillingRepositoryImpl>(scope->billingRepository())
                     ->dataSource(),
                 scope->billingDataSource());
    }

    void checkoutOpensThePayPage_data() {
        QTest::addColumn<bool>("plan");
        QTest::newRow("plan") << true;
        QTest::newRow("credit pack") << false;
    }
    // The 200 ms delay leaves room to look at the controller while the checkout is under way. The
    // coroutine runs up to its first wait as soon as it is called, so the busy code is already set
    // when the task is returned.
    void checkoutOpensThePayPage() {
        QFETCH(bool, plan);
        ScriptedResponse slow = ScriptedResponse::json(kCheckout);
        slow.delayMs = 200;
        server->on("POST", "/api/v1/billing/subscriptions/checkout", slow);
        server->on("POST", "/api/v1/billing/credits/checkout", slow);
        BillingController controller;
        controller.setScope(scope.get());
        controller.setExternalLinks(scope->externalLinks());
        auto task = plan ? controller._subscribe("pro") : controller._buyCredits("c100");
        QCOMPARE(controller.busyCode(), plan ? QString("pro") : QString("c100"));
        QVERIFY(opener->opened.isEmpty());
        // The task cannot be copied, so it is moved into await().
        test::await(std::move(task));
        QCOMPARE(controller.busyCode(), QString());
        QVERIFY(!controller.hasError());
        QCOMPARE(opener->opened, QList<QUrl>{QUrl("https://pay.example/checkout/o9")});
    }

    // Goes through the ways a checkout can fail: the service refuses, the browser does not open,
    // the link policy refuses the address, and the answer lacks a field. Each one must end with a
    // banner text, and the first two also check that the busy code is cleared.
    void checkoutFailuresGoToTheBanner() {
        server->on("POST", "/api/v1/billing/subscriptions/checkout",
                   ScriptedResponse::json(R"({"detail":"Unknown plan"})", 404));
        server->on("POST", "/api/v1/billing/credits/checkout", ScriptedResponse::json(kCheckout));
        BillingController controller;
        controller.setScope(scope.get());
        controller.setExternalLinks(scope->externalLinks());
        test::await(controller._subscribe("gold"));
        QCOMPARE(controller.error(), QString(R"(HTTP 404: {"detail":"Unknown plan"})"));
        QCOMPARE(controller.busyCode(), QString());
        QVERIFY(opener->opened.isEmpty());

        // A new checkout clears the banner; a browser that does not open sets it again.
        opener->failing = true;
        auto task = controller._buyCredits("c100");
        // The old error is gone as soon as the new checkout starts, not only once its answer has
        // come.
        QVERIFY(!controller.hasError());
        test::await(std::move(task));
        QCOMPARE(controller.error(), QString("Failed to open https://pay.example/checkout/o9"));
        QCOMPARE(controller.busyCode(), QString());

        // A pay address the client does not hand to the system.
        opener->failing = false;
        // Empties the record so that the checks below see only addresses opened from here on.
        opener->opened.clear();
        server->replace("POST", "/api/v1/billing/credits/checkout",
                        ScriptedResponse::json(R"({"order_id":"o","pay_url":"file:///etc/passwd",)"
                                               R"("provider_invoice_uuid":"i","amount_cents":1})"));
        test::await(controller._buyCredits("c100"));
        // This text leaves out the refused address, unlike the one for a browser that failed to
        // open.
        QCOMPARE(controller.error(), QString("Refused to open a page outside this service"));
        QVERIFY(opener->opened.isEmpty());

        // Nor a page on a host that is not ours or the payment provider's, nor one over http.
        for (const char *payUrl : {"https://evil.example/pay", "http://pay.example/checkout/o"}) {
            // Each address breaks one rule only: the first has the right scheme and a wrong host,
            // the second the allowed host over plain http. Either refusal therefore proves its own
            // rule.
            server->replace(
                "POST", "/api/v1/billing/credits/checkout",
                ScriptedResponse::json("{\"order_id\":\"o\",\"pay_url\":\"" + QByteArray(payUrl) +
                                       "\",\"provider_invoice_uuid\":\"i\",\"amount_cents\":1}"));
            test::await(controller._buyCredits("c100"));
            QVERIFY2(controller.error().startsWith("Refused to open"),
                     qPrintable(controller.error()));
            QVERIFY(opener->opened.isEmpty());
        }

        // An answer without "pay_url" is a reading error.
        server->replace("POST", "/api/v1/billing/credits/checkout",
                        ScriptedResponse::json(R"({"order_id":"o"})"));
        test::await(controller._buyCredits("c100"));
        // "order_id" is present in the answer, so the error names "pay_url" as the missing key.
        QCOMPARE(controller.error(), QString("Missing required key \"pay_url\""));
    }

    // Two checkouts overlap: the plan answers after 100 ms and the credit pack after 600 ms. The
    // busy code follows the latest one, "c100". When "pro" finishes first it must leave that code
    // alone, or the pack's button would look idle for the remaining half second.
    void secondCheckoutKeepsItsBusyState() {
        ScriptedResponse fast = ScriptedResponse::json(kCheckout);
        fast.delayMs = 100;
        ScriptedResponse slow = ScriptedResponse::json(kCheckout);
        slow.delayMs = 600;
        server->on("POST", "/api/v1/billing/subscriptions/checkout", fast);
        server->on("POST", "/api/v1/billing/credits/checkout", slow);
        BillingController controller;
        controller.setScope(scope.get());
        controller.setExternalLinks(scope->externalLinks());
        auto first = controller._subscribe("pro");
        auto second = controller._buyCredits("c100");
        QCOMPARE(controller.busyCode(), QString("c100"));
        test::await(std::move(first));
        QCOMPARE(controller.busyCode(), QString("c100"));
        test::await(std::move(second));
        QCOMPARE(controller.busyCode(), QString());
    }

    // Deletes the controller between the request and its answer. The coroutine then resumes
    // without its controller, and must neither touch it nor open the pay page.
    void controllerGoneWhileCheckingOut() {
        ScriptedResponse slow = ScriptedResponse::json(kCheckout);
        slow.delayMs = 300;
        server->on("POST", "/api/v1/billing/subscriptions/checkout", slow);
        auto *controller = new BillingController;
        controller->setScope(scope.get());
        controller->setExternalLinks(scope->externalLinks());
        controller->subscribe("pro");
        // The request has to have reached the server before the delete; otherwise the test could
        // pass without any checkout under way. The 300 ms delay keeps the answer from coming
        // first.
        QVERIFY(server->waitForRequests(1));
        delete controller;
        // The answer arrives after the screen has gone, and is read.
        QVERIFY(server->waitUntilAllAnswered());
        QVERIFY(test::roundTrip(scope->apiClient(), *server));
        QVERIFY(opener->opened.isEmpty());
    }

    // The two answers scripted for the cancel route are given in turn: the first cancel is refused
    // with 409, the second succeeds.
    void cancelReloadsThePlan() {
        serveAll();
        server->on("POST", "/api/v1/billing/subscriptions/cancel",
                   ScriptedResponse::json(R"({"detail":"No active subscription"})", 409));
        server->on("POST", "/api/v1/billing/subscriptions/cancel",
                   ScriptedResponse::json(R"({"status":"canceled"})"));
        BillingMeQuery me;
        me.setScope(scope.get());
        PlansQuery plans;
        plans.setScope(scope.get());
        QTRY_VERIFY(!me.loading() && !plans.loading());
        BillingController controller;
        controller.setScope(scope.get());
        controller.setExternalLinks(scope->externalLinks());

        // A refusal shows the service's reason, not the transport's text.
        test::await(controller._cancelSubscription());
        // Only the "detail" text is shown here, whereas a failed checkout shows "HTTP 404:" and
        // the whole body.
        QCOMPARE(controller.error(), QString("No active subscription"));
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // no reload went out
        QCOMPARE(server->requestsTo("/api/v1/billing/me").size(), 1);

        test::await(controller._cancelSubscription());
        QVERIFY(!controller.hasError());
        // The reload is started by the cancel but not awaited by it, so the test has to wait for
        // the second request to arrive.
        QTRY_COMPARE(server->requestsTo("/api/v1/billing/me").size(), 2);
        QTRY_VERIFY(!me.loading());
        QCOMPARE(server->requestsTo("/api/v1/billing/plans").size(), 1); // only the plan card
    }

    void refreshReloadsEverySectionAndKeepsTheBanner() {
        serveAll();
        BillingMeQuery me;
        me.setScope(scope.get());
        PlansQuery plans;
        plans.setScope(scope.get());
        CreditPacksQuery packs;
        packs.setScope(scope.get());
        PaymentsHistoryQuery payments;
        payments.setScope(scope.get());
        PaymentsHistoryQuery laterPage;
        laterPage.setScope(scope.get());
        laterPage.setOffset(20);
        QTRY_VERIFY(!me.loading() && !plans.loading() && !packs.loading() && !payments.loading() &&
                    !laterPage.loading());
        // Four first pages and one later page. The later query also began at offset 0 before it
        // moved to 20, yet that adds no sixth request.
        QCOMPARE(server->requests().size(), 5);

        BillingController controller;
        controller.setScope(scope.get());
        controller.setExternalLinks(scope->externalLinks());
        server->on("POST", "/api/v1/billing/credits/checkout", ScriptedResponse::json("{}", 500));
        test::await(controller._buyCredits("c100"));
        QVERIFY(controller.hasError());
        // Forgets the first loads and the failed checkout, so that the count after the refresh
        // covers the reloads alone.
        server->clearRequests();

        controller.refresh();
        // The queries go back to loading within the refresh() call itself, so this can be checked
        // without waiting.
        QVERIFY(me.loading() && plans.loading() && packs.loading() && payments.loading());
        QVERIFY(!laterPage.loading()); // only the first page is refreshed
        QTRY_VERIFY(!me.loading() && !plans.loading() && !packs.loading() && !payments.loading());
        QCOMPARE(server->requests().size(), 4);
        // A refresh leaves the checkout error in place; only a new action such as another checkout
        // clears it.
        QVERIFY(controller.hasError());
    }

    // A payment row passes on the address it already has, so no checkout is needed. An empty
    // address opens nothing, and a real one is opened within the call, which is why the opener can
    // be checked straight away.
    void pendingPaymentRowOpensItsPayPage() {
        BillingController controller;
        controller.setScope(scope.get());
        controller.setExternalLinks(scope->externalLinks());
        controller.openPayment("");
        QVERIFY(opener->opened.isEmpty());
        controller.openPayment("https://pay.example/checkout/o1");
        QCOMPARE(opener->opened, QList<QUrl>{QUrl("https://pay.example/checkout/o1")});
        QVERIFY(!controller.hasError());
    }
};

// Runs the tests with a QCoreApplication: there is an event loop for the network and the timers,
// but no display is needed.
QTEST_GUILESS_MAIN(TestBillingData)
#include "tst_billing_data.moc"
