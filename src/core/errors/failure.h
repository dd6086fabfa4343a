#pragma once

#include <QString>
#include <exception>

namespace orvane {

// The repository's error. It carries no message: its text form names its kind only, and
// screens show their own text for a failed load.
class Failure : public std::exception {
public:
    // "NetworkFailure" or "UnknownFailure".
    virtual QString kind() const = 0;
    QString toString() const { return kind(); }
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

} // namespace orvane
