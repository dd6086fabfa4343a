import QtQuick
import Orvane

// A grey centred line where a section has nothing to show.
Item {
    property string text

    implicitHeight: label.implicitHeight + 56
    implicitWidth: label.implicitWidth

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: parent.width
        text: parent.text
        color: AppTheme.textSecondary
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
