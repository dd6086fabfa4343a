import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Orvane

// The theme's raised button: accent background, black text in weight 600, pill shape.
Button {
    id: control

    property url iconSource
    property bool busy: false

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
            visible: !control.busy

            IconImage {
                visible: control.iconSource.toString() !== ""
                anchors.verticalCenter: parent.verticalCenter
                source: control.iconSource
                sourceSize: Qt.size(18, 18)
                color: AppTheme.onPrimary
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                color: AppTheme.onPrimary
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }

        BusyIndicator {
            objectName: "buttonSpinner"
            anchors.centerIn: parent
            visible: control.busy
            running: control.busy
            width: 20
            height: 20
            palette.dark: "white"
        }
    }

    background: Rectangle {
        radius: height / 2
        color: control.enabled || control.busy ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.12)
        opacity: control.hovered ? 0.9 : 1
    }
}
