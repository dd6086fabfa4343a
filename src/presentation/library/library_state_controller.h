#pragma once

#include "core/async/async_value.h"
#include "core/errors/app_exception.h"
#include "domain/entities/library.h"
#include "presentation/library/library_log.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace orvane {

class CatalogRepository;

// The current session's repository, read at the moment of each call so that a call made after a
// sign-in goes to the new session.
using RepositoryGetter = std::function<std::shared_ptr<CatalogRepository>()>;

// What the three library controllers (and the history) show QML: a load state over one list.
// Every property, the id sets of the subclasses included, notifies on stateChanged.
class LibraryStateController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QVariantList entries READ entriesVariant NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)

public:
    enum class Status { loading, data, error };

    explicit LibraryStateController(RepositoryGetter repository, QObject *parent = nullptr);

    virtual Status status() const = 0;
    bool loading() const { return status() == Status::loading; }
    bool hasError() const { return status() == Status::error; }
    bool hasData() const { return status() == Status::data; }
    virtual QString error() const = 0;
    virtual QVariantList entriesVariant() const = 0;
    virtual int count() const = 0;

    Q_INVOKABLE virtual void refresh() = 0;

signals:
    void stateChanged();

protected:
    // Throws when there is no repository (no scope): callers turn that into state.
    std::shared_ptr<CatalogRepository> repository() const;

    template <typename T>
    static Status statusOf(const AsyncValue<T> &v) {
        switch (v.state()) {
        case AsyncValue<T>::State::loading:
            return Status::loading;
        case AsyncValue<T>::State::data:
            return Status::data;
        case AsyncValue<T>::State::error:
            break;
        }
        return Status::error;
    }
    template <typename T>
    static QString errorOf(const AsyncValue<T> &v) {
        return v.hasError() ? errorText(v.errorObject()) : QString();
    }

    // A load that finishes only counts when no newer load, sign-in or sign-out came after it.
    quint64 loadGeneration_ = 0;
    // Bumped whenever the list is replaced by something other than a toggle (a finished load,
    // a sign-out): a failed toggle then no longer rolls back to a list that is out of date.
    quint64 settled_ = 0;

private:
    RepositoryGetter repository_;
};

// One list of entries: its load, and the frame of an optimistic toggle (the caller changes the
// list at once, send() makes the request and puts the previous state back on a refusal).
template <typename Entry>
class LibraryListController : public LibraryStateController {
public:
    using State = AsyncValue<QList<Entry>>;

    const State &state() const { return state_; }
    Status status() const override { return statusOf(state_); }
    QString error() const override { return errorOf(state_); }
    QVariantList entriesVariant() const override {
        return hasData() ? qmlview::list(*state_.value()) : QVariantList();
    }
    int count() const override { return hasData() ? int(state_.value()->size()) : 0; }

    void refresh() override {
        const quint64 generation = ++loadGeneration_;
        setState(State::loading());
        load(generation); // fire and forget: load() turns every outcome into state
    }

protected:
    using LibraryStateController::LibraryStateController;

    virtual QCoro::Task<QList<Entry>> fetch(CatalogRepository &repository) = 0;

    void setState(State next) {
        state_ = std::move(next);
        emit stateChanged();
    }

    // The repository for a toggle, or nothing (with the failure logged) when there is none.
    std::shared_ptr<CatalogRepository> toggleRepository(const char *failure) {
        try {
            return repository();
        } catch (const std::exception &e) {
            qCWarning(lcLibrary).noquote() << QString::fromLatin1(failure) + errorText(e);
            return nullptr;
        }
    }

    // Makes a toggle's request. A refusal is logged as `failure` followed by the error, and
    // puts `previous` back unless a load, sign-in or sign-out replaced the list meanwhile.
    void send(std::shared_ptr<CatalogRepository> repository,
              std::function<QCoro::Task<>(CatalogRepository &)> request, State previous,
              const char *failure) {
        sendTask(std::move(repository), std::move(request), std::move(previous), failure, settled_);
    }

    State state_;

private:
    QCoro::Task<> load(quint64 generation) {
        QPointer<LibraryListController> self(this);
        State outcome;
        try {
            auto repo = repository();
            outcome = State::data(co_await fetch(*repo));
        } catch (...) {
            outcome = State::error(std::current_exception());
        }
        if (!self || generation != loadGeneration_)
            co_return;
        ++settled_;
        setState(std::move(outcome));
    }

    QCoro::Task<> sendTask(std::shared_ptr<CatalogRepository> repository,
                           std::function<QCoro::Task<>(CatalogRepository &)> request,
                           State previous, const char *failure, quint64 settled) {
        QPointer<LibraryListController> self(this);
        try {
            co_await request(*repository);
        } catch (...) {
            qCWarning(lcLibrary).noquote()
                << QString::fromLatin1(failure) + errorText(std::current_exception());
            if (self && settled == self->settled_)
                self->setState(std::move(previous));
        }
    }
};

} // namespace orvane
