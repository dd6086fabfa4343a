/*
 * Keeps a linear list of visited locations and an index to the one shown. The router's
 * locationChanged signal feeds it, and each new location is recorded one event-loop turn later. A
 * step back or forward moves the index first and then asks the router to go there.
 */
#include "presentation/shell/navigation_history.h"

#include "app/routes/app_router.h"

#include <QTimer>

namespace orvane {

NavigationHistory::NavigationHistory(QObject *parent)
    : QObject(parent) {}

NavigationHistory::~NavigationHistory() {
    QObject::disconnect(routerConnection_);
}

void NavigationHistory::setRouter(AppRouter *router) {
    if (router_ == router)
        return;
    QObject::disconnect(routerConnection_);
    router_ = router;
    if (router_) {
        routerConnection_ = connect(router_, &AppRouter::locationChanged, this,
                                    &NavigationHistory::_handleRouteChange);
    }
    emit routerChanged();
    if (router_)
        _handleRouteChange();
}

void NavigationHistory::_handleRouteChange() {
    if (router_)
        _scheduleHistoryUpdate(router_->location());
}

void NavigationHistory::_scheduleHistoryUpdate(const QString &location) {
    if (_lastLocation == location)
        return;
    // The timer's context is this object: nothing runs once the shell is gone.
    QTimer::singleShot(0, this, [this, location] { _updateHistory(location); });
}

void NavigationHistory::_updateHistory(const QString &location) {
    // The location already stands at the index, so it is not added twice and the forward entries
    // survive.
    if (_historyIndex >= 0 && _historyIndex < _history.size() &&
        _history.at(_historyIndex) == location) {
        _lastLocation = location;
        return;
    }
    // A new visit drops what lay ahead: at index 1 of [/, /search, /library], visiting /genres
    // leaves [/, /search, /genres] with index 2.
    if (_historyIndex + 1 < _history.size())
        _history.erase(_history.begin() + (_historyIndex + 1), _history.end());
    _history.append(location);
    _historyIndex = int(_history.size()) - 1;
    _lastLocation = location;
    emit historyChanged();
}

void NavigationHistory::_navigateHistory(int index) {
    if (index < 0 || index >= _history.size())
        return;
    _historyIndex = index;
    const QString location = _history.at(index);
    // Set before go(), so the route change that go() reports matches it and schedules no new
    // entry.
    _lastLocation = location;
    emit historyChanged();
    if (router_)
        router_->go(location);
}

} // namespace orvane
