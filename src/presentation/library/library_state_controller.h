#pragma once

#include "core/async/async_value.h"
#include "core/errors/app_exception.h"
#include "core/models/gadget_list_model.h"
#include "domain/entities/library.h"
#include "presentation/library/library_log.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace orvane {

class AuthController;
class CatalogRepository;
class LibraryMembership;
class LibraryRepository;

// The current session's repositories (the lists are read through the first, the toggles sent
// through the second), read at the moment of each call so that a call made after a sign-in
// goes to the new session.
using RepositoryGetter = std::function<std::shared_ptr<CatalogRepository>()>;
using LibraryRepositoryGetter = std::function<std::shared_ptr<LibraryRepository>()>;

// What the three library controllers (and the history) show QML: a load state over one list.
// Every property, the id sets of the subclasses included, notifies on stateChanged. The list
// itself is a model that follows every change row by row (a toggle is one insert or removal),
// so views keep their delegates and scroll position; it keeps the last loaded list while a
// reload runs. Whether one id is liked, followed or saved reaches QML through
// LibraryMembership, which hears only about its own id.
class LibraryStateController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(orvane::GadgetListModelBase *entries READ entriesModel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)

public:
    enum class Status { loading, data, error };

    // `changes` may be empty for a list that is only read.
    LibraryStateController(RepositoryGetter repository, LibraryRepositoryGetter changes,
                           QObject *parent = nullptr);
    ~LibraryStateController() override;

    virtual Status status() const = 0;
    bool loading() const { return status() == Status::loading; }
    bool hasError() const { return status() == Status::error; }
    bool hasData() const { return status() == Status::data; }
    virtual QString error() const = 0;
    virtual GadgetListModelBase *entriesModel() = 0;
    virtual int count() const = 0;

    // Whether the id is in the list's id set (liked, followed, saved): false unless loaded.
    bool isMember(const QString &id) const { return members_.contains(id); }

    Q_INVOKABLE virtual void refresh() = 0;

    // Follows the session (null: stops): a sign-in, or another account signing in, reloads the
    // list for that user and a sign-out empties it at once; a token refresh changes nothing.
    // Nothing under way for the previous user (a load, a toggle's rollback) lands afterwards.
    void followSession(AuthController *session);

signals:
    void stateChanged();

protected:
    // Throw when there is no repository (no scope): callers turn that into state.
    std::shared_ptr<CatalogRepository> repository() const;
    std::shared_ptr<LibraryRepository> libraryRepository() const;

    // The ids that count as members of the current state (empty unless it holds data).
    virtual QStringList memberIds() const { return {}; }
    // Recomputes the id set after the state changed and tells the watchers of each id whose
    // membership changed, and no other.
    void syncMembers();

    // Another user (or none) holds the session: drop the list of the previous one, then load
    // the new user's when `signedIn`.
    virtual void switchUser(bool signedIn) = 0;

    // A session is followed and nobody is signed in: there is no list to ask the service for.
    bool signedOut() const { return !session_.isNull() && !user_.signedIn; }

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
    friend class LibraryMembership;
    void watch(LibraryMembership *watcher, const QString &id);
    void unwatch(LibraryMembership *watcher, const QString &id);

    // Who the list belongs to: nobody when signed out; else the user's id and e-mail (a token
    // refresh keeps both, another account changes at least one).
    struct SessionUser {
        bool signedIn = false;
        std::optional<QString> userId;
        std::optional<QString> userEmail;
        bool operator==(const SessionUser &) const = default;
    };
    SessionUser currentUser() const;
    void onSessionChanged();

    QPointer<AuthController> session_;
    QMetaObject::Connection sessionConnection_;
    SessionUser user_;
    RepositoryGetter repository_;
    LibraryRepositoryGetter changes_;
    QHash<QString, int> members_; // id -> entries holding it
    QMultiHash<QString, LibraryMembership *> watchers_;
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
    GadgetListModel<Entry> *entriesModel() override { return &model_; }
    const GadgetListModel<Entry> &entries() const { return model_; }
    int count() const override { return hasData() ? int(state_.value()->size()) : 0; }

    void refresh() override {
        const quint64 generation = ++loadGeneration_;
        if (signedOut()) {
            setState(State::data({}));
            return;
        }
        setState(State::loading());
        load(generation); // fire and forget: load() turns every outcome into state
    }

protected:
    // `recordRole` names the whole entry in the model; `idOf` tells entries apart across
    // changes of the list.
    LibraryListController(RepositoryGetter repository, LibraryRepositoryGetter changes,
                          QByteArray recordRole, typename GadgetListModel<Entry>::IdOf idOf,
                          QObject *parent)
        : LibraryStateController(std::move(repository), std::move(changes), parent)
        , model_(std::move(recordRole), std::move(idOf), this) {}

    virtual QCoro::Task<QList<Entry>> fetch(CatalogRepository &repository) = 0;

    void setState(State next) {
        state_ = std::move(next);
        if (hasData())
            model_.setItems(*state_.value());
        syncMembers();
        emit stateChanged();
    }

    // The repository for a toggle, or nothing (with the failure logged) when there is none.
    std::shared_ptr<LibraryRepository> toggleRepository(const char *failure) {
        try {
            return libraryRepository();
        } catch (const std::exception &e) {
            qCWarning(lcLibrary).noquote() << QString::fromLatin1(failure) + errorText(e);
            return nullptr;
        }
    }

    // Makes a toggle's request. A refusal is logged as `failure` followed by the error, and
    // puts `previous` back unless a load, sign-in or sign-out replaced the list meanwhile.
    void send(std::shared_ptr<LibraryRepository> repository,
              std::function<QCoro::Task<>(LibraryRepository &)> request, State previous,
              const char *failure) {
        sendTask(std::move(repository), std::move(request), std::move(previous), failure, settled_);
    }

    void switchUser(bool signedIn) override {
        ++settled_; // a toggle of the previous user no longer rolls back
        if (signedIn) {
            // Not one row of the previous user while the new one's list loads.
            model_.setItems({});
            refresh();
            return;
        }
        ++loadGeneration_;
        if (hasData() && state_.value()->isEmpty())
            return;
        setState(State::data({}));
    }

    State state_;

private:
    GadgetListModel<Entry> model_;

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

    QCoro::Task<> sendTask(std::shared_ptr<LibraryRepository> repository,
                           std::function<QCoro::Task<>(LibraryRepository &)> request,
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
