// ApiClient against a real HTTP server on loopback.
#include "core/errors/app_exception.h"
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "services/api/api_client.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace orvane;
using orvane::test::RecordedRequest;
// Lets a ScriptedResponse travel in a QVariant, which addColumn() and QFETCH() need for the tables
// of badAnswers() and multipartFailures(). The macro specialises a Qt template, so it has to stand
// at global scope, outside any namespace.
Q_DECLARE_METATYPE(orvane::test::ScriptedResponse)
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

// Drives a coroutine to its end, so that a test can read the result and the server's record on the
// next line. An exception thrown in the task comes out here; errorOf() and the tests' own catch
// blocks depend on that.
template <typename T>
T run(QCoro::Task<T> &&task) {
    return orvane::test::await(std::move(task));
}

// Runs the call and returns the AppException message it threw, or "" when none was thrown.
QString errorOf(QCoro::Task<JsonValue> &&task) {
    // Only AppException is turned into text; any other exception type goes on to the caller. An
    // exception with an empty message would look like success, so the callers compare with the
    // exact text they expect.
    try {
        run(std::move(task));
    } catch (const AppException &e) {
        return e.message();
    }
    return {};
}

// Makes a getter that gives the same token on every call. After a refresh it still says the old
// value, so a retry that carries the new token must have taken it from the refresh function's
// result.
ApiClient::TokenGetter token(const char *value) {
    // The text is copied into the closure, so the getter does not depend on how long the pointer
    // stays valid.
    return [v = QString::fromLatin1(value)]() -> std::optional<QString> {
        return v;
    };
}

// Makes a refresh function that ignores the token it is given and yields a fixed value;
// std::nullopt stands for a refresh that brought nothing. When a counter is passed, it must
// outlive the client, because the closure keeps only its address.
ApiClient::RefreshFunction refreshTo(std::optional<QString> value, int *calls = nullptr) {
    // A lambda coroutine reads its captures through the closure object, not from its own frame, so
    // the function object must stay alive until the body has run.
    return [value, calls](std::optional<QString>) -> QCoro::Task<std::optional<QString>> {
        if (calls)
            ++*calls;
        co_return value;
    };
}

// The parts of a multipart body, in order: "name" or "name:filename", then the part's own
// headers and data (boundaries left out, as they differ from send to send).
QStringList multipartParts(const RecordedRequest &request) {
    const QByteArray type = request.header("Content-Type");
    // A wrong content type gives a marker entry instead of an empty list, so a failed comparison
    // shows what went wrong.
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return {"<not multipart>"};
    // Skips the 9 characters of "boundary=" and takes the rest of the header, which means the
    // boundary has to be its last parameter.
    QByteArray boundary = type.mid(at + 9);
    // The header may carry the boundary in quotes, but the delimiters in the body never have them.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QStringList out;
    const QByteArray body = request.body;
    qsizetype pos = body.indexOf("--" + boundary);
    // Worked example with boundary B and body "--B\r\nX\r\n--B--": pos is 0, start is 3 and next
    // is 6, so the part is the one byte at 5. Then pos becomes 8, start is 11, and the "--" found
    // there ends the loop.
    while (pos >= 0) {
        const qsizetype start = pos + boundary.size() + 2;
        // Two dashes right after the boundary mark the closing delimiter; after any other
        // delimiter a line break and a part follow.
        if (body.mid(start, 2) == "--")
            break;
        // The line break before a delimiter belongs to the delimiter, so it is part of the search
        // text and stays out of the part's data.
        const qsizetype next = body.indexOf("\r\n--" + boundary, start);
        if (next < 0)
            return {"<unterminated>"};
        // Decoding as UTF-8 keeps headers and text readable in a failed comparison, but it
        // replaces bytes that are not valid UTF-8. Binary parts have to be compared through
        // multipartBodies().
        out << QString::fromUtf8(body.mid(start + 2, next - start - 2));
        pos = next + 2;
    }
    return out;
}

// The bodies of a multipart request's parts, byte for byte, in order.
QList<QByteArray> multipartBodies(const RecordedRequest &request) {
    const QByteArray type = request.header("Content-Type");
    // Unlike multipartParts(), this does not check the content type first; it expects a request
    // that is already multipart.
    QByteArray boundary = type.mid(type.indexOf("boundary=") + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QList<QByteArray> out;
    const QByteArray &body = request.body;
    qsizetype pos = body.indexOf("--" + boundary);
    // The same walk from delimiter to delimiter as in multipartParts(), with the closing "--"
    // tested in the loop condition.
    while (pos >= 0 && body.mid(pos + boundary.size() + 2, 2) != "--") {
        // The first empty line after the delimiter ends the part's headers. The search for the
        // next delimiter starts from there, so header text is never taken for data.
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        const qsizetype next = body.indexOf("\r\n--" + boundary, headersEnd);
        // One malformed part discards the whole result, so the caller's check of the number of
        // parts fails instead of comparing half a list.
        if (headersEnd < 0 || next < 0)
            return {};
        // The 4 skipped bytes are the "\r\n\r\n" after the headers. With headersEnd at 40 and next
        // at 50, the body is the 6 bytes from 44 to 49.
        out << body.mid(headersEnd + 4, next - headersEnd - 4);
        pos = next + 2;
    }
    return out;
}

// Bytes that a multipart body must carry untouched: every byte value, line breaks and dashes.
QByteArray binaryContent(qsizetype size) {
    // The bytes may start uninitialised because the loop below writes every one of them.
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run. Two calls also share their leading bytes,
    // so the results for two sizes differ mainly in length.
    QRandomGenerator random(7);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(random.bounded(256));
    // The last 8 bytes are swapped for 8 others, so the size stays as asked; size must be at least
    // 8. The content then ends in what looks like the start of a delimiter, directly before the
    // real one.
    return bytes.left(size - 8) + "\r\n--\r\n--";
}

// Keeps what a streamed GET hands over.
struct RecordingSink : BodySink {
    // Counts the calls instead of setting a flag, so that a second begin(), for instance for a
    // refused answer and then for its retry, would be noticed.
    int begun = 0;
    QByteArray contentType;
    // Starts at a value that no body size can equal, so a begin() that never ran cannot pass the
    // length check in streamedBodies().
    qint64 length = -2;
    QByteArray body;
    int pieces = 0;
    void begin(const QByteArray &type, qint64 contentLength) override {
        ++begun;
        contentType = type;
        length = contentLength;
    }
    void append(QByteArray bytes) override {
        body += bytes;
        ++pieces;
    }
};

} // namespace

// Qt Test runs the private slots one by one and pairs each test with the slot of the same name
// plus "_data", calling the test once per row of that table. Every test builds its own
// TestHttpServer and ApiClient, so no state passes from one to another. The usual course is to
// script the server's answers, run a call to its end, then check both the result and what the
// server recorded.
class TestApiClient : public QObject {
    Q_OBJECT

private slots:
    void headers_data();
    void headers();
    void query_data();
    void query();
    void retryOnRefusedToken_data();
    void retryOnRefusedToken();
    void answers_data();
    void answers();
    void errorStatusKeepsBodyText_data();
    void errorStatusKeepsBodyText();
    void transportFailures_data();
    void transportFailures();
    void unsupportedMethod();
    void deleteAndPatch();
    void largeAndGarbageAnswers();
    void streamedBodies_data();
    void streamedBodies();
    void badAnswers_data();
    void badAnswers();
    void streamedBodyOverItsCap();
    void dotSegmentsNeverReachThePath_data();
    void dotSegmentsNeverReachThePath();
    void multipartWireFormat();
    void multipartRetriesWithTheRefreshedToken();
    void multipartFailures_data();
    void multipartFailures();
    void multipartStreamsFilesAndSendsThemAgainOnRetry();
    void multipartProgressReachesTheTotal();
    void multipartCancel_data();
    void multipartCancel();
    void multipartFileThatCannotBeOpened();
};

// A null tokenValue means a client without a token getter, while "" means a getter that returns an
// empty token. Both must send no Authorization header.
void TestApiClient::headers_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<bool>("withBody");
    QTest::addColumn<QString>("tokenValue");
    QTest::addColumn<QByteArray>("expectedAuthorization");

    QTest::newRow("get, signed out") << QByteArray("GET") << false << QString() << QByteArray();
    QTest::newRow("get, empty token") << QByteArray("GET") << false << QString("") << QByteArray();
    QTest::newRow("get, token") << QByteArray("GET") << false << QString("abc")
                                << QByteArray("Bearer abc");
    QTest::newRow("post without body")
        << QByteArray("POST") << false << QString("t") << QByteArray("Bearer t");
    QTest::newRow("post with body") << QByteArray("POST") << true << QString() << QByteArray();
}

void TestApiClient::headers() {
    QFETCH(QByteArray, method);
    QFETCH(bool, withBody);
    QFETCH(QString, tokenValue);
    QFETCH(QByteArray, expectedAuthorization);

    TestHttpServer server;
    server.on(method, "/api/v1/x", ScriptedResponse::json("{}"));
    ApiClient::TokenGetter getter;
    // For the signed-out rows the getter stays default-constructed, so the client also has to cope
    // with having none to call.
    if (!tokenValue.isNull())
        getter = [tokenValue]() -> std::optional<QString> {
            return tokenValue;
        };
    ApiClient client(server.baseUrl(), getter);

    if (method == "GET")
        run(client.get("/api/v1/x"));
    else if (withBody)
        run(client.post("/api/v1/x", JsonOut{{"b", 1}, {"a", 2.0}}));
    else
        run(client.post("/api/v1/x"));

    // QCOMPARE leaves the test function when it fails, so first() below is not reached with an
    // empty list.
    QCOMPARE(server.requests().size(), 1);
    const auto &req = server.requests().first();
    QCOMPARE(req.method, method);
    QCOMPARE(req.header("Accept"), QByteArray("application/json"));
    // The type header goes with a body only: a POST without a body must not claim to send JSON.
    QCOMPARE(req.hasHeader("Content-Type"), withBody);
    // Presence is checked apart from the value, since a header sent with an empty value would pass
    // the comparison below.
    QCOMPARE(req.hasHeader("Authorization"), !expectedAuthorization.isEmpty());
    QCOMPARE(req.header("Authorization"), expectedAuthorization);
    if (withBody) {
        QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
        // The fields keep the order in which they were given, b before a, and the real number 2.0
        // is not shortened to 2. The whole body is compared as bytes because a parsed comparison
        // would hide both.
        QCOMPARE(req.body, QByteArray(R"({"b":1,"a":2.0})"));
    } else {
        QVERIFY(req.body.isEmpty());
    }
}

void TestApiClient::query_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withQuery");
    QTest::addColumn<QueryParams>("params");
    QTest::addColumn<QString>("expectedQuery");

    QTest::newRow("path keeps its own query")
        << "/api/v1/tracks/popular?limit=10" << false << QueryParams{} << "limit=10";
    QTest::newRow("given query") << "/api/v1/billing/payments" << true
                                 << QueryParams{{"offset", 0}, {"limit", 20}}
                                 << "offset=0&limit=20";
    // The params take the place of the path's query and are not merged with it, so q=old
    // disappears. The space is sent as %20, not as a plus sign.
    QTest::newRow("given query replaces the path's")
        << "/api/v1/search?q=old" << true << QueryParams{{"q", QString("new song")}}
        << "q=new%20song";
    // An invalid QVariant keeps its key with nothing after the equals sign, a bool becomes a word,
    // and 1.0 keeps its decimal.
    QTest::newRow("absent value is sent empty")
        << "/api/v1/x" << true << QueryParams{{"a", QVariant()}, {"b", true}, {"c", 1.0}}
        << "a=&b=true&c=1.0";
}

void TestApiClient::query() {
    QFETCH(QString, path);
    QFETCH(bool, withQuery);
    QFETCH(QueryParams, params);
    QFETCH(QString, expectedQuery);

    TestHttpServer server;
    server.setFallback([](const auto &) { return ScriptedResponse::json("[]"); });
    ApiClient client(server.baseUrl());
    // std::nullopt means that no query was given, which leaves the one in the path alone.
    run(client.get(path, withQuery ? std::optional<QueryParams>(params) : std::nullopt));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().query, expectedQuery);
}

void TestApiClient::retryOnRefusedToken_data() {
    QTest::addColumn<int>("firstStatus");
    QTest::addColumn<int>("secondStatus");
    QTest::addColumn<bool>("refreshAvailable");
    QTest::addColumn<QString>("refreshed"); // null: the refresh yields nothing
    QTest::addColumn<int>("expectedRequests");
    QTest::addColumn<QString>("expectedError"); // "" for success

    // The service may refuse a token with 401 or 403, and both statuses lead to a refresh and one
    // retry.
    QTest::newRow("401, refreshed, retry succeeds") << 401 << 200 << true << "new" << 2 << "";
    QTest::newRow("403, refreshed, retry succeeds") << 403 << 200 << true << "new" << 2 << "";
    QTest::newRow("401 twice: no third request")
        << 401 << 401 << true << "new" << 2 << R"(HTTP 401: {"detail":"expired"})";
    QTest::newRow("refresh yields nothing")
        << 401 << 200 << true << QString() << 1 << R"(HTTP 401: {"detail":"expired"})";
    // An empty token counts as no token: no second request goes out, and the caller sees the first
    // refusal.
    QTest::newRow("refresh yields empty token")
        << 401 << 200 << true << "" << 1 << R"(HTTP 401: {"detail":"expired"})";
    // The refreshed column has no effect in this row, since refreshAvailable is false and no
    // function is installed.
    QTest::newRow("no refresh function")
        << 403 << 200 << false << "new" << 1 << R"(HTTP 403: {"detail":"expired"})";
}

void TestApiClient::retryOnRefusedToken() {
    QFETCH(int, firstStatus);
    QFETCH(int, secondStatus);
    QFETCH(bool, refreshAvailable);
    QFETCH(QString, refreshed);
    QFETCH(int, expectedRequests);
    QFETCH(QString, expectedError);

    TestHttpServer server;
    // Two answers scripted for one route are given in turn: the first request gets this one and
    // the retry gets the next. In the rows without a retry the second answer stays unused.
    server.on("GET", "/api/v1/me", ScriptedResponse::json(R"({"detail":"expired"})", firstStatus));
    server.on("GET", "/api/v1/me",
              secondStatus == 200
                  ? ScriptedResponse::json(R"({"id":1})")
                  : ScriptedResponse::json(R"({"detail":"expired"})", secondStatus));
    int refreshCalls = 0;
    // The null QString of the table becomes std::nullopt here, while "" stays a present but empty
    // token.
    ApiClient client(
        server.baseUrl(), token("old"),
        refreshAvailable
            ? refreshTo(refreshed.isNull() ? std::nullopt : std::optional(refreshed), &refreshCalls)
            : ApiClient::RefreshFunction());

    QCOMPARE(errorOf(client.get("/api/v1/me")), expectedError);
    QCOMPARE(server.requests().size(), expectedRequests);
    // One refresh per call is the limit: even when the retry is refused with 401 as well, the
    // count stays at 1.
    QCOMPARE(refreshCalls, refreshAvailable ? 1 : 0);
    if (expectedRequests == 2) {
        // The getter made by token() still returns "old" at the retry, so "Bearer new" proves that
        // the refresh's result was used for it.
        QCOMPARE(server.requests().at(0).header("Authorization"), QByteArray("Bearer old"));
        QCOMPARE(server.requests().at(1).header("Authorization"), QByteArray("Bearer new"));
    }
}

void TestApiClient::answers_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    // The type is held as an int, which QVariant can store without a metatype for JsonValue::Type.
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<QString>("expectedText");

    using T = JsonValue::Type;
    QTest::newRow("204 yields nothing")
        << 204 << QByteArray() << QByteArray() << int(T::Missing) << "";
    // An empty body is not an error even when the header announces JSON; it gives the same Missing
    // value as a 204.
    QTest::newRow("200 empty yields nothing")
        << 200 << QByteArray("application/json") << QByteArray() << int(T::Missing) << "";
    QTest::newRow("non-JSON yields the text")
        << 200 << QByteArray("text/plain") << QByteArray("ok") << int(T::String) << "ok";
    QTest::newRow("JSON object") << 200 << QByteArray("application/json")
                                 << QByteArray(R"({"a":1.0})") << int(T::Object) << R"({"a":1.0})";
    // The number must come back as 42.0 and as a Double; reading it as the integer 42 would lose
    // how the service wrote it.
    QTest::newRow("JSON number keeps its real form")
        << 200 << QByteArray("application/json") << QByteArray("42.0") << int(T::Double) << "42.0";
    QTest::newRow("json without charset is UTF-8")
        << 200 << QByteArray("application/json") << QByteArray("\"Bj\xc3\xb6rk\"") << int(T::String)
        << QString::fromUtf8("Bj\xc3\xb6rk");
    // The byte F6 is ö in Latin-1 but not valid UTF-8 in this place, so the right text shows that
    // the charset in the header was followed.
    QTest::newRow("explicit latin-1 charset")
        << 200 << QByteArray("application/json; charset=ISO-8859-1") << QByteArray("\"Bj\xf6rk\"")
        << int(T::String) << QString::fromUtf8("Bj\xc3\xb6rk");
    // The bytes C3 B6 would be one ö in UTF-8. Read as Latin-1 they are two characters, Ã and ¶,
    // whose UTF-8 form is the expected C3 83 C2 B6.
    QTest::newRow("text without charset is Latin-1")
        << 200 << QByteArray("text/plain") << QByteArray("\xc3\xb6") << int(T::String)
        << QString::fromUtf8("\xc3\x83\xc2\xb6");
    // The quotes are gone from the expected text, so a body without a content type is still parsed
    // as JSON, though decoded as Latin-1.
    QTest::newRow("missing header is Latin-1")
        << 200 << QByteArray() << QByteArray("\"\xc3\xb6\"") << int(T::String)
        << QString::fromUtf8("\xc3\x83\xc2\xb6");
    QTest::newRow("text with utf-8 charset")
        << 200 << QByteArray("text/plain; charset=utf-8") << QByteArray("\xc3\xb6")
        << int(T::String) << QString::fromUtf8("\xc3\xb6");
    // A stray byte fails the parse of the raw bytes; the decoded text (with a replacement
    // character) is parsed instead.
    QTest::newRow("json with a byte that is not UTF-8")
        << 200 << QByteArray("application/json") << QByteArray("\"Bj\xf6rk\"") << int(T::String)
        << QString::fromUtf8("Bj\xef\xbf\xbdrk");
    // The three bytes EF BB BF before the bracket must be skipped, or the array would come back as
    // plain text.
    QTest::newRow("json with a byte order mark")
        << 200 << QByteArray("application/json") << QByteArray("\xef\xbb\xbf[1]") << int(T::Array)
        << "[1]";
}

