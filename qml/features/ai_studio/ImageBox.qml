import QtQuick
import Orvane

// A tappable box showing a chosen image, or an icon and a line of text to choose one.
Rectangle {
    id: box
    property url source
    property string iconName: "image"
    property string prompt
    property bool round: false
    signal clicked()

    radius: round ? width / 2 : 10
    color: Qt.rgba(1, 1, 1, 0.06)
    border.width: 1
    border.color: mouse.containsMouse && enabled ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.12)
    clip: true

    Image {
        id: image
        anchors.fill: parent
        source: box.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: status === Image.Ready
    }
    Column {
        anchors.centerIn: parent
        visible: image.status !== Image.Ready
        spacing: 6
        StudioIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: box.iconName
            size: 28
            color: AppTheme.textSecondary
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            visible: box.prompt !== ""
            text: box.prompt
            color: AppTheme.textSecondary
            font.pixelSize: 12
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: box.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (box.enabled) box.clicked()
    }
}
