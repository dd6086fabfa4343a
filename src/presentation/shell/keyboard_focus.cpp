#include "presentation/shell/keyboard_focus.h"

#include "presentation/shell/arrow_navigation.h"
#include "presentation/shell/shell_shortcuts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace orvane {

namespace {

// The new scroll offset that brings [start, end) (in the flickable's own coordinates) inside
// [0, size) with the margin where there is room, within the content's range.
qreal scrolledTo(qreal offset, qreal start, qreal end, qreal size, qreal origin, qreal content) {
    const qreal margin = std::min(KeyboardFocus::kRevealMargin, std::max<qreal>(0, size / 4));
    qreal target = offset;
    if (end - start > size - 2 * margin || start < margin)
        target = offset + start - margin; // too tall to fit: its start is what matters
    else if (end > size - margin)
        target = offset + end - (size - margin);
    const qreal lowest = origin;
    const qreal highest = std::max(origin, origin + content - size);
    return std::clamp(target, lowest, highest);
}

} // namespace

KeyboardFocus::~KeyboardFocus() {
    if (window_)
        window_->removeEventFilter(this);
}

void KeyboardFocus::setWindow(QQuickWindow *window) {
    if (window_ == window)
        return;
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        connect(window_, &QQuickWindow::activeFocusItemChanged, this, &KeyboardFocus::focusMoved);
    }
    emit windowChanged();
}

void KeyboardFocus::setHome(QQuickItem *home) {
    if (home_ == home)
        return;
    home_ = home;
    emit homeChanged();
}

bool KeyboardFocus::returnHome(QQuickItem *focus, QQuickItem *home) {
    if (!focus || !home || focus == home || !home->isAncestorOf(focus))
        return false;
    for (QQuickItem *item = focus; item && item != home; item = item->parentItem()) {
        if (item->hasFocus())
            item->setFocus(false);
    }
    home->forceActiveFocus(Qt::MouseFocusReason);
    return home->hasActiveFocus();
}

bool KeyboardFocus::pressesOnEnter(const QQuickItem *item) {
    return item && item->inherits("QQuickAbstractButton") && item->isEnabled() &&
           !ShellShortcuts::isInTextField(item);
}

void KeyboardFocus::reveal(QQuickItem *item) {
    if (!item)
        return;
    for (QQuickItem *flick = item->parentItem(); flick; flick = flick->parentItem()) {
        if (!flick->inherits("QQuickFlickable"))
            continue;
        // A swipe view's list keeps its page by this range mode; its pages are not scrolled to.
        if (flick->property("highlightRangeMode").toInt() == 2)
            continue;
        // One the pointer cannot scroll is placed by what holds it (a list windowed over its
        // page follows the page): the page around it is scrolled instead.
        if (!flick->property("interactive").toBool())
            continue;
        const QRectF inFlick = item->mapRectToItem(flick, item->boundingRect());
        const qreal y = flick->property("contentY").toReal();
        const qreal newY = scrolledTo(y, inFlick.top(), inFlick.bottom(), flick->height(),
                                      flick->property("originY").toReal(),
                                      flick->property("contentHeight").toReal());
        if (flick->property("contentHeight").toReal() > flick->height() && newY != y)
            flick->setProperty("contentY", newY);
        const qreal x = flick->property("contentX").toReal();
        const qreal newX = scrolledTo(x, inFlick.left(), inFlick.right(), flick->width(),
                                      flick->property("originX").toReal(),
                                      flick->property("contentWidth").toReal());
        if (flick->property("contentWidth").toReal() > flick->width() && newX != x)
            flick->setProperty("contentX", newX);
    }
}

