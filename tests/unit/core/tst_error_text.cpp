// The words a user reads for each kind of failure, from one place.
#include "core/errors/app_exception.h"
#include "core/errors/failure.h"

#include <QTest>
#include <stdexcept>

using namespace orvane;

// Makes std::exception_ptr known to QMetaType, so words_data can use it as a column and words can
// fetch it with QFETCH.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

std::exception_ptr answered(int status, const QByteArray &body) {
    // The body goes into the message as well as the cause: 500 with "boom" gives "HTTP 500: boom",
    // which the first row expects back unchanged.
    return std::make_exception_ptr(
        AppException(QStringLiteral("HTTP %1: %2").arg(status).arg(QString::fromUtf8(body)),
                     HttpResponseCause{status, {}, body}));
}

// What the repository makes of an answer with this status: a refusal, or a network failure.
std::exception_ptr mapped(int status, const QByteArray &body) {
    // The message leaves the body out, so a reason such as "Title is taken" can only reach the
    // user through the body in the cause.
    const AppException e(QStringLiteral("HTTP %1").arg(status),
                         HttpResponseCause{status, {}, body});
    // An empty result means the status is no refusal. By the rows below 413, 422 and 409 are
    // refusals, while 503 and 401 fall through to NetworkFailure.
    if (auto refused = RefusedFailure::from(e))
        return std::make_exception_ptr(*refused);
    return std::make_exception_ptr(NetworkFailure(status));
}

} // namespace

class TestErrorText : public QObject {
    Q_OBJECT

private slots:
    void words_data() {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("transport error reads as its message")
            << answered(500, "boom") << "HTTP 500: boom";
        QTest::newRow("no connection")
            << std::make_exception_ptr(AppException("Network error")) << "Network error";
        QTest::newRow("network failure") << mapped(503, "{}") << "Network failure";
        QTest::newRow("platform out of reach")
            << std::make_exception_ptr(NetworkFailure(0, true)) << QString::fromUtf8(kOfflineText);
        QTest::newRow("unknown failure")
            << std::make_exception_ptr(UnknownFailure()) << "Unknown failure";
        QTest::newRow("cancelled upload")
            << std::make_exception_ptr(CancelledFailure()) << "Upload cancelled";
        QTest::newRow("413") << mapped(413, "too large") << "Upload too large (HTTP 413)";
        QTest::newRow("422 with the service's reason")
            << mapped(422, R"({"detail":"Title is taken"})") << "Title is taken";
        // The body "x" is not JSON and holds no detail to quote, so the text falls back to a
        // general one with the status in it.
        QTest::newRow("409 without a reason") << mapped(409, "x") << "Request refused (HTTP 409)";
        QTest::newRow("session refused is no refusal") << mapped(401, "{}") << "Network failure";
        QTest::newRow("invalid id")
            << std::make_exception_ptr(InvalidIdFailure("..")) << "Invalid id \"..\"";
        QTest::newRow("other exception")
            << std::make_exception_ptr(std::runtime_error("bad shape")) << "bad shape";
        // An int can be thrown but is no std::exception, so only a catch-all handler gets hold of
        // it.
        QTest::newRow("not an exception") << std::make_exception_ptr(42) << "Unknown error";
    }
    void words() {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, text);
        QCOMPARE(errorText(error), text);
    }
};

QTEST_GUILESS_MAIN(TestErrorText)
#include "tst_error_text.moc"