void TestApiClient::answers() {
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(int, expectedType);
    QFETCH(QString, expectedText);

    TestHttpServer server;
    ScriptedResponse r = ScriptedResponse::empty(status);
    // An empty contentType adds no header at all, which is what the missing-header row needs.
    if (!contentType.isEmpty())
        r.headers = {{"Content-Type", contentType}};
    r.body = body;
    server.on("GET", "/a", r);
    ApiClient client(server.baseUrl());
    const JsonValue v = run(client.get("/a"));
    QCOMPARE(int(v.type()), expectedType);
    QCOMPARE(v.textForm(), expectedText);
}

void TestApiClient::errorStatusKeepsBodyText_data() {
    QTest::addColumn<int>("status");
    // Qt files some statuses under protocol errors (400) or content errors (404): each must
    // still read as the service's answer, not as a transport failure.
    for (int status : {400, 404, 405, 409, 422, 500, 503})
        QTest::addRow("%d", status) << status;
}

void TestApiClient::errorStatusKeepsBodyText() {
    QFETCH(int, status);
    TestHttpServer server;
    // The uneven spacing and the 1.0 are there to be kept: a message built from parsed and
    // rewritten JSON would differ from these bytes.
    const QByteArray body = R"({ "detail" : "boom",  "n": 1.0 })";
    server.on("POST", "/api/v1/x", ScriptedResponse::json(body, status));
    ApiClient client(server.baseUrl());
    try {
        run(client.post("/api/v1/x"));
        // QFAIL records the failure and returns, so a call that wrongly succeeds does not pass
        // without a check.
        QFAIL("no exception");
    } catch (const AppException &e) {
        QCOMPARE(e.message(), QString("HTTP %1: ").arg(status) + QString::fromUtf8(body));
        QCOMPARE(e.statusCode(), status);
        // std::get throws when the cause holds another alternative, so this line also checks that
        // the cause is an HTTP answer.
        const auto &cause = std::get<HttpResponseCause>(*e.cause());
        QCOMPARE(cause.body, body);
    }
}

void TestApiClient::transportFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("connection refused") << "refused";
    QTest::newRow("dropped mid-body") << "mid-body";
    QTest::newRow("closed without answer") << "closed";
    QTest::newRow("refresh function throws") << "refresh-throws";
}

void TestApiClient::transportFailures() {
    QFETCH(QString, kind);
    TestHttpServer server;
    QUrl base = server.baseUrl();
    ApiClient::RefreshFunction refresh;
    if (kind == "refused") {
        QTcpServer probe; // a port that is surely closed: bind, note, release
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        // Listening on port 0 let the system choose a free port. Only the port of the base address
        // changes; the scripted server keeps running but is not contacted.
        base.setPort(probe.serverPort());
        probe.close();
    } else if (kind == "mid-body") {
        ScriptedResponse r = ScriptedResponse::json(QByteArray(100000, 'x'));
        r.dropMidBody = true;
        server.on("GET", "/a", r);
    } else if (kind == "closed") {
        ScriptedResponse r;
        r.dropConnection = true;
        server.on("GET", "/a", r);
    } else {
        server.on("GET", "/a", ScriptedResponse::json("{}", 401));
        // The co_return after the throw is never reached, but it makes the lambda a coroutine. The
        // exception is then stored in the task and appears when the client awaits it, not while
        // the function is being called.
        refresh = [](std::optional<QString>) -> QCoro::Task<std::optional<QString>> {
            throw AppException("HTTP 500: refresh broke");
            co_return std::nullopt;
        };
    }
    ApiClient client(base, token("t"), refresh);
    try {
        run(client.get("/a"));
        QFAIL("no exception");
    } catch (const AppException &e) {
        // The message is the same for every kind, even for the refresh function that throws "HTTP
        // 500: refresh broke". The details belong in the cause's description, which therefore must
        // not be empty.
        QCOMPARE(e.message(), QString("Network error"));
        QVERIFY(e.cause().has_value());
        QVERIFY(std::holds_alternative<TransportErrorCause>(*e.cause()));
        QVERIFY(!std::get<TransportErrorCause>(*e.cause()).description.isEmpty());
    }
}

void TestApiClient::unsupportedMethod() {
    TestHttpServer server;
    ApiClient client(server.baseUrl());
    try {
        // Calls _request() directly, since a method name can be passed freely there. The error is
        // a std::logic_error, which errorOf() does not handle, so the test has its own try block.
        run(client._request("PUT", "/a"));
        QFAIL("no exception");
    } catch (const std::logic_error &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QString("HTTP method PUT not supported"));
    }
    QVERIFY(server.requests().isEmpty());
}

void TestApiClient::deleteAndPatch() {
    TestHttpServer server;
    // One fallback answers both requests below, whatever their method and path.
    server.setFallback([](const auto &) { return ScriptedResponse::empty(204); });
    ApiClient client(server.baseUrl());
    run(client.del("/api/v1/tracks/5/like"));
    run(client._request("PATCH", "/api/v1/x", std::nullopt, JsonOut{{"k", "v"}}));
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(server.requests().at(0).method, QByteArray("DELETE"));
    QVERIFY(server.requests().at(0).body.isEmpty());
    // A DELETE carries no body and so, like the POST without a body in headers(), no Content-Type.
    QVERIFY(!server.requests().at(0).hasHeader("Content-Type"));
    QCOMPARE(server.requests().at(1).method, QByteArray("PATCH"));
    QCOMPARE(server.requests().at(1).body, QByteArray(R"({"k":"v"})"));
}

