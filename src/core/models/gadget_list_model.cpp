/*
 * Serves a flat list of Q_GADGET records to views and turns each replacement list into row
 * signals. Property roles are offsets into the record's meta-object, so they need no table of
 * their own. The records live in the subclass: reads go through its virtual accessors and edits
 * through the callbacks in Edits. The diff pairs rows by id, then removes, moves, updates and
 * inserts in that order, because each step counts on the row numbers the one before it left.
 */
#include "core/models/gadget_list_model.h"

#include <QMetaProperty>
#include <QVariantMap>
#include <algorithm>

namespace orvane {

namespace {

// Records with the same id are told apart by their order among themselves.
QList<QString> keysOf(qsizetype n, const std::function<QString(qsizetype)> &id) {
    QList<QString> keys;
    keys.reserve(n);
    QHash<QString, int> seen;
    for (qsizetype i = 0; i < n; ++i) {
        const QString base = id(i);
        // Ids a, b, a give the keys a, b and a + 0x1f + "1". applyList looks rows up by key, so a
        // repeated id must not yield the same key twice.
        const int occurrence = seen[base]++;
        keys.append(occurrence == 0 ? base : base + QChar(0x1f) + QString::number(occurrence));
    }
    return keys;
}

// Positions (into `seq`) of one longest strictly increasing subsequence.
QList<qsizetype> longestIncreasing(const QList<qsizetype> &seq) {
    QList<qsizetype> tails; // index into seq of the smallest tail of each length
    QList<qsizetype> before(seq.size(), -1);
    for (qsizetype i = 0; i < seq.size(); ++i) {
        // Finds the first tail not smaller than the value, so equal values never extend a run. For
        // 2, 0, 1 the 0 replaces the 2, the 1 goes behind it, and the answer is positions 1 and 2.
        const auto at = std::lower_bound(tails.begin(), tails.end(), seq[i],
                                         [&](qsizetype t, qsizetype v) { return seq[t] < v; });
        const qsizetype length = at - tails.begin();
        if (length > 0)
            before[i] = tails[length - 1];
        if (at == tails.end())
            tails.append(i);
        else
            *at = i;
    }
    QList<qsizetype> out(tails.size());
    for (qsizetype k = tails.size() - 1, i = tails.isEmpty() ? -1 : tails.last(); k >= 0;
         --k, i = before[i])
        out[k] = i;
    return out;
}

} // namespace

GadgetListModelBase::GadgetListModelBase(const QMetaObject &record, QByteArray recordRole,
                                         QObject *parent)
    : QAbstractListModel(parent)
    , record_(record)
    , recordRole_(std::move(recordRole)) {
    // A property with either of these names would give two roles the same name in roleNames.
    Q_ASSERT(record_.indexOfProperty(recordRole_.constData()) < 0);
    Q_ASSERT(record_.indexOfProperty("itemId") < 0);
}

void GadgetListModelBase::setLimit(int limit) {
    // Every negative limit becomes -1, so going from -1 to -5 is no change.
    if (limit < 0)
        limit = -1;
    if (limit == limit_)
        return;
    // Stored first because resync reads it; the signal waits until the rows match the new limit.
    limit_ = limit;
    resync();
    emit limitChanged();
}

int GadgetListModelBase::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(size());
}

QVariant GadgetListModelBase::data(const QModelIndex &index, int role) const {
    const qsizetype row = index.row();
    if (!index.isValid() || index.model() != this || row >= size())
        return {};
    if (role == RecordRole)
        return recordAt(row);
    if (role == IdRole)
        return idAt(row);
    // FirstPropertyRole + 2 reads property 2. Built-in roles such as Qt::DisplayRole come out
    // negative and give an invalid value.
    const int property = role - FirstPropertyRole;
    if (property < 0 || property >= record_.propertyCount())
        return {};
    return record_.property(property).readOnGadget(itemAt(row));
}

QHash<int, QByteArray> GadgetListModelBase::roleNames() const {
    QHash<int, QByteArray> names;
    names.insert(RecordRole, recordRole_);
    names.insert(IdRole, QByteArrayLiteral("itemId"));
    for (int i = 0; i < record_.propertyCount(); ++i)
        names.insert(FirstPropertyRole + i, QByteArray(record_.property(i).name()));
    return names;
}

QVariant GadgetListModelBase::get(int row) const {
    return row >= 0 && row < size() ? recordAt(row) : QVariant();
}

int GadgetListModelBase::indexOf(const QString &id) const {
    for (qsizetype row = 0; row < size(); ++row) {
        if (idAt(row) == id)
            return int(row);
    }
    return -1;
}

