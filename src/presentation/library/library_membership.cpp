/*
 * Keeps one boolean in step with a controller's id set. A new controller or id swaps the
 * registration and re-evaluates; after that the controller calls update() when the id's membership
 * changes, or controllerGone() when it is destroyed.
 */
#include "presentation/library/library_membership.h"

#include "presentation/library/library_state_controller.h"

namespace orvane {

LibraryMembership::LibraryMembership(QObject *parent)
    : QObject(parent) {}

LibraryMembership::~LibraryMembership() {
    // The controller's table holds raw pointers to its watchers, so the entry must go before this
    // object does.
    detach();
}

void LibraryMembership::setController(LibraryStateController *controller) {
    if (controller == controller_)
        return;
    detach();
    controller_ = controller;
    attach();
    emit controllerChanged();
    update();
}

void LibraryMembership::setItemId(const QString &id) {
    if (id == itemId_)
        return;
    // Must run before itemId_ changes: the registration is found under the old id.
    detach();
    itemId_ = id;
    attach();
    emit itemIdChanged();
    update();
}

void LibraryMembership::update() {
    const bool next = controller_ && !itemId_.isEmpty() && controller_->isMember(itemId_);
    if (next == member_)
        return;
    member_ = next;
    emit memberChanged();
}

void LibraryMembership::controllerGone(LibraryStateController *controller) {
    if (controller != controller_)
        return;
    // Cleared before update(), which would otherwise query a controller that is being destroyed.
    controller_ = nullptr;
    emit controllerChanged();
    update();
}

void LibraryMembership::attach() {
    if (controller_ && !itemId_.isEmpty())
        controller_->watch(this, itemId_);
}

void LibraryMembership::detach() {
    if (controller_ && !itemId_.isEmpty())
        controller_->unwatch(this, itemId_);
}

} // namespace orvane
