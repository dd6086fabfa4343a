import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A playlist: square cover on the same plate as album cards and the name on one line. The
// enclosing grid sets the width.
ItemDelegate {
    id: card
    objectName: "PlaylistCard"

    // Tab reaches it; its name says what it opens.
    focusPolicy: Qt.TabFocus
    // A list item for screen readers by its type; none of the style's own drawing.
    background: null
    contentItem: null
    Accessible.name: card.playlist ? card.playlist.title : ""

    // A playlist summary: id, title (its name), imageUrl.
    property var playlist

    implicitWidth: 160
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
                source: card.playlist ? card.playlist.imageUrl : ""
                placeholderIcon: "widget_queue_music"
                scale: card.hovered ? 1.02 : 1
                Behavior on scale { NumberAnimation { duration: 150 } }
            }
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            text: card.playlist ? card.playlist.title : ""
            color: AppTheme.onSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
