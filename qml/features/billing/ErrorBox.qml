import QtQuick
import QtQuick.Layouts
import Orvane

// A section that failed to load: the error's text in a red-tinted box.
Rectangle {
    id: box
    objectName: "ErrorBox"

    property string message

    implicitHeight: label.implicitHeight + 28
    radius: 12
    color: Qt.rgba(0.9, 0.22, 0.21, 0.12)
    border.color: Qt.rgba(0.9, 0.22, 0.21, 0.4)

    Text {
        id: label
        objectName: "errorText"
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.margins: 14
        text: box.message
        color: "#FF8A80"
        font.pixelSize: 13
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
