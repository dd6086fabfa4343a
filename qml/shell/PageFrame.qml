import QtQuick
import Orvane

// One page of the router, keyed by its location: fades in over 300 ms when it arrives and out
// over 300 ms when the next location replaces it, then goes away.
Item {
    id: frame

    property int pageKey: -1
    property url pageUrl
    property var pageProperties: ({})
    readonly property alias page: loader.item
    readonly property bool leaving: fadeOut.running

    opacity: 0

    function leave() {
        enabled = false
        fadeIn.stop()
        fadeOut.start()
    }

    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: setSource(frame.pageUrl, frame.pageProperties)
    }

    NumberAnimation {
        id: fadeIn
        target: frame
        property: "opacity"
        to: 1
        duration: 300
        easing.type: Easing.InOutQuad
        running: true
    }

    NumberAnimation {
        id: fadeOut
        target: frame
        property: "opacity"
        to: 0
        duration: 300
        easing.type: Easing.InOutQuad
        onFinished: frame.destroy()
    }
}
