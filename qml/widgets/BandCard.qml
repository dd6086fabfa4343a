import QtQuick
import QtQuick.Layouts
import Orvane

// A band: 160 wide on a faint rounded panel, square image and the name on up to two lines.
// While the image loads or if it fails, nothing stands in its place; the group icon is only
// for a band without an image.
Item {
    id: card
    objectName: "BandCard"

    // A band summary: id, name, imageUrl.
    property var band

    signal clicked()

    implicitWidth: 160
    width: 160
    implicitHeight: column.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: mouse.containsMouse ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(1, 1, 1, 0.04)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.06)
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.clicked()
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        spacing: 8

        CoverImage {
            Layout.fillWidth: true
            Layout.preferredHeight: width
            radius: 10
            source: card.band ? card.band.imageUrl : ""
            placeholderIcon: "widget_group"
            showLoadingBox: false
            showFailure: false
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: card.band ? card.band.name : ""
            color: AppTheme.onSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
    }
}
