import QtQuick
import QtQuick.Layouts
import Orvane

// A static row: icon, title and a line under it (resources, quick actions).
RowLayout {
    id: tile
    property string iconName
    property string title
    property string subtitle
    spacing: 12
    Rectangle {
        width: 36
        height: 36
        radius: 8
        color: Qt.rgba(0.11, 0.73, 0.33, 0.15)
        StudioIcon {
            anchors.centerIn: parent
            name: tile.iconName
            size: 18
            color: AppTheme.primary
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
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: tile.subtitle
            color: AppTheme.textSecondary
            font.pixelSize: 12
            elide: Text.ElideRight
        }
    }
}
