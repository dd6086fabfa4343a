// The account screen's texts from the session's e-mail, and the legal screen's links.
#include "presentation/account/account_view.h"
#include "presentation/legal/legal_links.h"

#include <QTest>

using namespace orvane;

// Checks the static text helpers behind the account and legal screens by plain calls, without
// building a view. A data table pairs an e-mail with the name, avatar letter and e-mail line
// expected from it; namesFromTheEmail runs once per row and passes the name on to avatarLetter, so
// the letter depends on the name step. The other slots compare fixed texts and build the legal
// links from a base address. The slots share no state.
class TestAccountView : public QObject {
    Q_OBJECT

private slots:
    void namesFromTheEmail_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("shownEmail");
        QTest::newRow("plain") << "anna@example.org"
                               << "anna"
                               << "A"
                               << "anna@example.org";
        // An empty e-mail takes the fallbacks: the name becomes "User", the letter then comes out
        // as "U", and the e-mail line shows a text instead of staying blank.
        QTest::newRow("no email") << ""
                                  << "User"
                                  << "U"
                                  << "Unknown email";
        // Nothing stands before the @, so the name is empty rather than "User"; the letter "U"
        // here comes from avatarLetter's own handling of an empty name.
        QTest::newRow("begins with @") << "@example.org"
                                       << ""
                                       << "U"
                                       << "@example.org";
        // The name ends at the first @: "a.b@c@d" gives "a.b", not "a.b@c".
        QTest::newRow("several @") << "a.b@c@d"
                                   << "a.b"
                                   << "A"
                                   << "a.b@c@d";
        QTest::newRow("no @ at all") << "localuser"
                                     << "localuser"
                                     << "L"
                                     << "localuser";
        QTest::newRow("non-latin") << "élise@x.fr"
                                   << "élise"
                                   << "É"
                                   << "élise@x.fr";
        // The literal is split because a hex escape takes as many hex digits as follow, and "b"
        // and "c" are hex digits. The four bytes are one character held in two QChars, so taking
        // just the first QChar would cut it in half.
        QTest::newRow("surrogate pair") << QString::fromUtf8("\xF0\x9D\x92\x9C"
                                                             "bc@x")
                                        << QString::fromUtf8("\xF0\x9D\x92\x9C"
                                                             "bc")
                                        << QString::fromUtf8("\xF0\x9D\x92\x9C")
                                        << QString::fromUtf8("\xF0\x9D\x92\x9C"
                                                             "bc@x");
    }
    void namesFromTheEmail() {
        QFETCH(QString, email);
        QFETCH(QString, name);
        QFETCH(QString, letter);
        QFETCH(QString, shownEmail);
        QCOMPARE(AccountView::userName(email), name);
        QCOMPARE(AccountView::avatarLetter(AccountView::userName(email)), letter);
        QCOMPARE(AccountView::displayEmail(email), shownEmail);
    }

    void status() {
        QCOMPARE(AccountView::statusText(true), QString("Signed in"));
        QCOMPARE(AccountView::statusText(false), QString("Signed out"));
    }

    void legalLinksInOrder() {
        // With or without a trailing slash, the base must give the same addresses, with no double
        // slash before "legal".
        for (const QString &base :
             {QString("https://site.example"), QString("https://site.example/")}) {
            const QList<LegalLink> links = LegalLinks::documents(base);
            QCOMPARE(links.size(), 3);
            QCOMPARE(links[0].title, QString("Terms of Service"));
            QCOMPARE(links[0].subtitle, QString("View our terms of service"));
            QCOMPARE(links[0].url, QString("https://site.example/legal/terms"));
            QCOMPARE(links[1].title, QString("Privacy Policy"));
            QCOMPARE(links[1].subtitle, QString("How we handle your data"));
            QCOMPARE(links[1].url, QString("https://site.example/legal/privacy"));
            QCOMPARE(links[2].title, QString("Distribution Agreement"));
            QCOMPARE(links[2].subtitle, QString("Content distribution terms"));
            QCOMPARE(links[2].url, QString("https://site.example/legal/distribution"));
        }
        const LegalLink contact = LegalLinks::contact("help@orvane.test");
        QCOMPARE(contact.title, QString("Contact Us"));
        QCOMPARE(contact.subtitle, QString("help@orvane.test"));
        QCOMPARE(contact.url, QString("mailto:help@orvane.test"));
        QCOMPARE(contact.icon, QString("mail"));
    }
};

QTEST_APPLESS_MAIN(TestAccountView)
#include "tst_account_view.moc"
