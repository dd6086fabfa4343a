// Signing out when the OS credential store does not remove the stored tokens: the run's session
// ends all the same, the user is told, and the next start removes the tokens before restoring
// anything. The credential store here is a double of the OS one (which cannot be made to fail
// on demand); the settings file and the sign-in service are real.
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"
#include "services/auth/auth_controller.h"
#include "services/auth/secure_token_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;
using orvane::test::tokenWithClaims;
using Outcome = CredentialStore::Outcome;

Q_DECLARE_METATYPE(CredentialStore::Outcome)

namespace {

// The OS credential store of one machine: its entries outlive each run's SecureTokenStore.
// Each kind of request succeeds unless told to answer with a failure.
class OsCredentialStore : public CredentialStore {
public:
    QHash<QString, QString> entries;
    std::optional<Outcome> readFailure, writeFailure, removeFailure;

    QCoro::Task<Answer> read(QString key) override {
        if (readFailure)
            co_return failed(*readFailure);
        if (!entries.contains(key))
            co_return Answer{Outcome::notFound, {}, {}};
        co_return Answer{Outcome::done, entries.value(key), {}};
    }
    QCoro::Task<Answer> write(QString key, QString value) override {
        if (writeFailure)
            co_return failed(*writeFailure);
        entries.insert(key, value);
        co_return Answer{Outcome::done, {}, {}};
    }
    QCoro::Task<Answer> remove(QString key) override {
        if (removeFailure)
            co_return failed(*removeFailure);
        if (!entries.remove(key))
            co_return Answer{Outcome::notFound, {}, {}};
        co_return Answer{Outcome::done, {}, {}};
    }

private:
    static Answer failed(Outcome outcome) {
        return {outcome, {}, QStringLiteral("the store said no")};
    }
};

QString tokenOf(const char *user) {
    return tokenWithClaims(QByteArray(R"({"sub":")") + user + R"(","exp":4102444800})");
}

// One machine across runs: its settings file and its credential store.
struct Machine {
    QTemporaryDir dir;
    std::shared_ptr<OsCredentialStore> os = std::make_shared<OsCredentialStore>();

    std::shared_ptr<SecureTokenStore> store() const {
        SecureTokenStore::Options options;
        options.settingsFile = dir.filePath("settings.ini");
        options.credentials = os;
        return std::make_shared<SecureTokenStore>(options);
    }
    // One run of the client: a session controller whose restore has finished.
    std::unique_ptr<AuthController> start(const QUrl &api) const {
        auto auth = std::make_unique<AuthController>(store(), api);
        // The callers check the status it ended in.
        (void)QTest::qWaitFor([&] { return auth->state().status != AuthStatus::Unknown; }, 5000);
        return auth;
    }
    QByteArray settingsText() const {
        QFile file(dir.filePath("settings.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

class TestSignOutRemoval : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;

    // Signs in to the service as "a@x.org" (user uA) or "b@x.org" (user uB).
    void serveSignIn() {
        server->on("POST", "/api/v1/auth/signin", [](const RecordedRequest &r) {
            const QString access = tokenOf(r.body.contains("b@x.org") ? "uB" : "uA");
            return ScriptedResponse::json(
                QStringLiteral(R"({"access_token":"%1","refresh_token":"r-%2"})")
                    .arg(access, r.body.contains("b@x.org") ? "B" : "A")
                    .toUtf8());
        });
    }

private slots:
    void init() {
        server = std::make_unique<TestHttpServer>();
        serveSignIn();
    }
    void cleanup() { server.reset(); }

    void confirmedRemovalLeavesNoNote() {
        Machine machine;
        {
            auto auth = machine.start(server->baseUrl());
            test::await(auth->signInAsync("a@x.org", "pw"));
            QCOMPARE(machine.os->entries.value(AuthKeys::accessToken), tokenOf("uA"));
            test::await(auth->signOutAsync());
            QCOMPARE(auth->state().status, AuthStatus::Unauthenticated);
            QVERIFY(!auth->state().errorMessage);
        }
        QVERIFY(machine.os->entries.isEmpty());
        QVERIFY(machine.store()->deletePending().isEmpty());
        QVERIFY(!machine.settingsText().contains("deletePending"));
        QCOMPARE(machine.start(server->baseUrl())->state().status, AuthStatus::Unauthenticated);
    }

    void failedRemovalIsReportedAndRetriedAtTheNextStart_data() {
        QTest::addColumn<Outcome>("failure");
        QTest::addColumn<bool>("storeBackAtNextStart");
        const QList<QPair<const char *, Outcome>> failures = {{"refused", Outcome::refused},
                                                              {"unavailable", Outcome::unavailable},
                                                              {"no answer", Outcome::noAnswer}};
        for (const auto &[name, outcome] : failures) {
            QTest::addRow("%s, store back at the next start", name) << outcome << true;
            QTest::addRow("%s, store still failing at the next start", name) << outcome << false;
        }
    }
    void failedRemovalIsReportedAndRetriedAtTheNextStart() {
        QFETCH(Outcome, failure);
        QFETCH(bool, storeBackAtNextStart);
        Machine machine;
        {
            auto auth = machine.start(server->baseUrl());
            test::await(auth->signInAsync("a@x.org", "pw"));
            QVERIFY(auth->isAuthenticated());
            machine.os->removeFailure = failure;
            for (int token = 0; token < 2; ++token) {
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("did not remove a stored token"));
            }
            test::await(auth->signOutAsync());

            // This run's session is over, and the user is told why it may not be for good.
            const AuthStateData &state = auth->state();
            QCOMPARE(state.status, AuthStatus::Error);
            QVERIFY(!auth->isAuthenticated());
            QVERIFY(!state.accessToken && !state.refreshToken);
            QVERIFY(!state.userEmail && !state.userId);
            QVERIFY2(auth->errorMessage().contains("It will be removed at the next start"),
                     qPrintable(auth->errorMessage()));
        }
        // The tokens are still in the credential store; the note holds key names only.
        QCOMPARE(machine.os->entries.value(AuthKeys::accessToken), tokenOf("uA"));
        const QByteArray settings = machine.settingsText();
        QVERIFY(settings.contains("deletePending"));
        QVERIFY(!settings.contains(tokenOf("uA").toUtf8()));
        QVERIFY(!settings.contains("r-A"));
        QCOMPARE(machine.store()->deletePending(),
                 (QStringList{AuthKeys::accessToken, AuthKeys::refreshToken}));

        // The next start removes them before restoring, and restores nothing either way.
        machine.os->removeFailure.reset();
        if (!storeBackAtNextStart) {
            machine.os->removeFailure = failure;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left behind"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left behind"));
        }
        auto next = machine.start(server->baseUrl());
        QCOMPARE(next->state().status, AuthStatus::Unauthenticated);
        QVERIFY(!next->state().accessToken && !next->state().refreshToken);
        if (storeBackAtNextStart) {
            QVERIFY(machine.os->entries.isEmpty());
            QVERIFY(machine.store()->deletePending().isEmpty());
        } else {
            QCOMPARE(machine.os->entries.size(), 2);
            QCOMPARE(machine.store()->deletePending().size(), 2);
        }
        QCOMPARE(server->requests().size(), 1); // the one sign-in; no refresh of the old session
    }

    void signingInAgainAfterAFailedSignOut_data() {
        QTest::addColumn<bool>("writesReachTheStore");
        QTest::newRow("new tokens stored") << true;
        QTest::newRow("new tokens kept in memory only") << false;
    }
    void signingInAgainAfterAFailedSignOut() {
        QFETCH(bool, writesReachTheStore);
        Machine machine;
        {
            auto auth = machine.start(server->baseUrl());
            test::await(auth->signInAsync("a@x.org", "pw"));
            machine.os->removeFailure = Outcome::refused;
            for (int token = 0; token < 2; ++token) {
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("did not remove a stored token"));
            }
            test::await(auth->signOutAsync());
            QCOMPARE(auth->state().status, AuthStatus::Error);
            if (!writesReachTheStore)
                machine.os->writeFailure = Outcome::unavailable;
            test::await(auth->signInAsync("b@x.org", "pw"));
            QCOMPARE(auth->state().accessToken, std::optional<QString>(tokenOf("uB")));
        }
        machine.os->removeFailure.reset();
        machine.os->writeFailure.reset();
        auto next = machine.start(server->baseUrl());
        if (writesReachTheStore) {
            // The store holds the new session, which is no longer to be removed.
            QCOMPARE(next->state().status, AuthStatus::Authenticated);
            QCOMPARE(next->state().accessToken, std::optional<QString>(tokenOf("uB")));
            QVERIFY(machine.store()->deletePending().isEmpty());
        } else {
            // The store still held the signed-out session: removed, not restored.
            QCOMPARE(next->state().status, AuthStatus::Unauthenticated);
            QVERIFY(!machine.os->entries.contains(AuthKeys::accessToken));
        }
    }
};

QTEST_GUILESS_MAIN(TestSignOutRemoval)
#include "tst_sign_out_removal.moc"
