/*
 * Decides which HTTP errors count as refusals and picks their text: a fixed one for 413, then the
 * service's own reason, then a generic line with the status.
 */
#include "core/errors/failure.h"

#include "core/errors/app_exception.h"
#include "core/json/json_value.h"

#include <variant>

namespace orvane {

// what_ is built from the member, not the parameter, which has been moved from by then; this
// relies on message_ being declared before what_.
RefusedFailure::RefusedFailure(int status, QString message)
    : status_(status)
    , message_(std::move(message))
    , what_(message_.toStdString()) {}

bool RefusedFailure::isRefusal(int status) {
    if (status < 400 || status >= 500)
        return false;
    // The session (401, 403) has its own handling, a missing resource (404) reads as before,
    // and a time-out or a rate limit (408, 429) may pass by itself.
    return status != 401 && status != 403 && status != 404 && status != 408 && status != 429;
}

std::optional<RefusedFailure> RefusedFailure::from(const AppException &error) {
    const auto &cause = error.cause();
    if (!cause || !std::holds_alternative<HttpResponseCause>(*cause))
        return std::nullopt;
    const HttpResponseCause &response = std::get<HttpResponseCause>(*cause);
    const int status = response.statusCode;
    if (!isRefusal(status))
        return std::nullopt;
    if (status == 413)
        return RefusedFailure(status, QStringLiteral("Upload too large (HTTP 413)"));
    // A body that is not JSON, or a blank detail, falls through to the generic text: a 409 with an
    // HTML page reads "Request refused (HTTP 409)".
    if (const auto body = JsonValue::tryParse(response.body)) {
        const QString detail = (*body)["detail"].toString().trimmed();
        if (!detail.isEmpty())
            return RefusedFailure(status, clippedText(detail));
    }
    return RefusedFailure(status, QStringLiteral("Request refused (HTTP %1)").arg(status));
}

} // namespace orvane