void TestApiClient::largeAndGarbageAnswers() {
    TestHttpServer server;
    // The factor 131 is odd, so each run of 256 steps goes through every byte value once, and 4096
    // bytes hold each value 16 times. The first byte is 7, which cannot start a JSON document.
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) & 0xff);
    server.on("GET", "/garbage", ScriptedResponse::text(garbage, "application/json"));
    // An answer cut off in the middle of the JSON is no error: the client hands back the text as
    // it came.
    server.on("GET", "/invalid", ScriptedResponse::json(R"({"a": [1, 2,)"));
    QByteArray big = "[";
    const QByteArray item = R"({"id":"abcdefgh","title":"A long enough title","n":12345},)";
    qsizetype items = 0;
    while (big.size() < 30 * 1024 * 1024) { // just under the cap of an answer
        big += item;
        ++items;
    }
    // Drops the comma after the last item, which would make the list invalid JSON.
    big.chop(1);
    big += "]";
    // An item is 58 bytes long with its comma. At the end, 57 bytes of the last item and the
    // closing bracket also make 58, and the id's text starts 7 bytes into the item, so it lies 51
    // bytes from the end. The new id has the same 8 characters, so nothing shifts.
    big.replace(big.size() - 51, 8, "lastlast"); // the last element's id
    server.on("GET", "/big", ScriptedResponse::json(big));
    // Only the closing bracket is missing, so the fault shows at the very end of 30 MiB, after
    // every element has been read well.
    server.on("GET", "/big-broken", ScriptedResponse::json(big.left(big.size() - 1)));
    // Announced by its compressed length, the body outgrows the room made for it (under the
    // size from which Qt takes a well-compressed body for a bomb).
    const qsizetype deflatedItems = 60000;
    // 60000 items of 58 bytes make a list of 3,480,001 bytes, brackets included.
    QByteArray mid = "[" + item.repeated(deflatedItems);
    mid.chop(1);
    mid += "]";
    mid.replace(mid.size() - 51, 8, "lastlast");
    server.on("GET", "/big-deflated", ScriptedResponse::deflated(mid, "application/json"));

    ApiClient client(server.baseUrl());
    QVERIFY(run(client.get("/garbage")).isString());
    QCOMPARE(run(client.get("/invalid")).textForm(), QString(R"({"a": [1, 2,)"));
    // Read in pieces as it arrives: every element, in order, the last one whole.
    for (const auto &[path, count] :
         {std::pair{"/big", items}, std::pair{"/big-deflated", deflatedItems}}) {
        const JsonValue list = run(client.get(QString::fromLatin1(path)));
        QVERIFY2(list.isArray(), path);
        // The count catches lost or doubled elements; the checks on the first and the last one
        // catch damage at either end.
        QCOMPARE(list.size(), count);
        QCOMPARE(list.at(0)["title"].toString(), QString("A long enough title"));
        QCOMPARE(list.at(count - 1)["id"].toString(), QString("lastlast"));
        QCOMPARE(list.at(count - 1)["n"].integer(), std::optional<qint64>(12345));
    }
    // The broken list must not come back as an array of the elements read so far, but as text,
    // like the small invalid answer above.
    QVERIFY(run(client.get("/big-broken")).isString());
}

void TestApiClient::streamedBodies_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expectedError");
    QTest::newRow("large body") << "large"
                                << "";
    QTest::newRow("empty body") << "empty"
                                << "";
    QTest::newRow("error status keeps its body") << "error"
                                                 << R"(HTTP 500: {"detail":"down"})";
    QTest::newRow("only the retried answer streams") << "refused-token"
                                                     << "";
    QTest::newRow("dropped mid-body") << "mid-body"
                                      << "Network error";
}

void TestApiClient::streamedBodies() {
    QFETCH(QString, kind);
    QFETCH(QString, expectedError);
    TestHttpServer server;
    QByteArray body(3 * 1024 * 1024, 'x');
    // Every 4093rd byte becomes a letter that depends on its position: a at 0, l at 4093, w at
    // 8186. Pieces that are lost, repeated or swapped then change the content, which a body of x
    // alone would hide. The body is not valid JSON, so it also shows that the sink receives the
    // bytes unparsed.
    for (qsizetype i = 0; i < body.size(); i += 4093)
        body[i] = char('a' + i % 26);
    if (kind == "large") {
        server.on("GET", "/a", ScriptedResponse::json(body));
    } else if (kind == "empty") {
        body.clear();
        server.on("GET", "/a", ScriptedResponse::empty(200));
    } else if (kind == "error") {
        server.on("GET", "/a", ScriptedResponse::json(R"({"detail":"down"})", 500));
    } else if (kind == "refused-token") {
        // The refused answer has a body of its own, which must not reach the sink; only the second
        // answer may.
        server.on("GET", "/a", ScriptedResponse::json(R"({"detail":"expired"})", 401));
        server.on("GET", "/a", ScriptedResponse::json(body));
    } else {
        ScriptedResponse r = ScriptedResponse::json(body);
        r.dropMidBody = true;
        server.on("GET", "/a", r);
    }
    // Every kind gets a working refresh function, so the row with status 500 also shows that such
    // an error is reported as it is.
    ApiClient client(server.baseUrl(), token("old"), refreshTo(QStringLiteral("new")));
    RecordingSink sink;
    QString error;
    try {
        // The cap is 64 MiB, far above the 3 MiB body, so it plays no part here;
        // streamedBodyOverItsCap() covers it.
        run(client.getInto("/a", sink, 64 << 20));
    } catch (const AppException &e) {
        error = e.message();
    }
    QCOMPARE(error, expectedError);
    if (!error.isEmpty()) {
        // An error answer never reaches the sink; a broken transfer may have begun it.
        QVERIFY(kind == "mid-body" || sink.begun == 0);
        return;
    }
    // begin() is called once for an empty body too, so a sink learns of the answer even when no
    // bytes follow.
    QCOMPARE(sink.begun, 1);
    QCOMPARE(sink.body.size(), body.size());
    QVERIFY(sink.body == body);
    // The answer for the empty row is scripted without a content type, so type and length are
    // compared only when there is a body.
    if (!body.isEmpty()) {
        QCOMPARE(sink.contentType, QByteArray("application/json"));
        QCOMPARE(sink.length, body.size());
    }
}

