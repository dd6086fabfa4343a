#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <string>

namespace orvane {

class AppException;

// The repository's error. The words a user reads for it come from errorText()
// (core/errors/app_exception.h): its kind, or the message a kind carries; screens show their own
// text for a failed load.
class Failure : public std::exception {
public:
    // "NetworkFailure", "UnknownFailure", "InvalidIdFailure", "RefusedFailure" or
    // "CancelledFailure".
    virtual QString kind() const = 0;
};

// The operation failed in the transport: no answer, a server error, a refused session, a missing
// resource (any AppException that is not a refusal).
class NetworkFailure : public Failure {
public:
    // `status`: the HTTP status behind it, 0 when no answer arrived; `unreachable`: the
    // platform could not be reached at all (no connection, a time-out).
    explicit NetworkFailure(int status = 0, bool unreachable = false)
        : status_(status)
        , unreachable_(unreachable) {}
    int status() const { return status_; }
    bool unreachable() const { return unreachable_; }
    QString kind() const override { return QStringLiteral("NetworkFailure"); }
    const char *what() const noexcept override { return "NetworkFailure"; }

private:
    int status_;
    bool unreachable_;
};

// Anything else: an answer of the wrong shape, an HTTP client error of an upload.
class UnknownFailure : public Failure {
public:
    QString kind() const override { return QStringLiteral("UnknownFailure"); }
    const char *what() const noexcept override { return "UnknownFailure"; }
};

// The user cancelled an upload of the operation: nothing failed, and screens show no error.
class CancelledFailure : public Failure {
public:
    QString kind() const override { return QStringLiteral("CancelledFailure"); }
    const char *what() const noexcept override { return "Upload cancelled"; }
};

// An identifier that cannot name one resource ("", ".", ".."): refused before any request,
// because URL resolution would turn it into another address.
class InvalidIdFailure : public Failure {
public:
    explicit InvalidIdFailure(const QString &id)
        : message_(QStringLiteral("Invalid id \"%1\"").arg(id.left(40)))
        , what_(message_.toStdString()) {}
    QString kind() const override { return QStringLiteral("InvalidIdFailure"); }
    const QString &message() const { return message_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

// The service answered and refused the request as it was made (HTTP 400, 409, 413, 415, 422 and
// any other 4xx but 401, 403, 404, 408 and 429): sending it again cannot help, so it is not shown
// as a network failure. Its text is the service's reason.
class RefusedFailure : public Failure {
public:
    RefusedFailure(int status, QString message);

    // Whether an HTTP status is a refusal.
    static bool isRefusal(int status);
    // The refusal an error stands for, if it is one. Its text: "Upload too large (HTTP 413)"
    // for 413; the service's "detail" (clipped) when the body is {"detail": "..."}; else
    // "Request refused (HTTP <status>)".
    static std::optional<RefusedFailure> from(const AppException &error);

    int status() const { return status_; }
    QString kind() const override { return QStringLiteral("RefusedFailure"); }
    const QString &message() const { return message_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    int status_;
    QString message_;
    std::string what_;
};

} // namespace orvane
