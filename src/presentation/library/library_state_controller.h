#pragma once

#include "core/async/async_value.h"
#include "core/errors/app_exception.h"

#include <QObject>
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

} // namespace orvane
