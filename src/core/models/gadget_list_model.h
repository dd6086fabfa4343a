#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <concepts>
#include <functional>
#include <utility>

namespace orvane {

// A list of value records (Q_GADGET structs) for QML views. Each Q_PROPERTY of the record is a
// role of the same name; the whole record is one more role (its name given by the owner, e.g.
// "track", so a delegate can hand it on) and "itemId" holds the record's id. Views keep their
// delegates and scroll position because every edit reaches them as row inserts, removals,
// moves or dataChanged; a reset happens only when a new list shares nothing with the old one,
// is mostly a reordering of it or needs more than kMaxMoves moves. Records compare with their
// operator== (every property read only for a record that differs), and rows that keep their
// place at either end are matched without a lookup, so one edit of a long list costs about
// one comparison per row. A limit shows only the first rows of the list (a home section's
// first six, a search section's first five).
class GadgetListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // At most this many rows; negative: all.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)

public:
    static constexpr int RecordRole = Qt::UserRole;
    static constexpr int IdRole = Qt::UserRole + 1;
    static constexpr int FirstPropertyRole = Qt::UserRole + 2;
    // More moves than this reset the model: each move is a signal a view acts on at once.
    static constexpr qsizetype kMaxMoves = 48;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(size()); }
    int limit() const { return limit_; }
    void setLimit(int limit);
    // The whole record of a row (undefined out of range).
    Q_INVOKABLE QVariant get(int row) const;
    // The first row holding that id, or -1.
    Q_INVOKABLE int indexOf(const QString &id) const;
    // Every record in row order, e.g. for playTracks.
    Q_INVOKABLE QVariantList records() const;

    // Whether two role values are the same. Records without operator== compare property by
    // property; lists element by element.
    static bool sameValue(const QVariant &a, const QVariant &b);

signals:
    void countChanged();
    void limitChanged();

protected:
    GadgetListModelBase(const QMetaObject &record, QByteArray recordRole, QObject *parent);

    // Shows the whole list again through applyList (after the limit changed).
    virtual void resync() = 0;

    virtual qsizetype size() const = 0;
    virtual const void *itemAt(qsizetype row) const = 0;
    virtual QVariant recordAt(qsizetype row) const = 0;
    virtual QString idAt(qsizetype row) const = 0;

    // The roles whose values differ between two records of the record type.
    QList<int> changedRoles(const void *before, const void *after) const;
    void emitRowChanged(int row, const QList<int> &roles);

    // The diff of a whole new list against the rows, as row operations. The callbacks edit the
    // storage only: the base class wraps each in its begin/end signals.
    struct Edits {
        std::function<QString(qsizetype)> newId; // id of an item of the new list
        qsizetype newSize = 0;
        std::function<void(qsizetype first, qsizetype last)> remove;
        std::function<void(qsizetype from, qsizetype to)> move; // QList::move semantics
        std::function<void(qsizetype row, qsizetype newIndex)> insert;
        // Assigns new item newIndex to the row; answers the roles that changed.
        std::function<QList<int>(qsizetype row, qsizetype newIndex)> update;
        std::function<void()> assignAll; // the reset path
    };
    void applyList(const Edits &edits);

private:
    const QMetaObject &record_;
    QByteArray recordRole_;
    int limit_ = -1;
};

// The typed list. `idOf` names a record (by default its `id` member); records with the same id
// are told apart by their order among themselves.
template <typename T>
class GadgetListModel : public GadgetListModelBase {
public:
    using IdOf = std::function<QString(const T &)>;

    explicit GadgetListModel(QByteArray recordRole, IdOf idOf = {}, QObject *parent = nullptr)
        : GadgetListModelBase(T::staticMetaObject, std::move(recordRole), parent)
        , idOf_(idOf ? std::move(idOf) : defaultId()) {}

    // The rows shown (the first `limit` of the list).
    const QList<T> &items() const { return items_; }
    // The whole list, beyond the limit too.
    const QList<T> &all() const { return all_; }
    const T &at(qsizetype row) const { return items_.at(row); }
    QString idOf(const T &item) const { return idOf_(item); }

    // Replaces the whole list with the fewest row signals: rows that left are removed, new ones
    // inserted, records that moved are moved and records that changed report dataChanged. An
    // identical list emits nothing.
    void setItems(QList<T> next) {
        all_ = std::move(next);
        resync();
    }

    // Edits of the list, each reaching views as the same row signals (positions count in the
    // whole list; with a limit, rows beyond it are not shown).
    void insert(int row, T item) {
        all_.insert(qBound(0, row, int(all_.size())), std::move(item));
        resync();
    }
    void append(T item) { insert(int(all_.size()), std::move(item)); }
    void removeAt(int row, int n = 1) {
        if (row < 0 || n <= 0 || row + n > all_.size())
            return;
        all_.remove(row, n);
        resync();
    }
    // Removes every record with that id; answers how many went.
    int removeById(const QString &id) {
        const qsizetype removed = all_.removeIf([&](const T &item) { return idOf_(item) == id; });
        if (removed > 0)
            resync();
        return int(removed);
    }
    // Replaces one record: dataChanged with the roles that differ, nothing when equal.
    void replace(int row, T item) {
        if (row < 0 || row >= all_.size())
            return;
        all_[row] = std::move(item);
        resync();
    }
    void clear() {
        all_.clear();
        resync();
    }

protected:
    void resync() override {
        const QList<T> shown = limit() >= 0 && all_.size() > limit() ? all_.first(limit()) : all_;
        Edits e;
        e.newSize = shown.size();
        e.newId = [&](qsizetype i) {
            return idOf_(shown.at(i));
        };
        e.remove = [&](qsizetype first, qsizetype last) {
            items_.remove(first, last - first + 1);
        };
        e.move = [&](qsizetype from, qsizetype to) {
            items_.move(from, to);
        };
        e.insert = [&](qsizetype row, qsizetype i) {
            items_.insert(row, shown.at(i));
        };
        e.update = [&](qsizetype row, qsizetype i) {
            if constexpr (std::equality_comparable<T>) {
                if (items_.at(row) == shown.at(i))
                    return QList<int>();
            }
            QList<int> roles = changedRoles(&items_.at(row), &shown.at(i));
            if (!roles.isEmpty())
                items_[row] = shown.at(i);
            return roles;
        };
        e.assignAll = [&] {
            items_ = shown;
        };
        applyList(e);
    }

    qsizetype size() const override { return items_.size(); }
    const void *itemAt(qsizetype row) const override { return &items_.at(row); }
    QVariant recordAt(qsizetype row) const override { return QVariant::fromValue(items_.at(row)); }
    QString idAt(qsizetype row) const override { return idOf_(items_.at(row)); }

private:
    static IdOf defaultId() {
        if constexpr (requires(const T &t) {
                          { t.id } -> std::convertible_to<QString>;
                      })
            return [](const T &t) {
                return QString(t.id);
            };
        else
            return [](const T &) {
                return QString();
            };
    }

    QList<T> all_;
    QList<T> items_;
    IdOf idOf_;
};

} // namespace orvane
