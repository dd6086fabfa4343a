import QtQuick
import Orvane

// Rounded translucent box with a music note: artwork that is not there.
Rectangle {
    radius: 8
    color: Qt.rgba(1, 1, 1, 0.1)
    implicitWidth: 28 + 16
    implicitHeight: 28 + 16

    PlayerIcon {
        anchors.centerIn: parent
        iconName: "music_note"
        size: 28
        color: Qt.rgba(1, 1, 1, 0.7)
    }
}
