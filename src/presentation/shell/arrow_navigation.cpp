/*
 * Moves the keyboard focus between the controls of a group. While enabled, the attached object
 * filters its item's key presses and passes a plain arrow key to move(), which lists the members
 * afresh, maps their rectangles into the group's coordinates and lets nearest() choose by geometry
 * alone. For the Tab order, focused() records the member that got the focus and current() gives it
 * back, or picks the first one.
 */
#include "presentation/shell/arrow_navigation.h"

#include "presentation/shell/shell_shortcuts.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvane {

namespace {

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// A control the arrows move to: one Tab reaches, or any button (a tab bar's other tabs are
// left out of the Tab order, but not of the arrows').
bool isMember(const QQuickItem *item) {
    return item->isEnabled() &&
           (item->activeFocusOnTab() || item->inherits("QQuickAbstractButton"));
}

void collect(QQuickItem *item, QList<QQuickItem *> &out) {
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0)
            continue;
        // A member is not searched further, which keeps a row's inner buttons out. Anything else,
        // such as a layout item or a disabled control, is searched for members inside it.
        if (isMember(child))
            out << child;
        else
            collect(child, out);
    }
}

} // namespace

// On a parent that is not an item group_ stays null, and enabling then only changes the flag.
ArrowNavigation::ArrowNavigation(QObject *parent)
    : QObject(parent)
    , group_(qobject_cast<QQuickItem *>(parent)) {}

ArrowNavigation::~ArrowNavigation() {
    // Already null when the destruction of the group item is what deletes this child.
    if (group_)
        group_->removeEventFilter(this);
}

ArrowNavigation *ArrowNavigation::qmlAttachedProperties(QObject *object) {
    return new ArrowNavigation(object);
}

void ArrowNavigation::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (group_) {
        if (enabled_)
            group_->installEventFilter(this);
        else
            group_->removeEventFilter(this);
    }
    emit enabledChanged();
}

int ArrowNavigation::nearest(const QList<QRectF> &cells, int from, int key) {
    if (from < 0 || from >= cells.size() || !isArrow(key))
        return -1;
    const QPointF origin = cells[from].center();
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    int best = -1;
    qreal bestScore = 0;
    for (int i = 0; i < cells.size(); ++i) {
        if (i == from)
            continue;
        const QPointF c = cells[i].center();
        const qreal along = horizontal ? c.x() - origin.x() : c.y() - origin.y();
        const qreal across = horizontal ? c.y() - origin.y() : c.x() - origin.x();
        // The centre must lie at least 1 unit ahead, so cells level with the origin are left out
        // despite small rounding differences.
        if ((forward ? along : -along) < 1)
            continue;
        // A cell in the same row (or column) is nearer than one beside it at any distance.
        const QRectF &r = cells[from];
        const bool inLine = horizontal ? cells[i].bottom() > r.top() && cells[i].top() < r.bottom()
                                       : cells[i].right() > r.left() && cells[i].left() < r.right();
        // Going right from centre (50, 20), a cell in the row at (350, 20) scores 300, while one
        // below the row at (150, 70) scores 100 + 2 * 50 + 1e6 and loses.
        const qreal score = std::abs(along) + 2 * std::abs(across) + (inLine ? 0 : 1e6);
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    // A score of 1e6 or more means the best cell is out of line. Up and Down accept it, but Left
    // and Right drop it for the reading order.
    if (best >= 0 && (!horizontal || bestScore < 1e6))
        return best;
    if (!horizontal)
        return best;
    // Past the end of a row: the next (or previous) cell in reading order.
    QList<int> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QRectF &ra = cells[a];
        const QRectF &rb = cells[b];
        const bool sameRow = ra.bottom() > rb.top() && ra.top() < rb.bottom();
        if (!sameRow)
            return ra.center().y() < rb.center().y();
        return ra.center().x() < rb.center().x();
    });
    // With cells 0 and 1 in one row and 2 below cell 0, Right from 1 goes to 2, Left from 2 goes
    // back to 1, and Right from 2 gives -1.
    const qsizetype at = order.indexOf(from) + (forward ? 1 : -1);
    return at >= 0 && at < order.size() ? order[at] : -1;
}

QList<QQuickItem *> ArrowNavigation::members(QQuickItem *group) {
    QList<QQuickItem *> out;
    if (group)
        collect(group, out);
    return out;
}

ArrowNavigation *ArrowNavigation::groupOf(const QQuickItem *item) {
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        // `false` asks only for an attached object that exists; otherwise the lookup would create
        // one on each ancestor it passes.
        auto *nav = qobject_cast<ArrowNavigation *>(
            qmlAttachedPropertiesObject<ArrowNavigation>(up, false));
        if (nav && nav->isEnabled())
            return nav;
    }
    return nullptr;
}

QQuickItem *ArrowNavigation::memberOf(const QQuickItem *item) const {
    if (!group_ || !item)
        return nullptr;
    const QList<QQuickItem *> all = members(group_);
    // No member holds another, since collect() stops at each, so the first one met on the way up
    // is the only one.
    for (const QQuickItem *up = item; up && up != group_; up = up->parentItem()) {
        if (all.contains(up))
            return const_cast<QQuickItem *>(up);
    }
    return nullptr;
}

QQuickItem *ArrowNavigation::current() const {
    const QList<QQuickItem *> all = members(group_);
    // Being alive is not enough: a control that was since hidden or disabled is no longer a
    // member.
    if (current_ && all.contains(current_.data()))
        return current_;
    // The first in reading order: top to bottom, then left to right.
    QQuickItem *first = nullptr;
    QPointF firstAt;
    for (QQuickItem *item : all) {
        const QPointF at = item->mapToItem(group_, QPointF(0, 0));
        // Tops within 1 unit count as one row, where the leftmost wins.
        if (!first || at.y() < firstAt.y() - 1 ||
            (qAbs(at.y() - firstAt.y()) <= 1 && at.x() < firstAt.x())) {
            first = item;
            firstAt = at;
        }
    }
    current_ = first;
    return first;
}

void ArrowNavigation::focused(const QQuickItem *item) {
    if (QQuickItem *member = memberOf(item))
        current_ = member;
}

bool ArrowNavigation::move(QQuickItem *group, QQuickItem *focus, int key) {
    if (!group || !focus || !isArrow(key) || ShellShortcuts::isInTextField(focus))
        return false;
    const QList<QQuickItem *> all = members(group);
    // The control the focus is in: the member that is the focused item or holds it.
    qsizetype from = -1;
    // The focus may be deeper than a member: from a like button this climbs to its row.
    for (QQuickItem *item = focus; item && item != group && from < 0; item = item->parentItem())
        from = all.indexOf(item);
    if (from < 0)
        return false;
    QList<QRectF> cells;
    cells.reserve(all.size());
    for (QQuickItem *item : all)
        cells << item->mapRectToItem(group, item->boundingRect());
    const int to = nearest(cells, int(from), key);
    // The Tab reason makes a control show its keyboard focus, which a mouse reason would not.
    if (to >= 0)
        all[to]->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

bool ArrowNavigation::eventFilter(QObject *watched, QEvent *event) {
    if (watched == group_ && enabled_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // macOS sets the keypad modifier on ordinary arrow keys, so it must not count as a
        // modifier here.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        QQuickWindow *window = group_->window();
        if (mods == Qt::NoModifier && window &&
            move(group_, window->activeFocusItem(), key->key())) {
            key->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvane
