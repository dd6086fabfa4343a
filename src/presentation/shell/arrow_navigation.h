#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Arrow keys inside a group of controls (a list, a grid, a tab bar, a strip of cards): the
// group's item takes `ArrowNavigation.enabled: true`, and an arrow key pressed on any control
// in it moves the keyboard focus to the nearest control in that direction. Left and Right
// follow the reading order past the end of a row. Inside a group the arrow keys are the
// group's (they never reach the shell's seek and volume shortcuts); a text field keeps them.
// The group's controls are its focusable descendants and buttons that are not inside another
// one (a row, not the like button in it); they are found when the key is pressed, so lists
// that grow or are rebuilt need nothing more. A group is one stop of the Tab order: Tab enters
// it at its current control (the last one that had the focus, else the first) and the next Tab
// leaves it (KeyboardFocus does this), so a long list costs one press, not one per row.
class ArrowNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ArrowNavigation is an attached property")
    QML_ATTACHED(ArrowNavigation)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit ArrowNavigation(QObject *parent = nullptr);
    ~ArrowNavigation() override;

    static ArrowNavigation *qmlAttachedProperties(QObject *object);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Of the cells, the one an arrow key (Qt::Key_Left .. Qt::Key_Down) moves to from cell
    // `from`: the nearest whose centre lies in that direction, a cell in the same row or column
    // counting nearer than one beside it; -1 when there is none. Left and Right then fall back
    // to the previous or next cell in reading order (top to bottom, left to right).
    static int nearest(const QList<QRectF> &cells, int from, int key);
    // The group's controls in tree order.
    static QList<QQuickItem *> members(QQuickItem *group);
    // Moves the focus for an arrow key pressed while `focus` held it; true when the key
    // belongs to the group (whether or not there was somewhere to go).
    static bool move(QQuickItem *group, QQuickItem *focus, int key);

    // The enabled group nearest around an item (the item itself excluded); nullptr outside one.
    static ArrowNavigation *groupOf(const QQuickItem *item);
    // The member that is `item` or holds it; nullptr when the item is in no member.
    QQuickItem *memberOf(const QQuickItem *item) const;
    // The member Tab enters the group at: the last focused one while it is still a member,
    // else the first in reading order.
    QQuickItem *current() const;
    // The focus moved to `item`, inside this group: its member becomes the current one.
    void focused(const QQuickItem *item);
    QQuickItem *group() const { return group_; }

signals:
    void enabledChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> group_;
    mutable QPointer<QQuickItem> current_;
    bool enabled_ = false;
};

} // namespace orvane
