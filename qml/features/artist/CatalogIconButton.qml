import QtQuick
import QtQuick.Controls
import Orvane

// A round icon button of the catalogue pages (asset name without ".svg"), named by its tooltip.
// Tab reaches it; a click does not take the keyboard from the shell's shortcuts.
ToolButton {
    id: control

    property string iconName
    property int iconSize: 22
    property string tip: ""
    property color iconColor: AppTheme.onSurface
    property color fill: "transparent"

    focusPolicy: Qt.TabFocus
    Accessible.name: tip
    hoverEnabled: true
    padding: 8
    display: AbstractButton.IconOnly
    icon.source: iconName ? "qrc:/qt/qml/Orvane/assets/icons/" + iconName + ".svg" : ""
    icon.width: iconSize
    icon.height: iconSize
    icon.color: enabled ? iconColor : Qt.rgba(1, 1, 1, 0.3)

    ToolTip.visible: hovered && tip !== ""
    ToolTip.delay: 500
    ToolTip.text: tip

    background: Rectangle {
        implicitWidth: control.iconSize + 16
        implicitHeight: control.iconSize + 16
        radius: width / 2
        color: control.fill.a > 0 ? (control.hovered && control.enabled ? Qt.lighter(control.fill, 1.12)
                                                                          : control.fill)
                                  : (control.hovered && control.enabled ? Qt.rgba(1, 1, 1, 0.08)
                                                                        : "transparent")
    }
}
