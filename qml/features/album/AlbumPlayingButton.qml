import QtQuick
import QtQuick.Controls
import Orvane

// An icon button showing the playing indicator: pressing it pauses.
AbstractButton {
    id: control
    objectName: "playingButton"

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitWidth: 36
    implicitHeight: 36

    background: Rectangle {
        radius: width / 2
        color: control.hovered ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
    }
    contentItem: Item {
        PlayingIndicator {
            anchors.centerIn: parent
            size: 16
            color: "#1DB954"
        }
    }
}
