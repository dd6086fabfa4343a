import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Orvane

// One navigation entry: icon only with the label as tooltip when collapsed; icon, gap and
// label when expanded. The selected entry is drawn in the accent colour on a soft accent.
AbstractButton {
    id: item

    property string label
    property url iconSource
    property url selectedIconSource
    property bool selected: false
    property bool collapsed: false
    property bool compact: false

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitHeight: 48
    implicitWidth: collapsed ? 56 : 228

    ToolTip.visible: collapsed && hovered
    ToolTip.delay: 300
    ToolTip.text: label

    Accessible.name: label
    // The entry of the page on screen reads as selected.
    Accessible.selectable: true
    Accessible.selected: selected

    background: Rectangle {
        radius: 12
        color: item.selected ? AppTheme.accentSoft
                             : (item.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent")
    }

    contentItem: Item {
        Row {
            // Placed by x rather than by switching anchors: a left and a centre anchor set together
            // for a moment break the layout when the sidebar collapses.
            anchors.verticalCenter: parent.verticalCenter
            x: item.collapsed ? Math.round((parent.width - width) / 2) : 16
            spacing: 12

            IconImage {
                objectName: "sidebarItemIcon"
                anchors.verticalCenter: parent.verticalCenter
                source: item.selected ? item.selectedIconSource : item.iconSource
                sourceSize: Qt.size(item.compact ? 22 : 24, item.compact ? 22 : 24)
                color: item.selected ? AppTheme.primary : AppTheme.textSecondary
            }
            Text {
                objectName: "sidebarItemLabel"
                textFormat: Text.PlainText
                visible: !item.collapsed
                anchors.verticalCenter: parent.verticalCenter
                text: item.label
                color: item.selected ? AppTheme.onSurface : AppTheme.textSecondary
                font.pixelSize: 16
                font.weight: item.selected ? Font.DemiBold : Font.Medium
                elide: Text.ElideRight
            }
        }
    }
}
