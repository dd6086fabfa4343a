import QtQuick
import QtQuick.Layouts
import Orvane

// The artist's statistics: followers, monthly listeners, fan base and top city.
Rectangle {
    id: panel
    objectName: "ArtistStatsPanel"

    property var rows: []

    radius: 16
    color: Qt.rgba(1, 1, 1, 0.04)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.06)
    implicitHeight: column.implicitHeight + 40

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: panel.width - 40
        spacing: 18

        Repeater {
            model: panel.rows
            delegate: ColumnLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: Qt.rgba(1, 1, 1, 0.55)
                    font.pixelSize: 12
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: modelData.value
                    elide: Text.ElideRight
                    color: AppTheme.onSurface
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }
            }
        }
    }
}
