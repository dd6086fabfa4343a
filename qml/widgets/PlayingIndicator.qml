import QtQuick
import Orvane

// Three bottom-aligned bars bouncing out of phase: "this is playing".
Item {
    id: root

    property real size: 16
    property color color: "white"
    // 0 .. 1 over 800 ms, always forward.
    property real phase: 0

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    // 25 steps a second are plenty for bars this small and keep the idle CPU low while a
    // track plays (a 60 Hz animation repaints the window every frame).
    Timer {
        interval: 40
        repeat: true
        running: root.visible
        onTriggered: root.phase = (Date.now() % 800) / 800
    }

    Row {
        spacing: root.size / 5
        Repeater {
            model: 3
            Rectangle {
                required property int index
                width: root.size / 5
                height: root.size * (Math.abs(Math.sin(2 * Math.PI * root.phase
                                                       + index * Math.PI / 2)) * 0.55 + 0.35)
                y: root.size - height
                radius: width / 2
                color: root.color
            }
        }
    }
}
