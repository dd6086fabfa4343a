#include "core/errors/app_exception.h"

namespace orvane {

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