QQuickItem *KeyboardFocus::nextStop(QQuickItem *from, bool forward) {
    if (!from)
        return nullptr;
    // Within the group the focus is in, its current control and what that holds (a row's like
    // and play buttons) stay in the Tab order; the group's other controls do not.
    const auto inCurrent = [](ArrowNavigation *group, QQuickItem *item) {
        QQuickItem *current = group->current();
        return current && (current == item || current->isAncestorOf(item));
    };
    QQuickItem *candidate = from;
    // Every focusable item of the window at most once.
    for (int step = 0; step < 10000; ++step) {
        candidate = candidate->nextItemInFocusChain(forward);
        if (!candidate || candidate == from)
            return nullptr;
        ArrowNavigation *group = ArrowNavigation::groupOf(candidate);
        if (!group || inCurrent(group, candidate))
            return candidate;
        if (group->group()->isAncestorOf(from))
            continue; // leaving the group: its other controls are passed over
        // Entering a group: at its current control.
        if (QQuickItem *current = group->current())
            return current;
        return candidate;
    }
    return nullptr;
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event) {
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        // The pointer is back: a control focused from the keyboard gives the keys back, so
        // Space plays and pauses again (a text field keeps them: the user is typing there).
        QQuickItem *focus = window_->activeFocusItem();
        if (focus && focus->property("visualFocus").toBool() &&
            !ShellShortcuts::isInTextField(focus))
            returnHome(focus, home_);
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        QQuickItem *from = window_->activeFocusItem();
        if (QQuickItem *to = nextStop(from, forward)) {
            to->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    QQuickItem *focus = window_->activeFocusItem();
    if (!enter || key->modifiers() != Qt::NoModifier || !pressesOnEnter(focus))
        return QObject::eventFilter(watched, event);
    if (key->isAutoRepeat())
        return true;
    // The button's own Space handling: pressed, released, clicked (and toggled when checkable).
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(focus, &release);
    return true;
}

QQuickItem *KeyboardFocus::popupOf(const QQuickItem *item) {
    for (QQuickItem *i = const_cast<QQuickItem *>(item); i; i = i->parentItem()) {
        if (i->inherits("QQuickPopupItem"))
            return i;
    }
    return nullptr;
}

void KeyboardFocus::focusMoved() {
    QQuickItem *focus = window_ ? window_->activeFocusItem() : nullptr;
    QQuickItem *previous = previous_;
    // Read now: by the next change the item has lost the focus and with it its visual focus.
    const bool previousVisual = previousVisual_;
    previous_ = focus;
    previousVisual_ = focus && focus->property("visualFocus").toBool();
    if (!focus)
        return;
    if (ArrowNavigation *group = ArrowNavigation::groupOf(focus))
        group->focused(focus);
    QQuickItem *popup = popupOf(focus);
    QQuickItem *wasIn = previous ? popupOf(previous) : nullptr;
    QPointer<QQuickItem> target;
    Qt::FocusReason reason = Qt::TabFocusReason;
    if (popup && !wasIn && previous) {
        // A popup took the focus: remember where it came from.
        opener_ = previous;
        openedByKeyboard_ = previousVisual;
    }
    if (focus == popup && !popup->parent()->inherits("QQuickMenu")) {
        // A dialog opened: its first control takes the focus (a menu moves its own).
        QQuickItem *first = popup->nextItemInFocusChain(true);
        if (first && first != popup && popup->isAncestorOf(first)) {
            target = first;
            reason = openedByKeyboard_ ? Qt::TabFocusReason : Qt::PopupFocusReason;
        }
    } else if (!popup && opener_) {
        // The popup closed (the focus may have passed through the window on its way out): the
        // focus goes back where it was when it opened.
        if (opener_->isVisible() && opener_->isEnabled() && opener_->window() == window_ &&
            (opener_ != focus || (openedByKeyboard_ && !focus->property("visualFocus").toBool()))) {
            target = opener_;
            reason = openedByKeyboard_ ? Qt::TabFocusReason : Qt::PopupFocusReason;
        }
        opener_ = nullptr;
    }
    if (target) {
        // After the change that called this has finished.
        QMetaObject::invokeMethod(
            this,
            [target, reason] {
                if (!target)
                    return;
                target->forceActiveFocus(reason);
                // Qt may have given it the focus back already, for another reason: a control
                // shows its keyboard focus by the reason it holds.
                if (target->hasActiveFocus() && reason == Qt::TabFocusReason)
                    target->setProperty("focusReason", int(reason));
            },
            Qt::QueuedConnection);
        return;
    }
    // Only focus the keyboard moved (a control's visual focus): a click scrolls nothing.
    if (focus->property("visualFocus").toBool())
        reveal(focus);
}

} // namespace orvane
