/*
 * Drives the update service for the user interface through fire-and-forget coroutines. Each public
 * call sets its flag and emits changed before the coroutine starts, so a repeated call returns
 * early and the views see the busy state at once.
 */
#include "services/update/update_check.h"

namespace orvane {

UpdateCheck::UpdateCheck(std::shared_ptr<UpdateService> service, QObject *parent)
    : QObject(parent)
    , service_(std::move(service)) {}

void UpdateCheck::ensureChecked() {
    if (started_ || !service_)
        return;
    started_ = true;
    loading_ = true;
    emit changed();
    runCheck();
}

QCoro::Task<> UpdateCheck::runCheck() {
    // This object may be destroyed while the coroutine waits: self detects that, and the local
    // service copy keeps the service alive until it answers.
    QPointer<UpdateCheck> self(this);
    std::shared_ptr<UpdateService> service = service_;
    std::optional<UpdateInfo> info;
    try {
        info = co_await service->checkForUpdate();
    } catch (...) {
        // checkForUpdate answers nothing on failure; this only guards the fire-and-forget.
    }
    if (!self)
        co_return;
    info_ = info;
    loading_ = false;
    emit changed();
}

void UpdateCheck::install() {
    if (downloading_ || !info_ || !service_)
        return;
    downloading_ = true;
    emit changed();
    runInstall();
}

QCoro::Task<> UpdateCheck::runInstall() {
    QPointer<UpdateCheck> self(this);
    std::shared_ptr<UpdateService> service = service_;
    bool started = false;
    try {
        started = co_await service->downloadAndInstall(*info_);
    } catch (...) {
    }
    // After a successful start downloading_ stays true, since the application is already exiting.
    if (!self || started)
        co_return;
    downloading_ = false;
    emit changed();
    emit downloadFailed();
}

} // namespace orvane
