// The account and legal screens in the shell at 1280 x 800: the user as the session knows it,
// the actions, signing out to the sign-in screen, and the legal links opened only when the
// system can open them. Set ORVANE_SHOT_DIR to keep pictures.
#include "app/env.h"
#include "fixtures/recording_url_opener.h"
#include "fixtures/screen_driver.h"
#include "fixtures/tokens.h"

#include <QTest>

using namespace orvane;
using orvane::test::RecordingUrlOpener;

namespace {

// A missing item yields a visible text instead of a null access, so a wrong object name shows up
// as an ordinary failed comparison.
QString text(QQuickItem *item) {
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

// The rows share the object name metaValue for their value, so the row is found first and the
// search then stays inside it.
QString metaValue(test::ScreenDriver &d, const char *row) {
    return text(d.find("metaValue", d.find(row)));
}

// The service address given to each scope. These tests start no server, so what the screens show
// has to come from the stored values.
const QUrl kNowhere("http://127.0.0.1:9");

} // namespace

// One driver serves all tests, while init makes a new opener and cleanup closes the driver around
// each test and each data row. Recorded addresses therefore never carry over.
class TestAccountLegalScreens : public QObject {
    Q_OBJECT

    test::ScreenDriver driver;
    // Shared with the scope: the application calls it and the test reads what it recorded.
    std::shared_ptr<RecordingUrlOpener> opener;

    // The order matters: the scope must exist before it can take the opener, and the opener is in
    // place before the page opens, so clicks on links are recorded. The stored map plays the saved
    // session, with keys such as auth.accessToken.
    QQuickItem *open(const QString &path, QHash<QString, QString> stored) {
        driver.makeScope(std::move(stored), kNowhere);
        driver.scope().setUrlOpener(opener);
        return driver.open(path);
    }
    // QVERIFY2 returns from this helper alone. A warning marks the test as failed, but the caller
    // carries on with its next line.
    void verifyNoWarnings() {
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
    }

private slots:
    void init() { opener = std::make_shared<RecordingUrlOpener>(); }
    void cleanup() { driver.close(); }

    void accountShowsTheSessionUser_data() {
        QTest::addColumn<QString>("email"); // empty: none stored
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("shownEmail");
        QTest::addColumn<QString>("status");
        QTest::newRow("signed in") << "anna@example.org" << true << "anna"
                                   << "A"
                                   << "anna@example.org"
                                   << "Signed in";
        // With no email stored, the name, the letter and the address each fall back to a fixed
        // text.
        QTest::newRow("signed out") << "" << false << "User"
                                    << "U"
                                    << "Unknown email"
                                    << "Signed out";
        // The name is the part before the @, which is empty here; the letter then falls back to U,
        // while the full address is still shown.
        QTest::newRow("email begins with @") << "@example.org" << true << ""
                                             << "U"
                                             << "@example.org"
                                             << "Signed in";
    }
    void accountShowsTheSessionUser() {
        QFETCH(QString, email);
        QFETCH(bool, signedIn);
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QFETCH(QString, shownEmail);
        QFETCH(QString, status);
        // Token and email are stored independently: the token decides the status line, the email
        // the name and address.
        QHash<QString, QString> stored;
        if (signedIn)
            stored.insert("auth.accessToken", "tok-1");
        if (!email.isEmpty())
            stored.insert("auth.userEmail", email);
        QQuickItem *page = open("/account", stored);
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("AccountScreen"));
        // This first comparison waits for the session to reach the page; the ones after it read
        // the same page at once.
        QTRY_COMPARE(text(driver.find("userName")), name);
        QCOMPARE(text(driver.find("avatarLetter")), letter);
        QCOMPARE(text(driver.find("displayEmail")), shownEmail);
        QCOMPARE(metaValue(driver, "emailRow"), shownEmail);
        QCOMPARE(metaValue(driver, "statusRow"), status);
        verifyNoWarnings();
        driver.shoot(QStringLiteral("account_%1.png").arg(signedIn ? "signed_in" : "signed_out"));
    }

