import QtQuick
import Orvane

// An item whose proposed change waits for review.
Rectangle {
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 6
    radius: 4
    color: Qt.rgba(0.96, 0.65, 0.14, 0.18)
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: "PENDING EDIT"
        color: "#F5A623"
        font.pixelSize: 10
        font.weight: Font.Bold
    }
}
