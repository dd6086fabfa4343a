import QtQuick
import QtQuick.Controls
import Orvane

// A round icon button with a tooltip; disabled buttons are dimmed. Never takes keyboard focus,
// so the shell's shortcuts keep working after a click.
ToolButton {
    id: control

    property url iconSource
    property int iconSize: 24
    property string tip
    property color iconColor: AppTheme.onSurface

    focusPolicy: Qt.NoFocus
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
