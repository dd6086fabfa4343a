import QtQuick
import QtQuick.Controls
import Orvane

// An icon button of the player with a tooltip, which is also its accessible name. Tab reaches
// it; a click does not take the keyboard from the shell's shortcuts.
ToolButton {
    id: control

    property string iconName
    property int iconSize: 22
    property string tip
    property color iconColor: AppTheme.onSurface
    // A toggle (shuffle, repeat, like) reads as checked while `on`. The state is the player's:
    // a click asks for the change and the button follows once it is made.
    property bool toggle: false
    property bool on: false

    checkable: toggle
    checked: toggle && on
    onToggled: checked = Qt.binding(() => control.toggle && control.on)

    focusPolicy: Qt.TabFocus
    Accessible.name: tip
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