// Answers a broken or hostile platform may give: each ends in a clear error, with the client's
// memory bounded by the answer's cap, and an error body cut to a readable message.
void TestApiClient::badAnswers_data() {
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<QString>("expectedError");

    const QString tooLarge = QStringLiteral("Answer too large (over 32 MiB)");
    // The server sends "[" and then the same chunk again and again. The list is never closed, so
    // only the cap can end the call.
    ScriptedResponse endless = ScriptedResponse::json("[");
    endless.endlessChunk = QByteArray(R"({"id":"abcdefgh","title":"A title"},)").repeated(1000);
    QTest::newRow("endless JSON list") << endless << tooLarge;

    // 33 MiB of spaces between brackets is valid JSON, so size is the only reason left to refuse
    // it.
    QByteArray oversize = "[" + QByteArray(33 * 1024 * 1024, ' ') + "]";
    QTest::newRow("announced larger than the cap") << ScriptedResponse::json(oversize) << tooLarge;
    // Qt's decoder refuses a body that inflates at a bomb's ratio; one that inflates at an
    // ordinary ratio is stopped by the cap.
    QTest::newRow("deflate bomb") << ScriptedResponse::deflateBomb("application/json",
                                                                   64 * 1024 * 1024)
                                  << QStringLiteral("Network error");
    // The list has no closing bracket, which does not matter: the 32 MiB cap is passed before the
    // 40 MiB of text end.
    QByteArray compressible = "[";
    for (int i = 0; compressible.size() < 40 * 1024 * 1024; ++i)
        compressible += "{\"id\":" + QByteArray::number(i * 7919 % 1000003) +
                        ",\"title\":\"Track " + QByteArray::number(i) + "\"},";
    QTest::newRow("inflates past the cap")
        << ScriptedResponse::deflated(compressible, "application/json") << tooLarge;

    // An error body is shown up to 300 characters, and the ellipsis U+2026 marks that more was cut
    // off.
    const QString clipped = QString(300, u'x') + QChar(0x2026);
    QTest::newRow("20 MB error text")
        << ScriptedResponse::text(QByteArray(20 * 1024 * 1024, 'x'), "text/plain", 401)
        << QStringLiteral("HTTP 401: ") + clipped;
    // The same clipped message as for a finished body, although this one never ends: the client
    // has to stop reading an error body by itself.
    ScriptedResponse endlessError = ScriptedResponse::text("", "text/plain", 500);
    endlessError.endlessChunk = QByteArray(64 * 1024, 'x');
    QTest::newRow("endless error text") << endlessError << QStringLiteral("HTTP 500: ") + clipped;
    // Exactly 300 characters is the edge: the text fits, so no ellipsis is added.
    QTest::newRow("short error text kept whole")
        << ScriptedResponse::text(QByteArray(300, 'x'), "text/plain", 503)
        << QStringLiteral("HTTP 503: ") + QString(300, u'x');
}

void TestApiClient::badAnswers() {
    QFETCH(ScriptedResponse, response);
    QFETCH(QString, expectedError);
    TestHttpServer server;
    server.on("GET", "/api/v1/tracks/popular", response);
    // The client has no refresh function, so the row with status 401 is reported at once and the
    // single request checked below holds for it too.
    ApiClient client(server.baseUrl());
    QCOMPARE(errorOf(client.get("/api/v1/tracks/popular")), expectedError);
    QCOMPARE(server.requests().size(), 1);
}

void TestApiClient::streamedBodyOverItsCap() {
    TestHttpServer server;
    ScriptedResponse endless = ScriptedResponse::json("[");
    // A chunk is 90,000 bytes, so the cap of 4,194,304 bytes is crossed within the 47th.
    endless.endlessChunk = QByteArray(R"({"id":1},)").repeated(10000);
    server.on("GET", "/api/v1/tracks/", endless);
    ApiClient client(server.baseUrl());
    RecordingSink sink;
    try {
        run(client.getInto("/api/v1/tracks/", sink, 4 * 1024 * 1024));
        QFAIL("no exception");
    } catch (const AppException &e) {
        // The message names the cap passed to getInto(), not the 32 MiB that applies to get().
        QCOMPARE(e.message(), QString("Answer too large (over 4 MiB)"));
    }
    // The sink may already hold a part of the body when the error comes, but no byte beyond the
    // cap may have been handed to it.
    QVERIFY(sink.body.size() <= 4 * 1024 * 1024);
}

void TestApiClient::dotSegmentsNeverReachThePath_data() {
    QTest::addColumn<QString>("path");
    // By the usual URL rules this path resolves to /api/v1/playlists/5/, so a DELETE meant for a
    // track would be aimed at the playlist.
    QTest::newRow("..") << "/api/v1/playlists/5/tracks/..";
    QTest::newRow(".") << "/api/v1/albums/.";
    // Percent-encoded dots in either letter case count as dots, so the check cannot look at the
    // raw text alone.
    QTest::newRow("encoded ..") << "/api/v1/albums/%2E%2e";
    QTest::newRow("in the middle") << "/api/v1/../v2/albums";
    // The last segment ends at the question mark, so the query must be split off before the
    // segment is compared.
    QTest::newRow("before a query") << "/api/v1/tracks/..?limit=1";
}

void TestApiClient::dotSegmentsNeverReachThePath() {
    QFETCH(QString, path);
    TestHttpServer server;
    // The server would answer any path, so a path that slipped through would show up as a missing
    // error and as a recorded request.
    server.setFallback([](const RecordedRequest &) { return ScriptedResponse::json("{}"); });
    ApiClient client(server.baseUrl());
    QCOMPARE(errorOf(client.del(path)), QString("Invalid request path"));
    QCOMPARE(errorOf(client.get(path)), QString("Invalid request path"));
    // Has to come before the last call below, which does reach the server.
    QVERIFY(server.requests().isEmpty());
    // A dot inside a segment is an ordinary name.
    QCOMPARE(errorOf(client.get("/api/v1/albums/..a")), QString());
}

// Parts go in order, text fields bare, files as octet streams under a quoted name that a hostile
// file name cannot break out of; the usual headers and query come along.
void TestApiClient::multipartWireFormat() {
    TestHttpServer server;
    server.on("POST", "/api/v1/storage/upload", ScriptedResponse::json(R"({"path":"a.png"})"));
    ApiClient client(server.baseUrl(), token("tok"));
    const QList<MultipartPart> parts{
        {"title", QByteArray("Song \xc3\xa9"), std::nullopt},
        {"file", QByteArray("PNG\r\n--x"), QString("a\"b\r\nX-Evil: 1.png")},
    };
    QueryParams query{{"folder", "albums"}, {"min_width", 400}};
    const JsonValue answer =
        run(client.postMultipart("/api/v1/storage/upload", parts, std::move(query)));
    QCOMPARE(answer["path"].toString(), QString("a.png"));

    QCOMPARE(server.requests().size(), 1);
    const RecordedRequest &r = server.requests().first();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.query, QString("folder=albums&min_width=400"));
    QCOMPARE(r.header("Authorization"), QByteArray("Bearer tok"));
    QCOMPARE(r.header("Accept"), QByteArray("application/json"));
    // Compares whole parts, so the order of the headers counts too. In the file name the quote
    // becomes %22 and the line break %0D%0A, while the data keeps its raw line break.
    QCOMPARE(multipartParts(r),
             (QStringList{QString::fromUtf8("Content-Disposition: form-data; name=\"title\"\r\n"
                                            "\r\nSong \xc3\xa9"),
                          "Content-Type: application/octet-stream\r\n"
                          "Content-Disposition: form-data; name=\"file\"; "
                          "filename=\"a%22b%0D%0AX-Evil: 1.png\"\r\n\r\nPNG\r\n--x"}));
}

