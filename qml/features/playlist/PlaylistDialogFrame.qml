import QtQuick
import QtQuick.Controls
import Orvane

// The frame of the playlist dialogs: a modal box on the overlay, dark background, 24 from the
// window's edges; a tap outside or Escape dismisses it. Its `title` names it for screen readers
// (each dialog draws its own heading).
Dialog {
    id: dialog

    property int boxWidth: 480
    property int boxHeight: 400

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(boxWidth, parent ? parent.width - 48 : boxWidth)
    height: Math.min(boxHeight, parent ? parent.height - 48 : boxHeight)
    padding: 24
    header: null
    footer: null

    background: Rectangle {
        color: "#060606"
        radius: 16
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }
}
