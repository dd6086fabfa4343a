import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A choice card: icon, title, subtitle; green border and tint when selected.
AbstractButton {
    id: card
    property string iconName
    property string subtitle
    property bool selected: false
    hoverEnabled: true
    implicitHeight: 84
    background: Rectangle {
        radius: 12
        color: card.selected ? Qt.rgba(0.11, 0.73, 0.33, 0.12)
                             : card.hovered ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(1, 1, 1, 0.04)
        border.width: card.selected ? 2 : 1
        border.color: card.selected ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.1)
    }
    contentItem: RowLayout {
        spacing: 12
        StudioIcon {
            Layout.leftMargin: 16
            name: card.iconName
            size: 28
            color: card.selected ? AppTheme.primary : AppTheme.textSecondary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                textFormat: Text.PlainText
                text: card.text
                color: AppTheme.onSurface
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            Text {
                textFormat: Text.PlainText
                text: card.subtitle
                color: AppTheme.textSecondary
                font.pixelSize: 12
            }
        }
    }
}
