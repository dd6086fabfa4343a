/*
 * Turns key presses into calls on a player that is known only by its property and method names. A
 * press is first filtered for repeats and typing, then mapped to an action; performing it reads
 * the player's current position or volume, computes the new value with the static helpers and
 * calls the matching method through the meta-object. The player therefore needs no particular C++
 * type, but its methods must be visible to the meta-object system.
 */
#include "presentation/shell/shell_shortcuts.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QVariant>
#include <QVariantMap>
#include <algorithm>
#include <utility>

namespace orvane {

namespace {

// Calls a player method by name, converting the argument to the parameter's own type so the
// player may take milliseconds as int, qint64 or double.
bool invoke(QObject *target, const char *name, const QVariant &argument = {}) {
    const QMetaObject *meta = target->metaObject();
    // Counting from 0 covers inherited methods too, base classes first.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name)
            continue;
        // An invalid QVariant stands for "no argument", so overloads with another parameter count
        // are passed over.
        const int wanted = argument.isValid() ? 1 : 0;
        if (method.parameterCount() != wanted)
            continue;
        if (!wanted)
            return method.invoke(target, Qt::DirectConnection);
        QVariant converted = argument;
        // The first method with the right name and count decides: if its parameter cannot take the
        // value, no further overload is tried. A qint64 of 15000 becomes 15000.0 for a method
        // taking double.
        if (!converted.convert(method.parameterMetaType(0)))
            return false;
        // The argument only points into `converted`. The direct call finishes before this function
        // returns, so that storage outlives its use.
        return method.invoke(
            target, Qt::DirectConnection,
            QGenericArgument(method.parameterMetaType(0).name(), converted.constData()));
    }
    return false;
}

} // namespace

void ShellShortcuts::setPlayer(QObject *player) {
    if (player_ == player)
        return;
    player_ = player;
    emit playerChanged();
}

std::optional<ShellShortcuts::Action> ShellShortcuts::actionForKey(int key) {
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_K:
        return Action::TogglePlayPause;
    case Qt::Key_J:
        return Action::SeekBack10;
    case Qt::Key_L:
        return Action::SeekForward10;
    case Qt::Key_Left:
        return Action::SeekBack5;
    case Qt::Key_Right:
        return Action::SeekForward5;
    case Qt::Key_Up:
        return Action::VolumeUp;
    case Qt::Key_Down:
        return Action::VolumeDown;
    case Qt::Key_S:
        return Action::ToggleShuffle;
    case Qt::Key_R:
        return Action::CycleLoopMode;
    case Qt::Key_M:
        return Action::ToggleMute;
    case Qt::Key_MediaTogglePlayPause:
        return Action::TogglePlayPause;
    case Qt::Key_MediaPlay:
        return Action::Play;
    case Qt::Key_MediaPause:
        return Action::Pause;
    case Qt::Key_MediaStop:
        return Action::Stop;
    case Qt::Key_MediaNext:
        return Action::Next;
    case Qt::Key_MediaPrevious:
        return Action::Previous;
    default:
        return std::nullopt;
    }
}

qint64 ShellShortcuts::seekTarget(qint64 positionMs, qint64 offsetMs, qint64 durationMs) {
    qint64 target = positionMs + offsetMs;
    // From 3000 ms, a step of -10000 gives -7000 and is raised to 0.
    if (target < 0)
        target = 0;
    // At 178000 of 180000 ms, a step of 5000 stops at 180000. With a duration of 0 or less there
    // is no upper limit.
    if (durationMs > 0 && target > durationMs)
        target = durationMs;
    return target;
}

double ShellShortcuts::steppedVolume(double volume, double step) {
    // The ends hold: 0.98 plus a step of 0.05 gives 1.0, not 1.03.
    return std::clamp(volume + step, 0.0, 1.0);
}

double ShellShortcuts::mutedVolume(double volume) {
    // Starting at 0.3, one press gives 0 and the next gives 0.7.
    return volume > 0 ? 0.0 : kUnmuteVolume;
}

bool ShellShortcuts::isInTextField(const QQuickItem *item) {
    // Climbs the parents because the focus may sit on a child of the field. The match is by class
    // name and includes subclasses, so Qt's text field and text area controls count as well. A
    // null item gives false.
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i->inherits("QQuickTextInput") || i->inherits("QQuickTextEdit"))
            return true;
    }
    return false;
}

