import QtQuick
import Orvane

// The current track's cover at 56 x 56 with rounded corners, or the placeholder.
Item {
    id: root

    property string imageUrl

    implicitWidth: 56
    implicitHeight: 56

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 8
        clip: true
        color: Qt.rgba(1, 1, 1, 0.1)
        visible: root.imageUrl !== "" && cover.status !== Image.Error

        Image {
            id: cover
            anchors.fill: parent
            source: root.imageUrl
            sourceSize: Qt.size(112, 112)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
    }

    PlayerArtworkPlaceholder {
        anchors.fill: parent
        visible: !frame.visible
    }
}
