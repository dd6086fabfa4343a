/*
 * Ties a library list to the signed-in user and to the objects watching single ids. A session
 * signal leads to switchUser() only if the signed-in flag, user id or e-mail differs from the
 * stored user. When the list's state changes, syncMembers() compares old and new ids and updates
 * the watchers of those that entered or left.
 */
#include "presentation/library/library_state_controller.h"

#include "presentation/library/library_log.h"
#include "presentation/library/library_membership.h"
#include "services/auth/auth_controller.h"

#include <QSet>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcLibrary, "orvane.library")

namespace orvane {

LibraryStateController::LibraryStateController(RepositoryGetter repository,
                                               LibraryRepositoryGetter changes, QObject *parent)
    : QObject(parent)
    , repository_(std::move(repository))
    , changes_(std::move(changes)) {}

LibraryStateController::~LibraryStateController() {
    // controllerGone() emits signals whose handlers may reach watch() or unwatch(), so the loop
    // runs over a copy.
    const auto watchers = watchers_;
    watchers_.clear();
    for (LibraryMembership *w : watchers)
        w->controllerGone(this);
}

std::shared_ptr<CatalogRepository> LibraryStateController::repository() const {
    // An unset getter and one that returns null end in the same exception; calling an unset one
    // would throw a different error.
    auto repo = repository_ ? repository_() : nullptr;
    if (!repo)
        throw std::logic_error("No catalogue repository");
    return repo;
}

std::shared_ptr<LibraryRepository> LibraryStateController::libraryRepository() const {
    auto repo = changes_ ? changes_() : nullptr;
    if (!repo)
        throw std::logic_error("No library repository");
    return repo;
}

void LibraryStateController::followSession(AuthController *session) {
    disconnect(sessionConnection_);
    session_ = session;
    // Takes the present user as the baseline without loading anything; the caller decides on the
    // first refresh().
    user_ = currentUser();
    if (session_) {
        sessionConnection_ = connect(session_, &AuthController::stateChanged, this,
                                     &LibraryStateController::onSessionChanged);
    }
}

LibraryStateController::SessionUser LibraryStateController::currentUser() const {
    // Signed-out states all compare equal, so repeated signals while signed out cause no switch.
    if (!session_ || !session_->isAuthenticated())
        return {};
    const AuthStateData &state = session_->state();
    return {true, state.userId, state.userEmail};
}

void LibraryStateController::onSessionChanged() {
    const SessionUser next = currentUser();
    if (next == user_)
        return;
    // Stored before switchUser(), because the refresh() it may call consults user_ through
    // signedOut().
    user_ = next;
    switchUser(next.signedIn);
}

void LibraryStateController::syncMembers() {
    QHash<QString, int> next;
    for (const QString &id : memberIds())
        ++next[id];
    // Only ids present on one side count: going from {a, b} to {b, c} notifies watchers of a and
    // c, not b. A changed count alone notifies nobody.
    QSet<QString> changed;
    for (auto it = members_.cbegin(); it != members_.cend(); ++it) {
        if (!next.contains(it.key()))
            changed.insert(it.key());
    }
    for (auto it = next.cbegin(); it != next.cend(); ++it) {
        if (!members_.contains(it.key()))
            changed.insert(it.key());
    }
    // Replaced before the notifications, since update() reads the new set through isMember().
    members_ = std::move(next);
    for (const QString &id : std::as_const(changed)) {
        // A watcher may be destroyed by a binding another one's notification re-evaluates.
        const QList<LibraryMembership *> watching = watchers_.values(id);
        for (LibraryMembership *w : watching) {
            if (watchers_.contains(id, w))
                w->update();
        }
    }
}

void LibraryStateController::watch(LibraryMembership *watcher, const QString &id) {
    watchers_.insert(id, watcher);
}

void LibraryStateController::unwatch(LibraryMembership *watcher, const QString &id) {
    watchers_.remove(id, watcher);
}

} // namespace orvane