QVariantList GadgetListModelBase::records() const {
    QVariantList out;
    out.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        out.append(recordAt(row));
    return out;
}

bool GadgetListModelBase::sameValue(const QVariant &a, const QVariant &b) {
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    const QMetaType type = a.metaType();
    if (type != b.metaType())
        return false;
    // Lists and maps are walked here instead of by their own operator==, so records inside them
    // that lack one still get the property comparison below.
    if (type.id() == QMetaType::QVariantList) {
        const QVariantList &x = *static_cast<const QVariantList *>(a.constData());
        const QVariantList &y = *static_cast<const QVariantList *>(b.constData());
        return x.size() == y.size() &&
               std::equal(x.begin(), x.end(), y.begin(),
                          [](const QVariant &p, const QVariant &q) { return sameValue(p, q); });
    }
    if (type.id() == QMetaType::QVariantMap) {
        const QVariantMap &x = *static_cast<const QVariantMap *>(a.constData());
        const QVariantMap &y = *static_cast<const QVariantMap *>(b.constData());
        if (x.size() != y.size())
            return false;
        // With equal sizes, finding each key of x in y proves that both hold the same keys.
        for (auto it = x.cbegin(); it != x.cend(); ++it) {
            const auto other = y.constFind(it.key());
            if (other == y.cend() || !sameValue(it.value(), other.value()))
                return false;
        }
        return true;
    }
    if (type.isEqualityComparable())
        return type.equals(a.constData(), b.constData());
    const QMetaObject *meta = type.metaObject();
    // IsGadget means the record is held by value, so constData is the address readOnGadget needs.
    // Fields that are not properties are not compared.
    if (meta && (type.flags() & QMetaType::IsGadget)) {
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (!sameValue(p.readOnGadget(a.constData()), p.readOnGadget(b.constData())))
                return false;
        }
        return true;
    }
    return false; // cannot tell: report a change rather than miss one
}

QList<int> GadgetListModelBase::changedRoles(const void *before, const void *after) const {
    QList<int> roles;
    for (int i = 0; i < record_.propertyCount(); ++i) {
        const QMetaProperty p = record_.property(i);
        if (!sameValue(p.readOnGadget(before), p.readOnGadget(after)))
            roles.append(FirstPropertyRole + i);
    }
    // One changed property changes the whole record as well. IdRole is left out because applyList
    // pairs rows by id.
    if (!roles.isEmpty())
        roles.append(RecordRole);
    return roles;
}

void GadgetListModelBase::emitRowChanged(int row, const QList<int> &roles) {
    const QModelIndex at = index(row);
    emit dataChanged(at, at, roles);
}

