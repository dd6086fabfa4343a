// The session's value types: copyWith rules, the signed-in flag, token pairs and claims.
#include "core/errors/app_exception.h"
#include "services/auth/auth_state.h"
#include "services/auth/token_claims.h"
#include "services/auth/token_pair.h"

#include "fixtures/tokens.h"

#include <QTest>

using namespace orvane;
using orvane::test::tokenWithClaims;

namespace {

// These tests cover three value types of signing in: the session state and its copyWith(), the
// token pair read from a service's answer, and the claims read out of a token. They need no
// network and no real clock, since expiry is judged against this fixed noon in UTC, handed in by
// the caller. The state tests start from a full or a default state and change it through
// copyWith(), while the pair and claims tests are tables of input and expected result.
const QDateTime kNow = QDateTime::fromString("2026-03-01T12:00:00Z", Qt::ISODate);

// The values are given by position, so they depend on the order in which AuthStateData declares
// its members. With the fields filled, one that copyWith() loses or clears shows up in a
// comparison.
AuthStateData fullState() {
    return AuthStateData{AuthStatus::Authenticated, "access", "refresh", "a@b.c", "7", "boom"};
}

} // namespace

class TestAuthState : public QObject {
    Q_OBJECT

private slots:
    void copyWithKeepsWhatIsNotGiven() {
        const AuthStateData before = fullState();
        // An empty set of changes must give an equal state.
        QCOMPARE(before.copyWith({}), before);

        // Only the status is named; members left out of the braces count as not given, so "access"
        // and "boom" are carried over.
        const AuthStateData after = before.copyWith({.status = AuthStatus::Loading});
        QCOMPARE(after.status, AuthStatus::Loading);
        QCOMPARE(after.accessToken, std::optional<QString>("access"));
        QCOMPARE(after.errorMessage, std::optional<QString>("boom"));
        QCOMPARE(before.status, AuthStatus::Authenticated); // the original is untouched
    }

    void clearFlagsWinOverGivenValues() {
        // The token, email and message are given and cleared in the same call, and clearing has to
        // win. clearTokens also takes the refresh token and the user's id and email. Designated
        // initializers must keep the order in which the members are declared.
        const AuthStateData cleared = fullState().copyWith({.accessToken = "new",
                                                            .userEmail = "x@y.z",
                                                            .errorMessage = "again",
                                                            .clearTokens = true,
                                                            .clearError = true});
        QVERIFY(!cleared.accessToken);
        QVERIFY(!cleared.refreshToken);
        QVERIFY(!cleared.userEmail);
        QVERIFY(!cleared.userId);
        QVERIFY(!cleared.errorMessage);
        // Clearing does not touch the status; a caller who signs out has to set that as well.
        QCOMPARE(cleared.status, AuthStatus::Authenticated);
    }

    // isAuthenticated() follows the access token and not the status, so the cases below pair
    // tokens with statuses that seem to contradict them.
    void signedInMeansNonEmptyAccessToken() {
        AuthStateData state;
        QCOMPARE(state.status, AuthStatus::Unknown);
        QVERIFY(!state.isAuthenticated());
        // Only the token is given, so the status is still Unknown and the state counts as signed
        // in.
        QVERIFY(state.copyWith({.accessToken = "t"}).isAuthenticated());
        // An authenticated status with an empty token is not signed in.
        QVERIFY(!state.copyWith({.status = AuthStatus::Authenticated, .accessToken = ""})
                     .isAuthenticated());
        // A token without the authenticated status still is (a refresh may be running).
        QVERIFY(
            state.copyWith({.status = AuthStatus::Error, .accessToken = "t"}).isAuthenticated());
    }

