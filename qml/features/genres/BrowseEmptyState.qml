import QtQuick
import Orvane

// A faint rounded box with a grey text centred: an empty or failed browse section.
Rectangle {
    id: box
    objectName: "BrowseEmptyState"

    property string text

    implicitHeight: 120
    radius: 14
    color: Qt.rgba(1, 1, 1, 0.04)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.06)

    Text {
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.margins: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        text: box.text
        color: AppTheme.textSecondary
        font.pixelSize: 14
    }
}
