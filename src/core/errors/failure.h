#pragma once

#include <QString>
#include <exception>
#include <string>

namespace orvane {

// The repository's error. Its text form names its kind, unless the kind carries a message of
// its own; screens show their own text for a failed load.
class Failure : public std::exception {
public:
    // "NetworkFailure", "UnknownFailure" or "InvalidIdFailure".
    virtual QString kind() const = 0;
    virtual QString toString() const { return kind(); }
};

// The operation failed in the transport (any AppException).
class NetworkFailure : public Failure {
public:
    QString kind() const override { return QStringLiteral("NetworkFailure"); }
    const char *what() const noexcept override { return "NetworkFailure"; }
};

// Anything else: an answer of the wrong shape, an HTTP client error of an upload.
class UnknownFailure : public Failure {
public:
    QString kind() const override { return QStringLiteral("UnknownFailure"); }
    const char *what() const noexcept override { return "UnknownFailure"; }
};

// An identifier that cannot name one resource ("", ".", ".."): refused before any request,
// because URL resolution would turn it into another address.
class InvalidIdFailure : public Failure {
public:
    explicit InvalidIdFailure(const QString &id)
        : message_(QStringLiteral("Invalid id \"%1\"").arg(id.left(40)))
        , what_(message_.toStdString()) {}
    QString kind() const override { return QStringLiteral("InvalidIdFailure"); }
    QString toString() const override { return message_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

} // namespace orvane
