/*
 * Maps a caught exception to user-facing text by testing its dynamic type, with what() as the
 * fallback for other standard exceptions.
 */
#include "core/errors/app_exception.h"

#include "core/errors/failure.h"

namespace orvane {

// Counts UTF-16 units and needs maxChars of at least 1 when it cuts. With 300, a text of 301 units
// becomes 300 plus the ellipsis, or 299 plus the ellipsis if the cut would split a surrogate pair.
QString clippedText(const QString &text, qsizetype maxChars) {
    if (text.size() <= maxChars)
        return text;
    qsizetype cut = maxChars;
    if (text.at(cut - 1).isHighSurrogate()) // keep a character whole
        --cut;
    return text.left(cut) + QChar(0x2026);
}

QString errorText(const std::exception &e) {
    if (auto app = dynamic_cast<const AppException *>(&e))
        return app->message();
    if (auto network = dynamic_cast<const NetworkFailure *>(&e)) {
        return network->unreachable() ? QString::fromUtf8(kOfflineText)
                                      : QStringLiteral("Network failure");
    }
    if (dynamic_cast<const UnknownFailure *>(&e))
        return QStringLiteral("Unknown failure");
    if (dynamic_cast<const CancelledFailure *>(&e))
        return QStringLiteral("Upload cancelled");
    if (auto refused = dynamic_cast<const RefusedFailure *>(&e))
        return refused->message();
    if (auto invalid = dynamic_cast<const InvalidIdFailure *>(&e))
        return invalid->message();
    return QString::fromUtf8(e.what());
}

// Rethrowing a null pointer is undefined, so null skips the throw and, like an exception not
// derived from std::exception, ends at "Unknown error".
QString errorText(std::exception_ptr e) {
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception &ex) {
        return errorText(ex);
    } catch (...) {
    }
    return QStringLiteral("Unknown error");
}

} // namespace orvane
