import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Orvane

// A pill-shaped outlined button with an optional leading icon.
Button {
    id: control

    property url iconSource
    property color tint: AppTheme.onSurface

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    leftPadding: 20
    rightPadding: 20
    implicitHeight: 40

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8

            IconImage {
                visible: control.iconSource.toString() !== ""
                anchors.verticalCenter: parent.verticalCenter
                source: control.iconSource
                sourceSize: Qt.size(18, 18)
                color: control.enabled ? control.tint : AppTheme.textSecondary
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                color: control.enabled ? control.tint : AppTheme.textSecondary
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
    }

    background: Rectangle {
        radius: height / 2
        color: control.hovered && control.enabled ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        border.width: 1
        border.color: control.enabled ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(1, 1, 1, 0.12)
    }
}
