// Which addresses leave the application for the browser or the mail client.
#include "fixtures/recording_url_opener.h"
#include "services/url/external_links.h"

#include <QTest>

using namespace orvane;

// A recording opener takes the place of the desktop, so no browser or mail client starts.
// ExternalLinks::open() returns nothing on success and a message otherwise; the tests check both
// that result and what reached the opener.
class TestLinkPolicy : public QObject {
    Q_OBJECT

private slots:
    // The policy is the same in each row except for the web base, which is either an https site or
    // a development server on http with a port.
    void opensOnlyOurPages_data() {
        QTest::addColumn<QString>("webBase");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        const QString site = "https://orvane.example";
        const QString dev = "http://127.0.0.1:47800";
        QTest::newRow("the site's legal page")
            << site << "https://orvane.example/legal/terms" << true;
        // For the https site another port on the same host is accepted; the last row expects the
        // opposite for the development host.
        QTest::newRow("the site's host, other port")
            << site << "https://orvane.example:8443/checkout/o1" << true;
        // Host names ignore case, and QUrl lower-cases them, so this matches the "pay.example"
        // given to the policy.
        QTest::newRow("the payment provider") << site << "https://PAY.example/checkout/o1" << true;
        QTest::newRow("the payment provider over http")
            << site << "http://pay.example/checkout/o1" << false;
        QTest::newRow("the site over http") << site << "http://orvane.example/legal/terms" << false;
        QTest::newRow("another host") << site << "https://evil.example/pay" << false;
        // The address begins with our host name, so comparing by prefix would let it through; the
        // whole host has to match.
        QTest::newRow("a look-alike subdomain")
            << site << "https://orvane.example.evil.example/pay" << false;
        // What stands before the @ is user information; the host here is evil.example.
        QTest::newRow("credentials dressing up a host")
            << site << "https://orvane.example@evil.example/pay" << false;
        // Here the host does match, and the user name alone is reason to refuse.
        QTest::newRow("a user on our host") << site << "https://user@orvane.example/x" << false;
        QTest::newRow("a local file") << site << "file:///etc/passwd" << false;
        QTest::newRow("a script") << site << "javascript:alert(1)" << false;
        QTest::newRow("a custom scheme") << site << "ms-settings:privacy" << false;
        QTest::newRow("a share") << site << "file://server/share/x" << false;
        QTest::newRow("mail to support") << site << "mailto:help@orvane.example" << true;
        QTest::newRow("mail to support, other case")
            << site << "mailto:HELP@orvane.example" << true;
        QTest::newRow("mail to someone else") << site << "mailto:someone@evil.example" << false;
        // The recipient is right, but the added query makes it more than the plain support
        // address.
        QTest::newRow("mail to support with a body")
            << site << "mailto:help@orvane.example?body=hi" << false;
        QTest::newRow("not an address") << site << "" << false;
        QTest::newRow("development site over http")
            << dev << "http://127.0.0.1:47800/checkout/o1" << true;
        QTest::newRow("development host, other port")
            << dev << "http://127.0.0.1:9999/checkout/o1" << false;
    }
    void opensOnlyOurPages() {
        QFETCH(QString, webBase);
        QFETCH(QString, url);
        QFETCH(bool, opened);
        auto opener = std::make_shared<test::RecordingUrlOpener>();
        const ExternalLinks links(
            opener, LinkPolicy(QUrl(webBase), {"pay.example"}, "help@orvane.example"));
        const std::optional<QString> failure = links.open(QUrl(url));
        QCOMPARE(!failure.has_value(), opened);
        // A refused address must not reach the opener at all, whatever message comes back.
        QCOMPARE(opener->opened.size(), opened ? 1 : 0);
        if (failure)
            QVERIFY2(failure->startsWith("Refused") || failure->startsWith("Not a valid"),
                     qPrintable(*failure));
    }

    // An allowed address that nothing on the desktop takes is reported as such.
    void anAddressNothingOpensIsReported() {
        auto opener = std::make_shared<test::RecordingUrlOpener>();
        opener->failing = true;
        const ExternalLinks links(opener, LinkPolicy(QUrl("https://orvane.example"), {}, {}));
        // The message leaves out the query, so the token does not end up in text that may be shown
        // or logged.
        QCOMPARE(links.open(QUrl("https://orvane.example/checkout/o1?token=secret")),
                 std::optional<QString>("Failed to open https://orvane.example/checkout/o1"));
        opener->unsupportedSchemes = {"mailto"};
        const ExternalLinks mail(opener, LinkPolicy(QUrl("https://orvane.example"), {}, "a@b.c"));
        QVERIFY(mail.open(QUrl("mailto:a@b.c")).has_value());
        // The one entry is the https address from the first attempt, recorded although opening
        // failed; the mail address added none.
        QCOMPARE(opener->opened.size(), 1); // asked whether it could, never opened
    }
};

QTEST_GUILESS_MAIN(TestLinkPolicy)
#include "tst_link_policy.moc"
