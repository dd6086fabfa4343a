#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The window's keyboard rules that no single control carries: Enter (or Return) activates the
// focused button as Space does; Tab enters a group of controls (ArrowNavigation: a list, a
// grid, a tab bar) at its current control and the next Tab leaves it; a control reached with
// the keyboard is scrolled into view
// inside every flickable around it; a dialog that takes the focus hands it to its first
// control, and when it closes the focus goes back where it came from; and a mouse press hands
// the keyboard back to `home` (the shell, whose playback shortcuts then work again) when a
// control holds it from earlier keyboard use. One per window (Main.qml).
class KeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QQuickItem *home READ home WRITE setHome NOTIFY homeChanged)

public:
    // Room kept between a revealed control and its flickable's edge.
    static constexpr qreal kRevealMargin = 24;

    using QObject::QObject;
    ~KeyboardFocus() override;

    QQuickWindow *window() const { return window_; }
    void setWindow(QQuickWindow *window);
    QQuickItem *home() const { return home_; }
    void setHome(QQuickItem *home);

    // True for a button (any AbstractButton) that Enter should press: text fields keep Enter
    // for themselves.
    static bool pressesOnEnter(const QQuickItem *item);
    // Scrolls the flickables around the item, innermost first, until it stands inside each
    // with kRevealMargin to spare where there is room. Pagers (a swipe view, whose pages
    // stand side by side) are left alone: a page is shown through its tab, not by focus. So
    // are flickables the pointer cannot scroll: what holds them places them.
    static void reveal(QQuickItem *item);
    // Takes the keyboard from a control below home (clearing its focus and that of every
    // scope in between) and gives it to home itself. False when the focus is elsewhere.
    static bool returnHome(QQuickItem *focus, QQuickItem *home);
    // The popup (dialog, menu, the queue) an item stands in, as its item; nullptr outside one.
    static QQuickItem *popupOf(const QQuickItem *item);
    // Where Tab (forward) or Shift+Tab goes from `from`: the next control in the window's Tab
    // order, passing over the other controls of a group it leaves and entering a group at its
    // current control. nullptr when there is none.
    static QQuickItem *nextStop(QQuickItem *from, bool forward);

signals:
    void windowChanged();
    void homeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved();

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> home_;
    QPointer<QQuickItem> previous_; // the focus before the last change
    bool previousVisual_ = false;   // whether the keyboard had put it there
    QPointer<QQuickItem> opener_;   // where the focus was before a popup took it
    bool openedByKeyboard_ = false;
};

} // namespace orvane