    // Only a signed-out state that still carries a message is an expiry to announce; a
    // failed operation (status error) is shown by its own rule.
    void expiryNotice_data() {
        // The status travels through the table as an int and is cast back to the enum in the test.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("notice");
        QTest::newRow("signed out after a failed refresh")
            << int(AuthStatus::Unauthenticated) << "Session expired, please sign in again." << true;
        QTest::newRow("signed out, nothing to say")
            << int(AuthStatus::Unauthenticated) << "" << false;
        // Has a message too, but with status Error it is not an expiry.
        QTest::newRow("a failed sign-in") << int(AuthStatus::Error) << "HTTP 401: no" << false;
        QTest::newRow("signed in again") << int(AuthStatus::Authenticated) << "stale" << false;
        QTest::newRow("signing in") << int(AuthStatus::Loading) << "stale" << false;
    }
    void expiryNotice() {
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(bool, notice);
        AuthStateData state;
        state = state.copyWith({.status = AuthStatus(status)});
        // An empty message in the table means none is given, so errorMessage stays absent instead
        // of holding an empty text.
        if (!message.isEmpty())
            state = state.copyWith({.errorMessage = message});
        QCOMPARE(state.hasExpiryNotice(), notice);
        // Without its message no state has a notice, whatever the status; clearing the error is
        // how an announced expiry is put away.
        QVERIFY(!state.copyWith({.clearError = true}).hasExpiryNotice());
    }

    void tokenPair_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<bool>("rejected");

        QTest::newRow("both") << QByteArray(R"({"access_token":"a","refresh_token":"r"})") << "a"
                              << "r" << false;
        // Missing tokens are no error at this level: the pair comes back with empty texts, and the
        // caller has to look for them.
        QTest::newRow("missing become empty") << QByteArray("{}") << ""
                                              << "" << false;
        QTest::newRow("null becomes empty")
            << QByteArray(R"({"access_token":null,"refresh_token":"r"})") << ""
            << "r" << false;
        // The field has no place in the pair, but its type is still checked, as the next row
        // shows.
        QTest::newRow("expires_at text is read and dropped")
            << QByteArray(R"({"access_token":"a","expires_at":"2026-01-01T00:00:00Z"})") << "a"
            << "" << false;
        // One field of the wrong type refuses the whole answer, even though the access token is
        // good. The empty access and refresh columns of refused rows are never compared.
        QTest::newRow("expires_at number")
            << QByteArray(R"({"access_token":"a","expires_at":123})") << ""
            << "" << true;
        QTest::newRow("token of the wrong type") << QByteArray(R"({"access_token":42})") << ""
                                                 << "" << true;
        QTest::newRow("not an object") << QByteArray(R"(["a","r"])") << ""
                                       << "" << true;
        QTest::newRow("text answer") << QByteArray(R"("ok")") << ""
                                     << "" << true;
    }

    void tokenPair() {
        QFETCH(QByteArray, json);
        QFETCH(QString, access);
        QFETCH(QString, refresh);
        QFETCH(bool, rejected);
        try {
            // Parsing and mapping both sit inside the try, so an AppException from either counts
            // as a refusal.
            const TokenPair pair = TokenPair::fromMap(JsonValue::parse(json));
            // Getting this far means the answer was accepted, which is a failure for a row that
            // expects a refusal.
            QVERIFY(!rejected);
            QCOMPARE(pair.accessToken, access);
            QCOMPARE(pair.refreshToken, refresh);
        } catch (const AppException &e) {
            QVERIFY2(rejected, qPrintable(e.message()));
            // The refusals share one message, whichever field was wrong.
            QCOMPARE(e.message(), QString("Unexpected auth response"));
        }
    }

    void claims_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("userId"); // null: absent
        QTest::addColumn<bool>("expired");

        // Numeric exp claims count seconds since the epoch, so the limits below are worked out in
        // seconds.
        const qint64 now = kNow.toSecsSinceEpoch();
        auto withExp = [](qint64 exp) {
            return tokenWithClaims(QStringLiteral(R"({"sub":"u1","exp":%1})").arg(exp).toUtf8());
        };

        // Without a dot there is no payload to read. A token that cannot be read has no user id
        // and counts as expired.
        QTest::newRow("one part") << "abcdef" << QString() << true;
        QTest::newRow("empty token") << "" << QString() << true;
        QTest::newRow("sub text") << tokenWithClaims(R"({"sub":"u-1"})") << "u-1" << false;
        QTest::newRow("sub wins over user_id")
            << tokenWithClaims(R"({"sub":"s","user_id":9})") << "s" << false;
        // A numeric id becomes text, since userId() answers with a text.
        QTest::newRow("user_id number 42") << tokenWithClaims(R"({"user_id":42})") << "42" << false;
        // The number keeps the form it was written in: "42.0", not "42".
        QTest::newRow("user_id real keeps its text")
            << tokenWithClaims(R"({"user_id":42.0})") << "42.0" << false;
        QTest::newRow("null sub falls to user_id")
            << tokenWithClaims(R"({"sub":null,"user_id":"x"})") << "x" << false;
        // A readable token without exp does not expire, unlike one that cannot be read.
        QTest::newRow("no id claim, no exp")
            << tokenWithClaims(R"({"role":"a"})") << QString() << false;
        QTest::newRow("exp 30 s in the past") << withExp(now - 30) << "u1" << false;
        // The 60 s of grace include their last second: 60 s late still passes, and the next row
        // with 61 s does not.
        QTest::newRow("exp 60 s in the past") << withExp(now - 60) << "u1" << false;
        QTest::newRow("exp 61 s in the past") << withExp(now - 61) << "u1" << true;
        QTest::newRow("exp in the future") << withExp(now + 3600) << "u1" << false;
        // The largest 64-bit value: adding the grace or converting to milliseconds could overflow
        // and make a far future look past.
        QTest::newRow("exp huge") << withExp(std::numeric_limits<qint64>::max()) << "u1" << false;
        // 11:58:00 is 120 s before noon, beyond the grace; the next row's 11:59:30 is only 30 s
        // before.
        QTest::newRow("exp ISO text, past")
            << tokenWithClaims(R"({"exp":"2026-03-01T11:58:00Z"})") << QString() << true;
        QTest::newRow("exp ISO text, within grace")
            << tokenWithClaims(R"({"exp":"2026-03-01T11:59:30Z"})") << QString() << false;
        // 13:58 at +02:00 is 11:58 UTC, so it is past. With the offset ignored it would lie almost
        // two hours ahead.
        QTest::newRow("exp ISO text with offset, past")
            << tokenWithClaims(R"({"exp":"2026-03-01T13:58:00+02:00"})") << QString() << true;
        // An exp that cannot be understood is treated like a missing one, so the token does not
        // count as expired.
        QTest::newRow("exp garbage text")
            << tokenWithClaims(R"({"exp":"soon"})") << QString() << false;
        // Read as seconds, 1.5 would fall in 1970 and be long past; a real number is not taken as
        // a time at all.
        QTest::newRow("exp real number") << tokenWithClaims(R"({"exp":1.5})") << QString() << false;
        QTest::newRow("exp boolean") << tokenWithClaims(R"({"exp":true})") << QString() << false;
        QTest::newRow("payload not base64") << "a.%%%%.c" << QString() << true;
        // The text is properly encoded, so decoding succeeds and the refusal has to come from the
        // JSON step.
        QTest::newRow("payload not JSON")
            << "a." +
                   QString::fromLatin1(QByteArray("hello").toBase64(
                       QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)) +
                   ".c"
            << QString() << true;
        QTest::newRow("payload a JSON array") << tokenWithClaims("[1,2]") << QString() << true;
        // The byte 0xff never occurs in valid UTF-8.
        QTest::newRow("payload not UTF-8")
            << tokenWithClaims("{\"sub\":\"\xff\"}") << QString() << true;
        // section() cuts out the payload alone. The "h" before it is no real header and the third
        // part is gone, yet the id is read.
        QTest::newRow("two parts suffice")
            << "h." + tokenWithClaims(R"({"sub":"z"})").section('.', 1, 1) << "z" << false;
    }

    void claims() {
        QFETCH(QString, token);
        QFETCH(QString, userId);
        QFETCH(bool, expired);
        const auto id = TokenClaims::userId(token);
        // Null and empty differ here: QString() in the table means no id at all, while "" would
        // expect an id that is an empty text.
        if (userId.isNull())
            QVERIFY2(!id, qPrintable(id.value_or(QString())));
        else
            QCOMPARE(id, std::optional<QString>(userId));
        QCOMPARE(TokenClaims::isExpired(token, kNow), expired);
    }
};

QTEST_GUILESS_MAIN(TestAuthState)
#include "tst_auth_state.moc"
