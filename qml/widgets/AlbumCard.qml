import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// An album: a 160-wide square cover on a translucent plate (stacked records) and the title on
// up to two lines.
ItemDelegate {
    id: card
    objectName: "AlbumCard"

    // Tab reaches it; its name says what it opens.
    focusPolicy: Qt.TabFocus
    // A list item for screen readers by its type; none of the style's own drawing.
    background: null
    contentItem: null
    Accessible.name: card.album ? card.album.title : ""

    // An album summary: id, title, imageUrl.
    property var album
    property int cardWidth: 160

    implicitWidth: cardWidth
    width: cardWidth
    implicitHeight: column.implicitHeight

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: width + 6

            Rectangle {
                x: 8
                width: parent.width - 16
                height: 12
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.12)
            }
            CoverImage {
                y: 6
                width: parent.width
                height: parent.width
                radius: 10
                source: card.album ? card.album.imageUrl : ""
                placeholderIcon: "widget_album"
                scale: card.hovered ? 1.02 : 1
                Behavior on scale { NumberAnimation { duration: 150 } }
            }
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            text: card.album ? card.album.title : ""
            color: AppTheme.onSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
    }
}
