#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

Q_MOC_INCLUDE(<QQuickItem>)
class QQuickItem;

namespace orvane {

// The shell's playback keyboard shortcuts. The player is any object offering the player
// controller's members: properties position and duration (milliseconds, duration <= 0 when
// unknown) and volume (0..1); methods togglePlayPause(), seek(ms), setVolume(v),
// toggleShuffle(), cycleLoopMode(), and for the keyboard's media keys play(), pause(), stop(),
// skipToNext(), skipToPrevious().
class ShellShortcuts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY playerChanged)
    // The keyboard's rules for the "Keyboard shortcuts" overlay: a list of {keys, action}.
    Q_PROPERTY(QVariantList help READ help CONSTANT)

public:
    enum class Action {
        TogglePlayPause,
        SeekBack10,
        SeekForward10,
        SeekBack5,
        SeekForward5,
        VolumeUp,
        VolumeDown,
        ToggleShuffle,
        CycleLoopMode,
        ToggleMute,
        // The keyboard's media keys.
        Play,
        Pause,
        Stop,
        Next,
        Previous,
    };
    Q_ENUM(Action)

    static constexpr double kVolumeStep = 0.05;
    static constexpr double kUnmuteVolume = 0.7;

    using QObject::QObject;

    QObject *player() const { return player_; }
    void setPlayer(QObject *player);

    static std::optional<Action> actionForKey(int key);
    // Relative seek: never below zero, never past a known (positive) duration.
    static qint64 seekTarget(qint64 positionMs, qint64 offsetMs, qint64 durationMs);
    static double steppedVolume(double volume, double step);
    // Mute toggle: silence when audible, else a fixed listening level (not the old one).
    static double mutedVolume(double volume);
    // True when the item is a text field or lies inside one.
    static bool isInTextField(const QQuickItem *item);

    // A media key: it types nothing, so it acts from a text field too.
    static bool isMediaKey(int key);

    // A key press that reached the shell's focus node. Answers whether it was handled; keys
    // typed into text fields (media keys excepted), repeats and unknown keys are left to others.
    Q_INVOKABLE bool handleKeyPress(int key, bool autoRepeat, QQuickItem *focusItem);
    // Runs an action on the player; false when there is no player to run it on.
    bool perform(Action action);

    static QVariantList help();

signals:
    void playerChanged();

private:
    QPointer<QObject> player_;
};

} // namespace orvane
