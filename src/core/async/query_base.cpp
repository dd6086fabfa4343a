/*
 * Runs a query's fetch() as a coroutine and turns its outcome into the state that QML reads.
 * Setup, a changed parameter and a new scope go through scheduleLoad(), which folds them into one
 * queued load; scope signals and refresh() reach reload() directly. reload() numbers each load and
 * run() drops an answer whose number is no longer current, so the newest load wins whatever order
 * the answers arrive in.
 */
#include "core/async/query_base.h"

#include "core/errors/app_exception.h"

#include <QPointer>
#include <stdexcept>

namespace orvane {

QueryBase::QueryBase(QObject *parent)
    : QObject(parent) {
    // Created from C++: load once the creator has set the scope and the parameters (next
    // event loop turn).
    scheduleLoad();
}

QueryBase::~QueryBase() = default;

void QueryBase::setScope(QueryScope *scope) {
    if (scope == scope_)
        return;
    // Without this, signals of the scope being replaced would still reload the query.
    if (scope_)
        disconnect(scope_, nullptr, this, nullptr);
    scope_ = scope;
    if (scope_) {
        // Something the query watches changed: a reload, not a refresh on request.
        connect(scope_, &QueryScope::invalidated, this, [this](const QString &k) {
            if (k == key())
                reload(false);
        });
        connect(scope_, &QueryScope::reconnected, this, [this] { reload(true); });
        followScope(*scope_);
    }
    emit scopeChanged();
    parametersChanged();
}

void QueryBase::followScope(QueryScope &scope) {
    connect(&scope, &QueryScope::repositoryChanged, this, [this] { reload(false); });
}

QueryScope &QueryBase::requiredScope() const {
    if (!scope_)
        throw std::logic_error("No scope: the query was not given one");
    return *scope_;
}

std::shared_ptr<CatalogRepository> QueryBase::catalogRepository() const {
    return requiredScope().catalogRepository();
}

QString QueryBase::error() const {
    return state_.hasError() ? errorText(state_.errorObject()) : QString();
}

QString QueryBase::previousError() const {
    return refreshing_ && previousError_ ? errorText(previousError_) : QString();
}

void QueryBase::classBegin() {
    inQmlSetup_ = true;
}

void QueryBase::componentComplete() {
    inQmlSetup_ = false;
    scheduleLoad();
}

void QueryBase::parametersChanged() {
    scheduleLoad();
}

// A QML object's constructor queues a load before classBegin(). If that fires during setup, it
// only clears the flag and componentComplete() queues another; if it fires afterwards, it serves
// both.
void QueryBase::scheduleLoad() {
    if (loadQueued_ || inQmlSetup_)
        return;
    loadQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            loadQueued_ = false;
            if (!inQmlSetup_)
                reload(false);
        },
        Qt::QueuedConnection);
}

void QueryBase::refresh() {
    reload(true);
}

void QueryBase::reload(bool onRequest) {
    if (inQmlSetup_ || !scope_ || !ready())
        return;
    const quint64 generation = ++generation_;
    // Must run before reloading(), which clears the error. A second refresh() during the first
    // finds the state loading, matches neither branch and so keeps the earlier failure's text.
    if (!onRequest)
        previousError_ = nullptr;
    else if (state_.hasError())
        previousError_ = state_.errorObject();
    refreshing_ = onRequest;
    state_ = state_.reloading();
    emit changed();
    run(generation); // fire and forget: run() turns every outcome into state
}

QCoro::Task<> QueryBase::run(quint64 generation) {
    // The coroutine can outlive the query, so self is tested before the member generation_ is
    // read.
    QPointer<QueryBase> self(this);
    AsyncValue<QVariant> outcome;
    try {
        QVariant value = co_await fetch();
        outcome = AsyncValue<QVariant>::data(std::move(value));
    } catch (...) {
        outcome = AsyncValue<QVariant>::error(std::current_exception());
    }
    // The page may have gone, or a newer load may have started, while this one ran.
    if (!self || generation != generation_)
        co_return;
    refreshing_ = false;
    previousError_ = nullptr;
    state_ = std::move(outcome);
    emit changed();
}

} // namespace orvane