bool ShellShortcuts::isMediaKey(int key) {
    switch (key) {
    case Qt::Key_MediaTogglePlayPause:
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaPause:
    case Qt::Key_MediaStop:
    case Qt::Key_MediaNext:
    case Qt::Key_MediaPrevious:
        return true;
    default:
        return false;
    }
}

bool ShellShortcuts::handleKeyPress(int key, bool autoRepeat, QQuickItem *focusItem) {
    // Media keys skip only the text field test. Repeats are refused for them too, so holding a key
    // acts once.
    if (autoRepeat || (!isMediaKey(key) && isInTextField(focusItem)))
        return false;
    const std::optional<Action> action = actionForKey(key);
    if (!action)
        return false;
    // The key counts as handled once it maps to an action, whatever perform returns.
    perform(*action);
    return true;
}

QVariantList ShellShortcuts::help() {
    // Space presses a focused button and types into a text field; anywhere else it plays and
    // pauses. The arrows belong to a list, grid, tab bar or menu that holds the focus.
    const std::pair<const char *, const char *> rows[] = {
        {"Tab, Shift+Tab", "Move to the next or previous control"},
        {"Arrow keys", "Move within a list, grid, tab bar, carousel or menu"},
        {"Enter, Space", "Activate the focused control"},
        {"Escape", "Close a dialog, menu or the queue"},
        {"Space, K", "Play or pause (when no button or text field has the focus)"},
        {"J, L", "Seek 10 seconds back or forward"},
        {"Left, Right", "Seek 5 seconds back or forward (outside a list)"},
        {"Up, Down", "Volume up or down (outside a list)"},
        {"S", "Shuffle on or off"},
        {"R", "Repeat: off, all, one"},
        {"M", "Mute or unmute"},
        {"Ctrl+/, F1", "Show these shortcuts"},
    };
    QVariantList out;
    // The rows are display text and do not drive actionForKey, so a changed key must be changed in
    // both places. They are read as Latin-1, so other characters would come out wrong.
    for (const auto &[keys, action] : rows)
        out << QVariantMap{{QStringLiteral("keys"), QString::fromLatin1(keys)},
                           {QStringLiteral("action"), QString::fromLatin1(action)}};
    return out;
}

bool ShellShortcuts::perform(Action action) {
    // The QPointer reads as null once the player is destroyed, so a late key press ends here.
    QObject *p = player_;
    if (!p)
        return false;
    // Position and duration are read anew at each press. A property the player lacks reads as 0,
    // which for the duration means no upper limit.
    const auto seekBy = [p](qint64 offsetMs) {
        const qint64 position = p->property("position").toLongLong();
        const qint64 duration = p->property("duration").toLongLong();
        return invoke(p, "seek", QVariant::fromValue(seekTarget(position, offsetMs, duration)));
    };
    const auto volume = [p] {
        return p->property("volume").toDouble();
    };
    switch (action) {
    case Action::TogglePlayPause:
        return invoke(p, "togglePlayPause");
    case Action::SeekBack10:
        return seekBy(-10000);
    case Action::SeekForward10:
        return seekBy(10000);
    case Action::SeekBack5:
        return seekBy(-5000);
    case Action::SeekForward5:
        return seekBy(5000);
    case Action::VolumeUp:
        return invoke(p, "setVolume", steppedVolume(volume(), kVolumeStep));
    case Action::VolumeDown:
        return invoke(p, "setVolume", steppedVolume(volume(), -kVolumeStep));
    case Action::ToggleShuffle:
        return invoke(p, "toggleShuffle");
    case Action::CycleLoopMode:
        return invoke(p, "cycleLoopMode");
    case Action::ToggleMute:
        // Muting goes through the volume itself; no separate mute state is kept here.
        return invoke(p, "setVolume", mutedVolume(volume()));
    case Action::Play:
        return invoke(p, "play");
    case Action::Pause:
        return invoke(p, "pause");
    case Action::Stop:
        return invoke(p, "stop");
    case Action::Next:
        return invoke(p, "skipToNext");
    case Action::Previous:
        return invoke(p, "skipToPrevious");
    }
    // Reached only by a value outside the enumerators, as each of them returns above. Without a
    // default case, the compiler can warn when a new action is not handled.
    return false;
}

} // namespace orvane
