import QtQuick
import QtQuick.Controls
import Orvane

// A track the service is still processing.
Row {
    spacing: 6
    BusyIndicator {
        width: 10
        height: 10
        running: true
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        textFormat: Text.PlainText
        text: qsTr("Processing")
        color: "#7CC4FA"
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }
}