// An upload whose token has expired refreshes once and is sent again, parts and all.
void TestApiClient::multipartRetriesWithTheRefreshedToken() {
    TestHttpServer server;
    server.on("POST", "/api/v1/tracks/submit",
              ScriptedResponse::json(R"({"detail":"Token expired"})", 401));
    server.on("POST", "/api/v1/tracks/submit", ScriptedResponse::json(R"({"id":"t9"})", 201));
    int refreshCalls = 0;
    ApiClient client(server.baseUrl(), token("old"),
                     refreshTo(QStringLiteral("new"), &refreshCalls));
    // The audio is plain ASCII, so it passes unchanged through the UTF-8 decoding in
    // multipartParts() and can be compared as text below.
    const QByteArray audio(3 * 1024 * 1024, 'a');
    const QList<MultipartPart> parts{{"title", "Song", std::nullopt},
                                     {"audio_file", audio, QString("s.wav")}};
    const JsonValue answer = run(client.postMultipart("/api/v1/tracks/submit", parts));
    QCOMPARE(answer["id"].toString(), QString("t9"));
    QCOMPARE(refreshCalls, 1);
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(server.requests().at(0).header("Authorization"), QByteArray("Bearer old"));
    QCOMPARE(server.requests().at(1).header("Authorization"), QByteArray("Bearer new"));
    const QStringList sent = multipartParts(server.requests().at(1));
    QCOMPARE(sent.size(), 2);
    QVERIFY(sent.at(1).endsWith(QString::fromLatin1(audio)));
    // The refused request must already have carried the complete upload. The boundaries may differ
    // between the two, which is why the parts are compared and not the raw bodies.
    QCOMPARE(multipartParts(server.requests().at(0)), sent);
}

// An upload fails as every other request does: the service's answer clipped, a cut or missing
// answer as "Network error", an endless answer at the cap.
void TestApiClient::multipartFailures_data() {
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<QString>("expectedError");
    QTest::addColumn<int>("expectedStatus"); // of the cause; 0 for a transport failure

    QTest::newRow("413") << ScriptedResponse::text("too large", "text/plain", 413)
                         << "HTTP 413: too large" << 413;
    QTest::newRow("422 JSON") << ScriptedResponse::json(R"({"detail":"Bad WAV"})", 422)
                              << R"(HTTP 422: {"detail":"Bad WAV"})" << 422;
    QTest::newRow("long error text clipped")
        << ScriptedResponse::text(QByteArray(5000, 'x'), "text/plain", 500)
        << QStringLiteral("HTTP 500: ") + QString(300, u'x') + QChar(0x2026) << 500;
    // No status or body is set, as the connection closes before an answer is given.
    ScriptedResponse closed;
    closed.dropConnection = true;
    QTest::newRow("closed without answer") << closed << "Network error" << 0;
    ScriptedResponse cut = ScriptedResponse::json(QByteArray(100000, 'x'));
    cut.dropMidBody = true;
    QTest::newRow("answer cut off") << cut << "Network error" << 0;
    ScriptedResponse endless = ScriptedResponse::json("[");
    endless.endlessChunk = QByteArray(R"({"id":1},)").repeated(10000);
    // The answer starts with a good status, but the call fails on size, so the exception carries
    // no HTTP status and the expected value is 0.
    QTest::newRow("endless answer") << endless << "Answer too large (over 32 MiB)" << 0;
}

void TestApiClient::multipartFailures() {
    QFETCH(ScriptedResponse, response);
    QFETCH(QString, expectedError);
    QFETCH(int, expectedStatus);
    TestHttpServer server;
    server.on("POST", "/api/v1/storage/upload", response);
    // A refresh function is present, yet no row answers 401 or 403, so these failures have to
    // arrive without a retry.
    ApiClient client(server.baseUrl(), token("t"), refreshTo(QStringLiteral("new")));
    try {
        run(client.postMultipart("/api/v1/storage/upload",
                                 {{"file", QByteArray(1024, 'p'), QString("a.png")}}));
        QFAIL("no exception");
    } catch (const AppException &e) {
        QCOMPARE(e.message(), expectedError);
        QCOMPARE(e.statusCode(), expectedStatus);
    }
    // No retry of the client's own after an answer (Qt itself may send once more on a
    // connection closed before any answer).
    if (expectedStatus != 0)
        QCOMPARE(server.requests().size(), 1);
}

