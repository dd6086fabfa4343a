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

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 800
        loops: Animation.Infinite
        running: root.visible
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
