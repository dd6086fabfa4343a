import QtQuick
import QtQuick.Layouts
import Orvane

// One release of the recent activity: its small image (or a grey square), title and status.
RowLayout {
    id: tile
    required property string title
    required property string imageUrl
    required property string statusLine

    objectName: "RecentActivityTile"
    spacing: 10
    Rectangle {
        Layout.preferredWidth: 36
        Layout.preferredHeight: 36
        radius: 4
        color: Qt.rgba(1, 1, 1, 0.1)
        StudioImage {
            anchors.fill: parent
            radius: parent.radius
            source: tile.imageUrl
            surfaceColor: AppTheme.surface
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: tile.title
            color: AppTheme.onSurface
            font.pixelSize: 13
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            textFormat: Text.PlainText
            text: tile.statusLine
            color: AppTheme.textSecondary
            font.pixelSize: 11
        }
    }
}
