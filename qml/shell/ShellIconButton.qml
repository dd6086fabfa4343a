import QtQuick
import QtQuick.Controls
import Orvane

// A round icon button with a tooltip, which is also its accessible name; disabled buttons are
// dimmed. Tab reaches it; a click does not take the keyboard from the shell's shortcuts.
ToolButton {
    id: control

    property url iconSource
    property int iconSize: 24
    property string tip
    property color iconColor: AppTheme.onSurface

    focusPolicy: Qt.TabFocus
    Accessible.name: tip
    hoverEnabled: true
    padding: 6
    icon.source: iconSource
    icon.width: iconSize
    icon.height: iconSize
    icon.color: enabled ? iconColor : Qt.rgba(1, 1, 1, 0.3)
    display: AbstractButton.IconOnly

    ToolTip.visible: hovered && tip !== ""
    ToolTip.delay: 500
    ToolTip.text: tip

    background: Rectangle {
        implicitWidth: control.iconSize + 12
        implicitHeight: control.iconSize + 12
        radius: width / 2
        color: control.hovered && control.enabled ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
    }
}
