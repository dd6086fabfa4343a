#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <exception>
#include <optional>
#include <string>
#include <variant>

namespace orvane {

// The underlying transport error of a "Network error".
struct TransportErrorCause {
    QString description;
    int code = 0; // QNetworkReply::NetworkError, or 0 when the error came from elsewhere
};

// The HTTP answer behind an error status.
struct HttpResponseCause {
    int statusCode = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

using AppExceptionCause = std::variant<TransportErrorCause, HttpResponseCause>;

// The transport's error. Its text form is its message.
class AppException : public std::exception {
public:
    explicit AppException(QString message, std::optional<AppExceptionCause> cause = std::nullopt)
        : message_(std::move(message))
        , cause_(std::move(cause))
        , what_(message_.toStdString()) {}

    const QString &message() const { return message_; }
    const std::optional<AppExceptionCause> &cause() const { return cause_; }
    QString toString() const { return message_; }
    const char *what() const noexcept override { return what_.c_str(); }

    // No answer came at all: the connection failed or timed out (not an answer that was too
    // large, nor a redirect that was refused).
    bool isUnreachable() const {
        if (!cause_ || !std::holds_alternative<TransportErrorCause>(*cause_))
            return false;
        const int code = std::get<TransportErrorCause>(*cause_).code;
        return code >= 1 && code <= 199 && code != kTooManyRedirects && code != kInsecureRedirect;
    }
    // QNetworkReply's codes for the two redirect refusals.
    static constexpr int kTooManyRedirects = 10;
    static constexpr int kInsecureRedirect = 11;

    // The HTTP status behind this error, or 0.
    int statusCode() const {
        if (cause_ && std::holds_alternative<HttpResponseCause>(*cause_))
            return std::get<HttpResponseCause>(*cause_).statusCode;
        return 0;
    }

private:
    QString message_;
    std::optional<AppExceptionCause> cause_;
    std::string what_;
};

// An upload that its caller cancelled: not a failure of the service or the network, so screens
// show no error for it.
class UploadCancelled : public AppException {
public:
    UploadCancelled()
        : AppException(QStringLiteral("Upload cancelled"),
                       TransportErrorCause{QStringLiteral("Upload cancelled"), 0}) {}
};

// A service text cut to a readable length for messages and log lines: at most `maxChars`
// characters, then an ellipsis.
QString clippedText(const QString &text, qsizetype maxChars = 300);

// The words a user reads for any caught error (log lines use them too): the one place that
// turns a failure into text. A transport error reads as its message; a repository failure as its
// kind in words ("Network failure", "Unknown failure"), or the offline notice when the platform
// could not be reached, or the message a refusal carries.
QString errorText(const std::exception &e);
QString errorText(std::exception_ptr e);
// What errorText() says for a platform that cannot be reached.
inline constexpr const char *kOfflineText = "You're offline: this needs a connection.";

} // namespace orvane
