import QtQuick
import Orvane

// An empty list of the band page: the text centred with room above and below.
Item {
    id: empty

    property string text

    implicitHeight: label.implicitHeight + 72
    implicitWidth: label.implicitWidth

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: empty.text
        color: AppTheme.textSecondary
        font.pixelSize: 14
    }
}
