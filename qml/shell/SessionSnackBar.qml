import QtQuick
import QtQuick.Controls
import Orvane

// A short message at the bottom of the content; a new message replaces the current one.
Rectangle {
    id: bar
    objectName: "SessionSnackBar"

    property string message
    property int timeoutMs: 4000

    function show(text) {
        hideTimer.stop()
        message = text
        visible = true
        hideTimer.start()
    }
    function hide() {
        hideTimer.stop()
        visible = false
    }

    visible: false
    radius: 8
    color: "#323232"
    // A long message (a service's error page, say) is cut to a few lines, never grown past the
    // window it sits in.
    implicitWidth: Math.min(560, parent ? Math.max(0, parent.width - 32) : 560,
                            label.implicitWidth + 32)
    implicitHeight: label.implicitHeight + 24
    clip: true

    Text {
        id: label
        objectName: "snackBarText"
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.margins: 12
        text: bar.message
        color: AppTheme.onSurface
        font.pixelSize: 14
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    Timer {
        id: hideTimer
        interval: bar.timeoutMs
        onTriggered: bar.visible = false
    }
}
