#pragma once

#include "core/async/async_value.h"
#include "core/async/query_scope.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace orvane {

class CatalogRepository;

// A screen's asynchronous query: created by the page that shows it and destroyed with it.
// The page hands it its scope (`scope: AppScope`); without one the query does nothing. It
// loads once it is set up (after QML has set its properties), and loads again on refresh(),
// when the scope replaces the repository, when the scope's invalidate(key()) names it, and
// when a subclass reports a changed parameter.
class QueryBase : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    // The session's repositories and the reload signals.
    Q_PROPERTY(orvane::QueryScope *scope READ scope WRITE setScope NOTIFY scopeChanged REQUIRED)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(QVariant value READ value NOTIFY changed)
    // A reload asked for through refresh() is running. Views keep what they showed, the last
    // value or the last error, until its answer arrives; other reloads show loading.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    // While refreshing after a failure: that failure's text, still on screen. Empty otherwise.
    Q_PROPERTY(QString previousError READ previousError NOTIFY changed)

public:
    explicit QueryBase(QObject *parent = nullptr);
    ~QueryBase() override;

    QueryScope *scope() const { return scope_; }
    void setScope(QueryScope *scope);

    bool loading() const { return state_.isLoading(); }
    bool hasError() const { return state_.hasError(); }
    // The error's text form; empty without an error.
    QString error() const;
    bool hasValue() const { return state_.hasValue(); }
    QVariant value() const { return state_.value().value_or(QVariant()); }
    const AsyncValue<QVariant> &state() const { return state_; }
    bool refreshing() const { return refreshing_; }
    QString previousError() const;

    // The key QueryScope::invalidate() uses for this query.
    virtual QString key() const = 0;

    // A reload on request (a retry button, pull to refresh).
    Q_INVOKABLE void refresh();

    void classBegin() override;
    void componentComplete() override;

signals:
    void changed();
    void scopeChanged();

protected:
    // Fetches the value. Runs on the UI thread; may throw (the error becomes state).
    virtual QCoro::Task<QVariant> fetch() = 0;
    // Whether the parameters allow a load (e.g. an id is set).
    virtual bool ready() const { return true; }
    // A parameter changed: load again once set up.
    void parametersChanged();
    // The scope; throws std::logic_error without one (a load never starts without one).
    QueryScope &requiredScope() const;
    // The scope's current catalogue repository, read when a load starts (a load after a
    // sign-in goes to the new session). Throws std::logic_error without a scope.
    std::shared_ptr<CatalogRepository> catalogRepository() const;
    // The scope was set: connects what reloads this query beyond invalidate() and a
    // reconnection. The catalogue's repository by default; subclasses that follow something
    // else replace or extend it.
    virtual void followScope(QueryScope &scope);

private:
    void reload(bool onRequest);
    QCoro::Task<> run(quint64 generation);
    void scheduleLoad();

    QPointer<QueryScope> scope_;
    AsyncValue<QVariant> state_;
    quint64 generation_ = 0;
    bool inQmlSetup_ = false;
    bool loadQueued_ = false;
    bool refreshing_ = false;
    std::exception_ptr previousError_;
};

} // namespace orvane
