// The sign-in screen's logic over a real HTTP server: the guards, the submit rules and the
// reactions to the session.
#include "app/env.h"
#include "fixtures/await.h"
#include "fixtures/recording_url_opener.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"
#include "presentation/auth/auth_form.h"
#include "services/auth/auth_controller.h"
#include "services/auth/memory_token_store.h"
#include "services/url/external_links.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

// Builds the token pair the scripted sign-in returns. Only the middle of the three dotted segments
// carries data: {"sub":"u7"} becomes eyJzdWIiOiJ1NyJ9, so the access token reads
// h.eyJzdWIiOiJ1NyJ9.s.
QByteArray pairJson() {
    const QByteArray claims =
        QByteArray(R"({"sub":"u7"})")
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return R"({"access_token":"h.)" + claims + R"(.s","refresh_token":"r"})";
}

} // namespace

// Qt Test runs init() and cleanup() around each test and each data row, so request counts start
// from zero every time. signInSendsOnly() sits among the slots but is not run as a test, because
// it takes an argument and returns a value.
class TestAuthForm : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    // The form is handed a raw pointer to this object, so ownership stays here.
    std::unique_ptr<AuthController> session;
    std::unique_ptr<AuthForm> form;

private slots:
    void init() {
        server = std::make_unique<TestHttpServer>();
        session = std::make_unique<AuthController>(std::make_shared<MemoryTokenStore>(),
                                                   server->baseUrl());
        // The session settles its starting state through the event loop; attaching the form
        // earlier would let that change mix with what a test observes.
        QTRY_COMPARE(session->statusName(), QString("unauthenticated"));
        form = std::make_unique<AuthForm>();
        form->setSession(session.get());
    }
    void cleanup() {
        // Reverse order of creation: the form uses the session, and the session talks to the
        // server.
        form.reset();
        session.reset();
        server.reset();
    }

    // Submits `email` with the terms accepted and waits until it signs in: true when that
    // sign-in was the only request the server ever had from the form.
    bool signInSendsOnly(const QString &email) {
        server->on("POST", "/api/v1/auth/signin", ScriptedResponse::json(pairJson()));
        form->setAcceptedTerms(true);
        // The spy must exist before submit(), and wait() then runs the event loop until the answer
        // arrives or its default timeout passes. A refused submit returns at once without waiting.
        QSignalSpy signedIn(form.get(), &AuthForm::signedIn);
        if (!form->submit(email, "secret") || !signedIn.wait())
            return false;
        // An earlier submit that had wrongly reached the server would make the count 2, or put
        // another address in the first body.
        return server->requests().size() == 1 &&
               server->requests().constFirst().body.contains(email.toUtf8());
    }

    void mainButtonNeedsTheTerms() {
        QVERIFY(!form->canSubmit());
        QSignalSpy message(form.get(), &AuthForm::message);
        QVERIFY(!form->submit("a@b.c", "secret"));
        // Missing terms are refused silently, unlike incomplete fields, which produce a message.
        QCOMPARE(message.size(), 0);
        form->toggleTerms();
        QVERIFY(form->acceptedTerms());
        QVERIFY(form->canSubmit());
        // The first request the form sends is the one accepted now.
        QVERIFY(signInSendsOnly("later@b.c"));
    }

    void incompleteFieldsAreRefused_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        // Three spaces count as empty, since the e-mail is trimmed before it is judged.
        QTest::newRow("spaces for e-mail") << "   "
                                           << "secret";
        QTest::newRow("no password") << "a@b.c"
                                     << "";
        QTest::newRow("both empty") << ""
                                    << "";
    }
    void incompleteFieldsAreRefused() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        // With the terms accepted, the refusal can only come from the fields.
        form->setAcceptedTerms(true);
        QSignalSpy message(form.get(), &AuthForm::message);
        QVERIFY(!form->submit(email, password));
        QCOMPARE(message.size(), 1);
        QCOMPARE(message.first().first().toString(), QString("Email and password are required"));
        // The first request the form sends is the next, complete one.
        QVERIFY(signInSendsOnly("later@b.c"));
    }

    void passwordIsSentAsTypedAndEmailTrimmed() {
        server->on("POST", "/api/v1/auth/signin", ScriptedResponse::json(pairJson()));
        form->setAcceptedTerms(true);
        QSignalSpy signedIn(form.get(), &AuthForm::signedIn);
        QVERIFY(form->submit("  a@b.c ", "  pass "));
        // Checked before the event loop runs again, while the request is still pending; after the
        // wait below the form would have its answer.
        QVERIFY(form->loading());
        QVERIFY(!form->canSubmit());
        QTRY_COMPARE(signedIn.size(), 1);
        // Compares the whole body byte for byte: the e-mail loses its spaces, while the password
        // keeps two in front and one behind.
        QCOMPARE(server->requests().first().body,
                 QByteArray(R"({"email":"a@b.c","password":"  pass "})"));
    }

    void switchingModeClearsTheTermsOnly() {
        form->setAcceptedTerms(true);
        form->toggleMode();
        QVERIFY(form->isSignUp());
        // Acceptance given for signing in does not carry over to signing up.
        QVERIFY(!form->acceptedTerms());
        form->toggleMode();
        QVERIFY(!form->isSignUp());
    }

    void failureIsShownOnceAndCleared() {
        server->on("POST", "/api/v1/auth/signin",
                   ScriptedResponse::json(R"({"detail":"Invalid credentials"})", 401));
        form->setAcceptedTerms(true);
        QSignalSpy failed(form.get(), &AuthForm::failed);
        QSignalSpy signedIn(form.get(), &AuthForm::signedIn);
        form->submit("a@b.c", "wrong");
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(),
                 QString(R"(HTTP 401: {"detail":"Invalid credentials"})"));
        // The form has taken the error out of the session, so it cannot be shown a second time
        // from there.
        QVERIFY(session->errorMessage().isEmpty());
        QCOMPARE(signedIn.size(), 0);
        // A second attempt fails afresh and is shown again; the first failure was shown once
        // by the time the second answer is in.
        form->submit("a@b.c", "wrong");
        QTRY_COMPARE(failed.size(), 2);
        // QTRY_COMPARE stops as soon as the count reaches 2, so the counts are checked again once
        // the server has answered everything, to catch an extra request or signal.
        QVERIFY(server->waitUntilAllAnswered());
        QCOMPARE(server->requests().size(), 2);
        QCOMPARE(failed.size(), 2);
        QCOMPARE(signedIn.size(), 0);
    }

    // A refresh that fails while the screen is open, or before it opens, is said once.
    void anExpiredSessionIsSaidOnce_data() {
        QTest::addColumn<bool>("beforeOpening");
        QTest::newRow("before the screen opens") << true;
        QTest::newRow("while it is open") << false;
    }
    void anExpiredSessionIsSaidOnce() {
        QFETCH(bool, beforeOpening);
        server->on("POST", "/api/v1/auth/refresh",
                   ScriptedResponse::json(R"({"detail":"expired"})", 401));
        // A stored pair makes the session start authenticated without any sign-in request.
        auto store = std::make_shared<MemoryTokenStore>(
            QHash<QString, QString>{{"auth.accessToken", test::tokenWithClaims(R"({"sub":"u7"})")},
                                    {"auth.refreshToken", "r1"}});
        session = std::make_unique<AuthController>(store, server->baseUrl());
        QTRY_VERIFY(session->isAuthenticated());
        // Replaces the form from init() with one that has no session yet, so each row chooses when
        // to attach it.
        form = std::make_unique<AuthForm>();
        if (!beforeOpening)
            form->setSession(session.get());
        QSignalSpy message(form.get(), &AuthForm::message);
        QSignalSpy failed(form.get(), &AuthForm::failed);
        // A refused refresh yields an empty optional, which reads as false here.
        QVERIFY(!test::await(session->refreshIfPossible()));
        QVERIFY(!session->isAuthenticated());
        if (beforeOpening) {
            // With no form attached, the message waits in the session until announcePending()
            // collects it.
            QCOMPARE(session->errorMessage(), AuthController::kSessionExpired);
            form->setSession(session.get());
            form->announcePending();
        }
        QTRY_COMPARE(message.size(), 1);
        QCOMPARE(message.first().first().toString(), AuthController::kSessionExpired);
        QVERIFY(session->errorMessage().isEmpty());
        form->announcePending(); // the screen opening again: said at once or not at all
        QCOMPARE(message.size(), 1);
        // Expiry is reported through message; failed stays silent because no submit was made.
        QCOMPARE(failed.size(), 0);
    }

    void signUpSignsInAndLeaves() {
        // The sign-up answer holds no tokens, so the form has to follow it with a sign-in request,
        // hence two requests below.
        server->on("POST", "/api/v1/auth/signup", ScriptedResponse::json("{}", 201));
        server->on("POST", "/api/v1/auth/signin", ScriptedResponse::json(pairJson()));
        // The mode is switched first, because toggling clears the accepted terms.
        form->toggleMode();
        form->setAcceptedTerms(true);
        QSignalSpy signedIn(form.get(), &AuthForm::signedIn);
        QVERIFY(form->submit("new@b.c", "pw", "  "));
        QTRY_COMPARE(signedIn.size(), 1);
        QCOMPARE(server->requests().size(), 2);
        QCOMPARE(server->requests().first().path, QString("/api/v1/auth/signup"));
        // The blank third argument is left out of the body altogether, not sent as an empty value.
        QCOMPARE(server->requests().first().body,
                 QByteArray(R"({"email":"new@b.c","password":"pw"})"));
        QVERIFY(session->isAuthenticated());
    }

    // The legal pages leave through the links the screen hands in: pages of the site only;
    // without links nothing opens.
    void legalLinks() {
        QVERIFY(form->termsUrl().toString().endsWith("/legal/terms"));
        QVERIFY(form->privacyUrl().toString().endsWith("/legal/privacy"));
        // No links have been set yet, so even a valid page is refused.
        QVERIFY(!form->openLink(form->termsUrl()));
        auto opener = std::make_shared<test::RecordingUrlOpener>();
        ExternalLinks links(opener, LinkPolicy(QUrl(Env::webBaseUrl()), {}, {}));
        form->setExternalLinks(&links);
        QVERIFY(!form->openLink(QUrl()));
        // Same path on a different host: the site decides, not the path.
        QVERIFY(!form->openLink(QUrl("https://elsewhere.example/legal/terms")));
        QVERIFY(form->openLink(form->termsUrl()));
        // Exactly one entry shows that the refused addresses never reached the opener.
        QCOMPARE(opener->opened, QList<QUrl>{form->termsUrl()});
    }
};

QTEST_MAIN(TestAuthForm)
#include "tst_auth_form.moc"
