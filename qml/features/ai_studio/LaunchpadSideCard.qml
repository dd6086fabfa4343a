import QtQuick
import QtQuick.Layouts
import Orvane

// A titled card of the side column.
Rectangle {
    id: card
    property string title
    property string trailing
    default property alias content: body.data
    radius: 12
    color: AppTheme.surface
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.06)
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: card.title
                color: AppTheme.onSurface
                font.pixelSize: 15
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                visible: card.trailing !== ""
                text: card.trailing
                color: AppTheme.primary
                font.pixelSize: 12
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 10
        }
    }
}
