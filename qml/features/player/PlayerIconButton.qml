import QtQuick
import QtQuick.Controls
import Orvane

// An icon button of the player with a tooltip. Never takes keyboard focus, so the shell's
// shortcuts keep working after a click.
ToolButton {
    id: control

    property string iconName
    property int iconSize: 22
    property string tip
    property color iconColor: AppTheme.onSurface

    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    padding: 6
    display: AbstractButton.IconOnly
    icon.source: iconName ? "qrc:/qt/qml/Orvane/assets/icons/player_" + iconName + ".svg" : ""
    icon.width: iconSize
    icon.height: iconSize
    icon.color: enabled ? iconColor : Qt.rgba(1, 1, 1, 0.3)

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
