import QtQuick
import Orvane

// A short message at the bottom of a catalogue page, shown for 4 seconds.
Rectangle {
    id: notice
    objectName: "CatalogNotice"

    property string text

    function show(message) {
        text = message
        visible = true
        timer.restart()
    }

    visible: false
    z: 100
    radius: 8
    color: "#323232"
    width: label.width + 32
    height: label.implicitHeight + 20

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 528)
        elide: Text.ElideRight
        text: notice.text
        color: AppTheme.onSurface
        font.pixelSize: 14
    }
    Timer {
        id: timer
        interval: 4000
        onTriggered: notice.visible = false
    }
}
