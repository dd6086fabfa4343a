import QtQuick
import QtQuick.Controls
import Orvane

// A square icon button of the home top bar; the highlighted one carries the accent purple.
AbstractButton {
    id: control

    property string iconName
    property bool highlighted: false
    property string tip

    focusPolicy: Qt.TabFocus
    Accessible.name: tip
    hoverEnabled: true
    implicitWidth: 44
    implicitHeight: 44

    ToolTip.visible: hovered && tip !== ""
    ToolTip.delay: 500
    ToolTip.text: tip

    background: Rectangle {
        radius: 12
        gradient: control.highlighted ? highlight : null
        color: control.highlighted ? "transparent"
                                   : control.hovered ? Qt.rgba(1, 1, 1, 0.10)
                                                     : Qt.rgba(1, 1, 1, 0.05)
        border.width: 1
        border.color: control.highlighted ? Qt.rgba(0x8B / 255, 0x5C / 255, 0xF6 / 255, 0.6)
                                          : Qt.rgba(1, 1, 1, 0.08)
        Gradient {
            id: highlight
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#8B5CF6" }
            GradientStop { position: 1; color: "#22D3EE" }
        }
    }
    contentItem: Item {
        WidgetIcon {
            anchors.centerIn: parent
            name: control.iconName
            size: 20
            color: "white"
        }
    }
}
