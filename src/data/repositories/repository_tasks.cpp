#include "data/repositories/repository_tasks.h"

#include "core/errors/failure.h"

Q_LOGGING_CATEGORY(lcCatalog, "orvane.catalog")

namespace orvane::repository {

void rethrowAsFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Failure &) {
        throw;
    } catch (const UploadCancelled &) {
        throw CancelledFailure(); // the user's choice, not the service's failure
    } catch (const AppException &e) {
        if (auto refused = RefusedFailure::from(e))
            throw *refused;
        throw NetworkFailure(e.statusCode(), e.isUnreachable());
    } catch (...) {
        throw UnknownFailure();
    }
}

bool isPermissionDenied(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppException &e) {
        // A refused session by its status; any other status only when the service's text says
        // so (a 403 for a private list reads "forbidden"), never a "401" elsewhere in a message.
        if (e.statusCode() == 401)
            return true;
        const QString m = e.message().toLower();
        return m.contains(QLatin1String("unauthorized")) || m.contains(QLatin1String("forbidden"));
    } catch (...) {
        return false;
    }
}

} // namespace orvane::repository