void GadgetListModelBase::applyList(const Edits &e) {
    const qsizetype oldSize = size();
    if (oldSize == 0 && e.newSize == 0)
        return;
    // A first list and an emptied one need no diff.
    if (oldSize == 0 || e.newSize == 0) {
        if (oldSize == 0)
            beginInsertRows(QModelIndex(), 0, int(e.newSize - 1));
        else
            beginRemoveRows(QModelIndex(), 0, int(oldSize - 1));
        // The storage must hold the old rows at the begin call and the new ones at the end call.
        e.assignAll();
        if (oldSize == 0)
            endInsertRows();
        else
            endRemoveRows();
        emit countChanged();
        return;
    }

    // Rows that keep their id at either end are matched where they stand, so an edit costs
    // what it changes (and one comparison per row) rather than a lookup of every row.
    const qsizetype common = qMin(oldSize, e.newSize);
    qsizetype head = 0;
    while (head < common && idAt(head) == e.newId(head))
        ++head;
    // Stopping at common - head keeps a row from being matched twice: for a, a against a, head
    // takes the one match and tail stays 0.
    qsizetype tail = 0;
    while (tail < common - head && idAt(oldSize - 1 - tail) == e.newId(e.newSize - 1 - tail))
        ++tail;
    const qsizetype oldWindow = oldSize - head - tail;
    const qsizetype newWindow = e.newSize - head - tail;

    // The rows between: keys in the current window, and where each new one comes from.
    QList<QString> keys = keysOf(oldWindow, [&](qsizetype i) { return idAt(head + i); });
    const QList<QString> newKeys =
        keysOf(newWindow, [&](qsizetype i) { return e.newId(head + i); });
    QHash<QString, qsizetype> newIndex;
    newIndex.reserve(newWindow);
    for (qsizetype i = 0; i < newKeys.size(); ++i)
        newIndex.insert(newKeys[i], i);
    QHash<QString, qsizetype> oldIndex;
    oldIndex.reserve(oldWindow);
    for (qsizetype row = 0; row < keys.size(); ++row)
        oldIndex.insert(keys[row], row);

    // Where each surviving row goes, in the current order.
    QList<qsizetype> targets;
    QList<QString> survivors;
    for (const QString &k : std::as_const(keys)) {
        const auto it = newIndex.constFind(k);
        if (it != newIndex.cend()) {
            targets.append(*it);
            survivors.append(k);
        }
    }
    // Survivors that can stand still; each other one costs at most one move. Going from a, b, c to
    // c, a, b gives targets 1, 2, 0, so a and b stay and c moves.
    const QList<qsizetype> staying = longestIncreasing(targets);
    const qsizetype moves = survivors.size() - staying.size();

    // A list that shares nothing, is mostly a reordering, or needs more than a few dozen moves
    // is cheaper for a view to take whole than row by row.
    const bool nothingShared =
        oldSize > 0 && e.newSize > 0 && head + tail == 0 && survivors.isEmpty();
    // Rows both lists have. Ten moves among 18 shared rows cause a reset, since 20 > 18, while
    // among 30 they run one by one; up to 8 moves never do.
    const qsizetype shared = survivors.size() + head + tail;
    const bool wholesale = nothingShared || moves > kMaxMoves || (moves > 8 && moves * 2 > shared);
    if (wholesale) {
        beginResetModel();
        e.assignAll();
        endResetModel();
        if (oldSize != e.newSize)
            emit countChanged();
        return;
    }

    // Rows that left, last run first so the earlier rows keep their numbers.
    for (qsizetype row = keys.size() - 1; row >= 0; --row) {
        if (newIndex.contains(keys[row]))
            continue;
        qsizetype first = row;
        while (first > 0 && !newIndex.contains(keys[first - 1]))
            --first;
        // keys shrinks in step with the storage, so head plus a position in keys remains the row.
        // If only a survives of x, a, y, z, rows 2 to 3 go first, then row 0.
        beginRemoveRows(QModelIndex(), int(head + first), int(head + row));
        e.remove(head + first, head + row);
        keys.remove(first, row - first + 1);
        endRemoveRows();
        row = first;
    }

    // Rows off the longest run already in order move, each right after the row that precedes
    // it in the new list.
    if (moves > 0) {
        QSet<QString> inOrder;
        for (qsizetype i : staying)
            inOrder.insert(survivors[i]);
        QString previous;
        for (const QString &k : newKeys) {
            if (!oldIndex.contains(k))
                continue;
            if (!inOrder.contains(k)) {
                const qsizetype from = keys.indexOf(k);
                const qsizetype dest = previous.isNull() ? 0 : keys.indexOf(previous) + 1;
                if (dest != from && dest != from + 1) {
                    // beginMoveRows counts the destination before the row is taken out,
                    // QList::move after it, so a downward move ends one lower. Putting a behind c
                    // in a, b, c has from 0, dest 3 and to 2.
                    const qsizetype to = dest > from ? dest - 1 : dest;
                    beginMoveRows(QModelIndex(), int(head + from), int(head + from), QModelIndex(),
                                  int(head + dest));
                    e.move(head + from, head + to);
                    keys.move(from, to);
                    endMoveRows();
                }
            }
            // Rows that stood still count too, so the next move lands behind its nearest surviving
            // predecessor.
            previous = k;
        }
    }

    // The rows that stayed, now in the new order: changed records report their roles.
    const auto update = [&](qsizetype row, qsizetype newRow) {
        const QList<int> roles = e.update(row, newRow);
        if (!roles.isEmpty())
            emitRowChanged(int(row), roles);
    };
    for (qsizetype row = 0; row < head; ++row)
        update(row, row);
    // Nothing is inserted yet, so a row is head plus its place in keys, while newIndex gives its
    // place in the new list.
    for (qsizetype row = 0; row < keys.size(); ++row)
        update(head + row, head + newIndex.value(keys[row]));
    for (qsizetype k = 0; k < tail; ++k)
        update(head + keys.size() + k, head + newWindow + k);

    // New records, run by run in increasing position.
    for (qsizetype i = 0; i < newKeys.size(); ++i) {
        if (oldIndex.contains(newKeys[i]))
            continue;
        qsizetype last = i;
        while (last + 1 < newKeys.size() && !oldIndex.contains(newKeys[last + 1]))
            ++last;
        // Earlier runs are already in, so row and new position are the same number. From a, d to
        // a, b, c, d, head is 1 and one signal covers rows 1 to 2.
        beginInsertRows(QModelIndex(), int(head + i), int(head + last));
        for (qsizetype k = i; k <= last; ++k)
            e.insert(head + k, head + k);
        endInsertRows();
        i = last;
    }

    if (oldSize != e.newSize)
        emit countChanged();
}

} // namespace orvane
