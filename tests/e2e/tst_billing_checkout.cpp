// Buying on the stand-in platform, as a user does it: the billing screen's checkout opens the
// pay page through the URL opener, the test pays there with the page's own form (as the
// browser would), and a refresh shows the new plan, balance and payment. Cancelling then turns
// auto-renewal off. Set ORVANE_SHOT_DIR to keep pictures.
#include "data/utils/storage_path_resolver.h"
#include "fixtures/await.h"
#include "fixtures/recording_url_opener.h"
#include "fixtures/screen_driver.h"
#include "platform_process.h"
#include "services/url/link_policy.h"

#include <QRegularExpression>
#include <QTest>

using namespace orvane;
using orvane::test::RecordingUrlOpener;

namespace {

QString text(QQuickItem *item) {
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

} // namespace

class TestBillingCheckout : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    test::ScreenDriver driver;
    std::shared_ptr<RecordingUrlOpener> opener;

    QQuickItem *find(const QString &name, QQuickItem *root = nullptr) {
        return driver.find(name, root);
    }
    bool loaded() {
        return find("CurrentPlanCard")->isVisible() && find("PlansGrid")->isVisible() &&
               find("CreditPacksGrid")->isVisible() && find("PaymentHistoryList")->isVisible();
    }

    // What the browser does with the pay page: load it, then submit its form.
    void payInTheBrowser(const QUrl &payPage) {
        HttpClient browser(payPage.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString());
        const HttpAnswer page = browser.get(payPage.path());
        QCOMPARE(page.status, 200);
        const QRegularExpression form(QStringLiteral("<form method=\"post\" action=\"([^\"]+)\""));
        const auto match = form.match(QString::fromUtf8(page.body));
        QVERIFY2(match.hasMatch(), page.body.constData());
        const HttpAnswer paid =
            browser.send("POST", match.captured(1), {}, {}, "application/x-www-form-urlencoded");
        QCOMPARE(paid.status, 200);
        QVERIFY2(paid.body.contains("Payment complete"), paid.body.constData());
    }

    // Presses a buy button and answers the pay page address it opened.
    QUrl checkout(QQuickItem *button) {
        const qsizetype before = opener->opened.size();
        if (!driver.click(button))
            return {};
        if (!QTest::qWaitFor([&] { return opener->opened.size() > before; }, 10000))
            return {};
        return opener->opened.last();
    }

    void refresh() {
        QVERIFY(driver.click(find("refreshButton")));
        QTRY_VERIFY(find("meSpinner")->isVisible() || !loaded());
        QTRY_VERIFY_WITH_TIMEOUT(loaded(), 10000);
    }

private slots:
    void initTestCase() {
        platform = std::make_unique<PlatformProcess>();
        QVERIFY2(platform->start(), platform->output().constData());
        HttpClient(platform->baseUrl()).signIn("buyer@orvane.test"); // the account
    }
    void cleanupTestCase() {
        driver.close();
        platform.reset();
    }

    void checkoutPayAndRefresh() {
        const QString base = platform->baseUrl();
        opener = std::make_shared<RecordingUrlOpener>();
        driver.makeScope({}, QUrl(base));
        driver.scope().setUrlOpener(opener);
        // The stand-in's pay pages are on its own (development) web site.
        driver.scope().setLinkPolicy(LinkPolicy(QUrl(base), {}, {}));
        StoragePathResolver::setBaseUrl(base + "/music-files");
        test::await(driver.scope().authController()->signInAsync("buyer@orvane.test", "secret123"));
        QVERIFY(driver.scope().authStatus());

        QVERIFY(driver.open("/billing"));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(), 10000);
        QCOMPARE(text(find("planTitle")), QString("Current plan: FREE"));
        QCOMPARE(text(find("creditsChip")), QString("0 credits"));
        QVERIFY(find("noPayments")->isVisible());
        // The cards are made again when a checkout starts or ends: look the button up each time.
        auto proButton = [&] {
            return find("planButton", find("planCard_pro"));
        };
        QCOMPARE(text(proButton()), QString("Get Pro"));

        // Subscribe: the pay page opens outside; nothing changes here until a refresh.
        const QUrl payPage = checkout(proButton());
        QVERIFY(payPage.isValid());
        QVERIFY2(payPage.toString().startsWith(base + "/checkout/"),
                 qPrintable(payPage.toString()));
        QTRY_COMPARE(text(proButton()), QString("Get Pro"));
        payInTheBrowser(payPage);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(text(find("planTitle")), QString("Current plan: FREE"));

        refresh();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(text(find("planTitle")), QString("Current plan: PRO"));
        QCOMPARE(text(find("creditsChip")), QString("500 credits"));
        QVERIFY(text(find("subscriptionLine")).startsWith("Renews on "));
        QVERIFY(find("cancelAutoRenewButton")->isVisible());
        QCOMPARE(text(find("planButton", find("planCard_pro"))), QString("Current"));
        QCOMPARE(text(driver.findAll("paymentTitle").value(0)), QString("Subscription: pro"));
        QVERIFY(text(driver.findAll("paymentSubtitle").value(0)).endsWith(" · paid · test"));
        driver.shoot("e2e_billing_pro.png");

        // A credit pack with a bonus: 500 + 50 more credits.
        const QUrl packPage = checkout(find("packButton", find("packCard_credits_500")));
        QVERIFY(packPage.isValid());
        // Unpaid, the order shows as pending with its pay page.
        refresh();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(text(driver.findAll("paymentTitle").value(0)),
                 QString("Credits: credits_500 (550)"));
        QVERIFY(text(driver.findAll("paymentSubtitle").value(0)).contains(" · pending"));
        QVERIFY(find("paymentRow_0")->isEnabled());
        payInTheBrowser(packPage);
        if (QTest::currentTestFailed())
            return;
        refresh();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(text(find("creditsChip")), QString("1050 credits"));
        QVERIFY(text(driver.findAll("paymentSubtitle").value(0)).contains(" · paid"));
        QVERIFY(!find("paymentRow_0")->isEnabled());

        // Cancelling auto-renewal reloads the plan card by itself.
        QVERIFY(driver.click(find("cancelAutoRenewButton")));
        QTRY_VERIFY_WITH_TIMEOUT(text(find("subscriptionLine")).startsWith("Access until "), 10000);
        QVERIFY(text(find("subscriptionLine")).endsWith(" · auto-renew off"));
        QVERIFY(!find("cancelAutoRenewButton")->isVisible());
        QCOMPARE(text(find("planTitle")), QString("Current plan: PRO"));
        QVERIFY(!find("errorBanner")->isVisible());
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
        driver.find("billingList")->setProperty("contentY", 0);
        driver.shoot("e2e_billing_after.png");
    }
};

QTEST_MAIN(TestBillingCheckout)
#include "tst_billing_checkout.moc"
