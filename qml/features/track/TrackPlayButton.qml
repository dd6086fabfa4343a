import QtQuick
import QtQuick.Controls
import Orvane

// The track header's play button: a filled green circle, 44 square, with the playing
// indicator while the track plays and a play arrow otherwise.
AbstractButton {
    id: control

    property bool playing: false

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitWidth: 44
    implicitHeight: 44

    background: Rectangle {
        radius: width / 2
        color: control.hovered ? "#25D366" : "#1DB954"
    }
    contentItem: Item {
        WidgetIcon {
            anchors.centerIn: parent
            visible: !control.playing
            name: "widget_play"
            size: 24
            color: "#0B0B0B"
        }
        PlayingIndicator {
            anchors.centerIn: parent
            visible: control.playing
            size: 16
            color: "#0B0B0B"
        }
    }
}
