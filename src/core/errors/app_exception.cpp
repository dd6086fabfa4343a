#include "core/errors/app_exception.h"

namespace orvane {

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
    return QString::fromUtf8(e.what());
}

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
