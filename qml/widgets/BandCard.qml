import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A band: 160 wide on a faint rounded panel, square image and the name on up to two lines.
// While the image loads or if it fails, nothing stands in its place; the group icon is only
// for a band without an image.
ItemDelegate {
    id: card
    objectName: "BandCard"

    // Tab reaches it; its name says what it opens.
    focusPolicy: Qt.TabFocus
    // A list item for screen readers by its type; none of the style's own drawing.
    background: null
    contentItem: null
    Accessible.name: card.band ? card.band.name : ""

    // A band summary: id, name, imageUrl.
    property var band

    implicitWidth: 160
    width: 160
    implicitHeight: column.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: card.hovered ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(1, 1, 1, 0.04)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.06)
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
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
            Accessible.ignored: true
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
