import QtQuick
import Orvane

// A small rounded chip with an optional icon.
Rectangle {
    id: chip

    property string text
    property string iconName: ""
    property color textColor: AppTheme.onSurface
    property color fill: Qt.rgba(1, 1, 1, 0.12)

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    radius: height / 2
    color: fill
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        WidgetIcon {
            visible: chip.iconName !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: chip.iconName
            size: 14
            color: chip.textColor
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            color: chip.textColor
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }
}
