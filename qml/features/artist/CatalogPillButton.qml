import QtQuick
import QtQuick.Controls
import Orvane

// A rounded text button with an optional icon: filled (accent), tonal or outlined.
AbstractButton {
    id: control

    property string iconName: ""
    property string kind: "filled" // "filled", "tonal", "outlined"
    readonly property color foreground: kind === "filled" ? "#0B0B0B" : AppTheme.onSurface

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitHeight: 40
    leftPadding: 16
    rightPadding: 16
    opacity: enabled ? 1 : 0.45

    background: Rectangle {
        radius: height / 2
        color: control.kind === "filled" ? (control.hovered ? "#25D366" : "#1DB954")
             : control.kind === "tonal" ? Qt.rgba(1, 1, 1, control.hovered ? 0.2 : 0.14)
             : (control.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent")
        border.width: control.kind === "outlined" ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.35)
    }

    contentItem: Row {
        spacing: 8
        WidgetIcon {
            visible: control.iconName !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: control.iconName
            size: 18
            color: control.foreground
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: control.foreground
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }
}
