import QtQuick
import QtQuick.Controls
import Orvane

// The floating "Link copied" notice: stays until "OK" is pressed or the next notice replaces
// it. Created by ShareUtils at the bottom of the window.
Rectangle {
    id: notice

    property string message

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 104
    z: 1000
    radius: 8
    color: "#323232"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)
    width: Math.min(560, row.implicitWidth + 32)
    height: row.implicitHeight + 20

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 16

        Text {
            objectName: "shareNoticeText"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 440)
            text: notice.message
            color: AppTheme.onSurface
            font.pixelSize: 14
            elide: Text.ElideRight
        }
        Button {
            objectName: "shareNoticeOk"
            anchors.verticalCenter: parent.verticalCenter
            text: "OK"
            flat: true
            focusPolicy: Qt.NoFocus
            onClicked: notice.visible = false
        }
    }
}