    void accountActionsNavigate_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("location");
        QTest::newRow("Subscription") << "subscriptionButton"
                                      << "/billing";
        QTest::newRow("Billing") << "billingButton"
                                 << "/billing";
        QTest::newRow("Open AI Studio") << "studioAction"
                                        << "/ai-studio";
        QTest::newRow("Legal & About") << "legalAction"
                                       << "/legal";
    }
    // The click is followed by a wait, since the route may change a moment later.
    void accountActionsNavigate() {
        QFETCH(QString, item);
        QFETCH(QString, location);
        QVERIFY(open("/account", {{"auth.accessToken", "tok-1"}, {"auth.userEmail", "a@b.c"}}));
        QVERIFY(driver.click(driver.find(item)));
        QTRY_COMPARE(driver.scope().router()->location(), location);
    }

    void signingOutEndsOnTheSignInScreen() {
        // A token that is not expired: an expired one would be refreshed against no service.
        const QString token = test::tokenWithClaims(R"({"sub":"u1","exp":4102444800})");
        QVERIFY(open("/account", {{"auth.accessToken", token},
                                  {"auth.refreshToken", "ref-1"},
                                  {"auth.userEmail", "anna@example.org"}}));
        // Waits until the stored session is loaded. Without this, the check for a signed-out state
        // below could pass before anyone was signed in.
        QTRY_VERIFY(driver.scope().authStatus());
        QVERIFY(driver.click(driver.find("signOutAction")));
        QTRY_COMPARE(driver.scope().router()->location(), QString("/auth/sign-in"));
        // Not polled: by the time the sign-in screen is reached, the session and its email must
        // already be cleared.
        QVERIFY(!driver.scope().authStatus());
        QCOMPARE(driver.scope().authController()->userEmail(), QString());
    }

    void legalLinksOpenOutside() {
        QQuickItem *page = open("/legal", {});
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("LegalScreen"));
        // Taken from the same setting as the application, so the expected addresses follow the
        // configured web site.
        const QString base = Env::webBaseUrl();
        // The three lists run in parallel: entry i of each describes the same tile.
        const QStringList names{"legalLink_document", "legalLink_privacy", "legalLink_handshake"};
        const QStringList titles{"Terms of Service", "Privacy Policy", "Distribution Agreement"};
        const QStringList paths{"/legal/terms", "/legal/privacy", "/legal/distribution"};
        for (int i = 0; i < names.size(); ++i) {
            QQuickItem *tile = driver.find(names[i]);
            QVERIFY(tile);
            QCOMPARE(text(driver.find("linkTitle", tile)), titles[i]);
            QVERIFY(driver.click(tile));
            // The count grows by one per click. For i = 1 it goes from 1 to 2, and the last
            // address must end in /legal/privacy; a tile that opened twice would break the count.
            QTRY_COMPARE(opener->opened.size(), i + 1);
            QCOMPARE(opener->opened.last(), QUrl(base + paths[i]));
        }
        QQuickItem *contact = driver.find("contactLink");
        QCOMPARE(text(driver.find("linkTitle", contact)), QString("Contact Us"));
        // Tiles come in order, the contact set apart below them.
        QVERIFY(driver.find(names[0])->y() < driver.find(names[1])->y());
        // The step from the last tile to the contact must be larger than the step between two
        // neighbouring tiles.
        QVERIFY(contact->y() - driver.find(names[2])->y() >
                driver.find(names[1])->y() - driver.find(names[0])->y());
        verifyNoWarnings();
        driver.shoot("legal.png");
    }

    void contactOpensTheMailClientOnlyWhenThereIsOne() {
        opener->unsupportedSchemes = {"mailto"};
        QVERIFY(open("/legal", {}));
        QVERIFY(driver.click(driver.find("contactLink")));
        // An empty list proves nothing until the page has asked whether mailto can be opened, so
        // that question is awaited first.
        QTRY_VERIFY(opener->canOpenCalls > 0);
        QVERIFY(opener->opened.isEmpty()); // asked, refused, nothing opened

        // The same page is clicked again, so the answer has to be asked anew: an earlier refusal
        // must not stick.
        opener->unsupportedSchemes.clear();
        QVERIFY(driver.click(driver.find("contactLink")));
        QTRY_COMPARE(opener->opened,
                     QList<QUrl>{QUrl(QStringLiteral("mailto:") + Env::supportEmail())});
    }

    void legalScrollsWhenTheWindowIsShort() {
        driver.makeScope({}, kNowhere);
        driver.scope().setUrlOpener(opener);
        // Calls the driver directly, because the open helper has no window size to pass; 640 is
        // shorter than the usual 800.
        QVERIFY(driver.open("/legal", 1280, 640));
        QQuickItem *contact = driver.find("contactLink");
        QVERIFY(driver.click(contact)); // scrolled into view first
        // One opened address shows that the click really landed on the contact tile after
        // scrolling.
        QTRY_COMPARE(opener->opened.size(), 1);
        verifyNoWarnings();
    }
};

QTEST_MAIN(TestAccountLegalScreens)
#include "tst_account_legal_screens.moc"