// File parts are read from their files as the request goes out: the service receives exactly
// the files' bytes, beside text parts held in memory, and a retry after a refused token reads
// the files again and sends the same bytes.
void TestApiClient::multipartStreamsFilesAndSendsThemAgainOnRetry() {
    QTemporaryDir dir;
    // The 17 extra bytes keep the size off any round block size, so the last read from the file is
    // a short one.
    const QByteArray audio = binaryContent(3 * 1024 * 1024 + 17);
    const QByteArray cover = binaryContent(70000);
    const QString audioPath = dir.filePath("take.wav");
    const QString coverPath = dir.filePath("cover.png");
    // Each QFile closes at the end of its round, which writes out buffered data before the client
    // opens the file.
    for (const auto &[path, bytes] : {std::pair{audioPath, audio}, std::pair{coverPath, cover}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    TestHttpServer server;
    server.on("POST", "/api/v1/tracks/submit",
              ScriptedResponse::json(R"({"detail":"Token expired"})", 401));
    server.on("POST", "/api/v1/tracks/submit", ScriptedResponse::json(R"({"id":"t9"})", 201));
    int refreshCalls = 0;
    ApiClient client(server.baseUrl(), token("old"),
                     refreshTo(QStringLiteral("new"), &refreshCalls));
    // A file part leaves its data empty and names the path in the fourth field; the third is the
    // file name that the service sees.
    const QList<MultipartPart> parts{{"title", "Song", std::nullopt},
                                     {"cover_file", {}, QString("c.png"), coverPath},
                                     {"audio_file", {}, QString("s.wav"), audioPath}};
    QCOMPARE(run(client.postMultipart("/api/v1/tracks/submit", parts))["id"].toString(),
             QString("t9"));
    QCOMPARE(refreshCalls, 1);
    QCOMPARE(server.requests().size(), 2);
    // Checks both requests alike: the first was refused but sent in full, and the second had to
    // read the files again from their start.
    for (const RecordedRequest &r : server.requests()) {
        const QList<QByteArray> bodies = multipartBodies(r);
        QCOMPARE(bodies.size(), 3);
        QCOMPARE(bodies[0], QByteArray("Song"));
        QVERIFY(bodies[1] == cover);
        QVERIFY(bodies[2] == audio);
        // Only the beginning is compared, because the random bytes after the headers do not
        // survive the decoding in multipartParts().
        QVERIFY(multipartParts(r)[2].startsWith(
            "Content-Type: application/octet-stream\r\n"
            "Content-Disposition: form-data; name=\"audio_file\"; filename=\"s.wav\"\r\n\r\n"));
    }
    QCOMPARE(server.requests().at(1).header("Authorization"), QByteArray("Bearer new"));
}

// The caller hears of the body's progress up to its whole size, the size of what went out.
void TestApiClient::multipartProgressReachesTheTotal() {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.wav");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(binaryContent(5 * 1024 * 1024));
    }
    TestHttpServer server;
    server.on("POST", "/api/v1/tracks/submit", ScriptedResponse::json(R"({"id":"t1"})", 201));
    ApiClient client(server.baseUrl(), token("t"));
    QList<std::pair<qint64, qint64>> reports;
    UploadControl control;
    // The callback writes to a local list by reference; run() returns only after the upload has
    // ended, so the list is still there for each report.
    control.onProgress = [&](qint64 sent, qint64 total) {
        reports.append({sent, total});
    };
    run(client.postMultipart(
        "/api/v1/tracks/submit",
        {{"title", "Song", std::nullopt}, {"audio_file", {}, QString("a.wav"), path}}, std::nullopt,
        control));
    QVERIFY(!reports.isEmpty());
    // The total counts the whole multipart body with its delimiters, part headers and title, so it
    // is larger than the 5,242,880 bytes of the file.
    const qint64 bodySize = server.requests().first().body.size();
    QVERIFY(bodySize > 5 * 1024 * 1024);
    QCOMPARE(reports.last(), (std::pair<qint64, qint64>{bodySize, bodySize}));
    // Equal neighbours are allowed, as the same amount may be reported twice, but the progress
    // must never go back.
    for (qsizetype i = 1; i < reports.size(); ++i)
        QVERIFY(reports[i].first >= reports[i - 1].first);
}

// A cancelled upload throws UploadCancelled wherever the cancel finds it: before it is sent
// (nothing goes out), while the service has not answered (the request is aborted, not waited
// for), and while a refused token is refreshed (the retry is not sent).
void TestApiClient::multipartCancel_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("requests");
    QTest::newRow("before sending") << "before" << 0;
    QTest::newRow("waiting for the answer") << "waiting" << 1;
    QTest::newRow("during the token refresh") << "refresh" << 1;
}

void TestApiClient::multipartCancel() {
    QFETCH(QString, when);
    QFETCH(int, requests);
    UploadControl control;
    // The token is shared, because the test, the control and the refresh function below each hold
    // on to it.
    control.cancel = std::make_shared<CancelToken>();
    TestHttpServer server;
    // An answer slower than any cancel: the call can only end early by being aborted.
    ScriptedResponse slow = ScriptedResponse::json(R"({"path":"a.png"})", 201);
    slow.delayMs = 30000;
    if (when == "refresh") {
        server.on("POST", "/api/v1/storage/upload",
                  ScriptedResponse::json(R"({"detail":"expired"})", 401));
    } else {
        // The whole request has arrived: the user cancels while the service works on it.
        server.on("POST", "/api/v1/storage/upload", [&](const RecordedRequest &) {
            // The zero timer cancels from the event loop after this handler has returned its slow
            // answer, not in the middle of handling the request. With the token as context object,
            // the timer does nothing once the token is gone.
            QTimer::singleShot(0, control.cancel.get(), &CancelToken::cancel);
            return slow;
        });
    }
    // A success waits for any second request. A retry sent in spite of the cancel would therefore
    // complete, reach the QFAIL and raise the request count to 2.
    server.on("POST", "/api/v1/storage/upload", ScriptedResponse::json(R"({"path":"a.png"})"));
    ApiClient client(
        server.baseUrl(), token("old"),
        [cancel = control.cancel](std::optional<QString>) -> QCoro::Task<std::optional<QString>> {
            // The cancel comes first and a good token still follows, so only the client's own
            // check after the refresh can hold back the retry. In the other two rows no token is
            // refused and this function is not called.
            cancel->cancel(); // the user cancels while the token is renewed
            co_return QStringLiteral("new");
        });
    if (when == "before")
        control.cancel->cancel();
    try {
        run(client.postMultipart("/api/v1/storage/upload",
                                 {{"file", QByteArray(200000, 'p'), QString("a.png")}},
                                 std::nullopt, control));
        QFAIL("the upload was not cancelled");
    } catch (const UploadCancelled &e) {
        QCOMPARE(e.message(), QString("Upload cancelled"));
    }
    // In the refresh row the one request is the refused upload; in the waiting row it is the one
    // that was aborted.
    QCOMPARE(server.requests().size(), requests);
}

// A file part whose file has gone by the time of sending fails the request, naming the file.
void TestApiClient::multipartFileThatCannotBeOpened() {
    QTemporaryDir dir;
    TestHttpServer server;
    ApiClient client(server.baseUrl(), token("t"));
    try {
        // The file is never created in the temporary directory, so opening it fails in the same
        // way as for a file that has been removed.
        run(client.postMultipart("/api/v1/storage/upload",
                                 {{"file", {}, QString("gone.png"), dir.filePath("gone.png")}}));
        QFAIL("no exception");
    } catch (const AppException &e) {
        QCOMPARE(e.message(), QString("Network error"));
        // Tests that there is a cause before looking into it. The description has to begin with
        // the bare file name, without its directory.
        QVERIFY2(e.cause() && std::get<TransportErrorCause>(*e.cause())
                                  .description.startsWith("Cannot read gone.png"),
                 qPrintable(std::get<TransportErrorCause>(*e.cause()).description));
    }
    // The file is opened before anything is sent, so the service does not see half an upload.
    QVERIFY(server.requests().isEmpty());
}

// Supplies main() with an application object, whose event loop the sockets and timers need. The
// include below it brings in the meta-object code for a Q_OBJECT class that is defined in a source
// file.
QTEST_MAIN(TestApiClient)
#include "tst_api_client.moc"
