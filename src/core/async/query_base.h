#pragma once

#include "core/async/async_value.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A screen's asynchronous query: created by the page that shows it and destroyed with it.
// It loads once it is set up (after QML has set its properties), and loads again on
// refresh(), when the registered QueryScope replaces the repository, when
// QueryScope::invalidate(key()) names it, and when a subclass reports a changed parameter.
class QueryBase : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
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

protected:
    // Fetches the value. Runs on the UI thread; may throw (the error becomes state).
    virtual QCoro::Task<QVariant> fetch() = 0;
    // Whether the parameters allow a load (e.g. an id is set).
    virtual bool ready() const { return true; }
    // A parameter changed: load again once set up.
    void parametersChanged();

private:
    void reload(bool onRequest);
    QCoro::Task<> run(quint64 generation);
    void scheduleLoad();

    AsyncValue<QVariant> state_;
    quint64 generation_ = 0;
    bool inQmlSetup_ = false;
    bool loadQueued_ = false;
    bool refreshing_ = false;
    std::exception_ptr previousError_;
};

} // namespace orvane
