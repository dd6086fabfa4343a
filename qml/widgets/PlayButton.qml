import QtQuick
import QtQuick.Controls
import Orvane

// The track views' round play button: the playing bars on green while its track plays, else a
// dark play arrow on white; the faces cross-fade over 200 ms. Disabled without an action.
// Read as "Play" (or "Pause" while playing) and the track's title.
AbstractButton {
    id: control
    objectName: "playButton"

    property bool playing: false
    property int diameter: 36
    // The track's title, for the name a screen reader reads.
    property string title

    focusPolicy: Qt.TabFocus
    Accessible.name: (playing ? "Pause" : "Play") + (title !== "" ? " " + title : "")
    hoverEnabled: true
    implicitWidth: diameter
    implicitHeight: diameter
    opacity: enabled ? 1 : 0.4

    background: Item {
        readonly property real radius: width / 2
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "white"
            opacity: control.playing ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#1DB954"
            opacity: control.playing ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
    }

    contentItem: Item {
        WidgetIcon {
            anchors.centerIn: parent
            name: "widget_play"
            size: Math.round(control.diameter * 0.6)
            color: "#121212"
            opacity: control.playing ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        PlayingIndicator {
            anchors.centerIn: parent
            size: 16
            color: "white"
            opacity: control.playing ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
    }
}
