import QtQuick
import Orvane

// The current track's cover at 56 x 56 with rounded corners, or the placeholder.
Item {
    id: root

    property string imageUrl
    // The track's title: the cover is read as its cover.
    property string title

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
            Accessible.role: Accessible.Graphic
            Accessible.name: root.title !== "" ? "Cover of " + root.title : "Cover"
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
