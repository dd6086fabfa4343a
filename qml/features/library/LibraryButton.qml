import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Orvane

// The library pages' buttons: "filled" (accent), "tonal", "outlined" or "text", with an
// optional leading icon (an asset name) and a busy ring in place of the label.
Button {
    id: control

    property string kind: "filled"
    property string iconName: ""
    property int iconSize: 18
    property color iconColor: contentColor
    property bool busy: false
    readonly property color contentColor: !enabled && !busy ? Qt.rgba(1, 1, 1, 0.38)
                                          : kind === "filled" ? AppTheme.onPrimary
                                          : kind === "text" ? AppTheme.primary
                                          : AppTheme.onSurface

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    leftPadding: kind === "text" ? 12 : 16
    rightPadding: leftPadding
    topPadding: 12
    bottomPadding: 12

    contentItem: Item {
        implicitWidth: Math.max(row.implicitWidth, control.busy ? 16 : 0)
        implicitHeight: Math.max(row.implicitHeight, 16)

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            visible: !control.busy

            IconImage {
                visible: control.iconName !== ""
                anchors.verticalCenter: parent.verticalCenter
                source: control.iconName !== ""
                        ? "qrc:/qt/qml/Orvane/assets/icons/" + control.iconName + ".svg" : ""
                sourceSize: Qt.size(control.iconSize, control.iconSize)
                color: control.iconColor
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                color: control.contentColor
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }

        BusyIndicator {
            objectName: "buttonSpinner"
            anchors.centerIn: parent
            visible: control.busy
            running: control.busy
            width: 16
            height: 16
        }
    }

    background: Rectangle {
        implicitHeight: 40
        radius: control.kind === "text" ? 8 : height / 2
        color: {
            if (control.kind === "filled")
                return control.enabled || control.busy ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.12)
            if (control.kind === "tonal")
                return Qt.rgba(1, 1, 1, control.hovered ? 0.16 : 0.10)
            return control.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        }
        border.width: control.kind === "outlined" ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.3)
        opacity: control.kind === "filled" && control.hovered ? 0.9 : 1
    }
}
