import QtQuick
import QtQuick.Layouts
import Orvane

// One figure of the studio overview.
Rectangle {
    id: tile
    property string label
    property string value
    radius: 10
    color: Qt.rgba(1, 1, 1, 0.04)
    implicitHeight: 72
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 2
        Text {
            textFormat: Text.PlainText
            text: tile.value
            color: AppTheme.onSurface
            font.pixelSize: 22
            font.weight: Font.Bold
        }
        Text {
            textFormat: Text.PlainText
            text: tile.label
            color: AppTheme.textSecondary
            font.pixelSize: 12
        }
    }
}
