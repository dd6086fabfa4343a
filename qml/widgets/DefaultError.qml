import QtQuick
import Orvane

// The default error view: a box 200 high with the error's text centred in red, as plain text.
Item {
    objectName: "DefaultError"

    property string error

    implicitHeight: 200
    implicitWidth: 200

    Text {
        textFormat: Text.PlainText
        // Read out as it appears.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        anchors.fill: parent
        anchors.margins: 16
        text: parent.error
        color: AppTheme.error
        font.pixelSize: 14
        wrapMode: Text.Wrap
        // A long message is cut at the box's bottom edge.
        elide: Text.ElideRight
        clip: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
