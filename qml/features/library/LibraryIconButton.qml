import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Orvane

// A round icon button with a tooltip; `plate` puts it on a dark disc (over cards).
ToolButton {
    id: control

    property string iconName
    property int iconSize: 20
    property color iconColor: AppTheme.onSurface
    property string tip: ""
    property bool plate: false

    focusPolicy: Qt.TabFocus
    Accessible.name: tip
    hoverEnabled: true
    padding: plate ? 6 : 8
    ToolTip.visible: hovered && tip !== ""
    ToolTip.text: tip
    ToolTip.delay: 500

    contentItem: IconImage {
        source: "qrc:/qt/qml/Orvane/assets/icons/" + control.iconName + ".svg"
        sourceSize: Qt.size(control.iconSize, control.iconSize)
        color: control.iconColor
    }
    background: Rectangle {
        implicitWidth: control.iconSize + 2 * control.padding
        implicitHeight: implicitWidth
        radius: width / 2
        color: control.plate ? Qt.rgba(0, 0, 0, control.hovered ? 0.75 : 0.6)
                             : control.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
    }
}
