import QtQuick
import Orvane

// The default error view: a box 200 high with the error's text centred in red.
Item {
    objectName: "DefaultError"

    property string error

    implicitHeight: 200
    implicitWidth: 200

    Text {
        anchors.fill: parent
        anchors.margins: 16
        text: parent.error
        color: AppTheme.error
        font.family: AppTheme.fontFamily
        font.pixelSize: 14
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
