#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace orvane {

class AppRouter;

// The shell's own Back and Forward history of visited locations (path and query text).
// It lives as long as the shell is shown; a new shell starts a new history.
class NavigationHistory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::AppRouter *router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(QStringList history READ history NOTIFY historyChanged)
    Q_PROPERTY(int historyIndex READ historyIndex NOTIFY historyChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY historyChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY historyChanged)

public:
    explicit NavigationHistory(QObject *parent = nullptr);
    ~NavigationHistory() override;

    AppRouter *router() const { return router_; }
    // Stops listening to the old router, listens to the new one and records its location.
    void setRouter(AppRouter *router);

    QStringList history() const { return _history; }
    int historyIndex() const { return _historyIndex; }
    std::optional<QString> lastLocation() const { return _lastLocation; }
    bool canGoBack() const { return _historyIndex >= 1; }
    bool canGoForward() const { return _historyIndex >= 0 && _historyIndex < _history.size() - 1; }

    Q_INVOKABLE void back() { _navigateHistory(_historyIndex - 1); }
    Q_INVOKABLE void forward() { _navigateHistory(_historyIndex + 1); }

    // The steps of the history rules, public for tests.
    void _handleRouteChange();
    // Records the location after the current event has been handled (the frame is drawn).
    void _scheduleHistoryUpdate(const QString &location);
    void _updateHistory(const QString &location);
    void _navigateHistory(int index);

signals:
    void routerChanged();
    void historyChanged();

private:
    QPointer<AppRouter> router_;
    QMetaObject::Connection routerConnection_;
    QStringList _history;
    int _historyIndex = -1;
    std::optional<QString> _lastLocation;
};

} // namespace orvane
