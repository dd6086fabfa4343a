import QtQuick
import QtQuick.Controls
import Orvane

// A selectable pill (toolbar tabs, status filters, create-type chips).
AbstractButton {
    id: pill
    property bool selected: false
    property string trailingText
    hoverEnabled: true
    implicitHeight: 34
    implicitWidth: row.implicitWidth + 28
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Text {
                textFormat: Text.PlainText
                text: pill.text
                color: pill.selected ? AppTheme.onPrimary : AppTheme.onSurface
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Text {
                textFormat: Text.PlainText
                visible: pill.trailingText !== ""
                text: pill.trailingText
                color: pill.selected ? AppTheme.onPrimary : AppTheme.textSecondary
                font.pixelSize: 12
            }
        }
    }
    background: Rectangle {
        radius: height / 2
        color: pill.selected ? AppTheme.primary
                             : pill.hovered ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(1, 1, 1, 0.06)
    }
}
