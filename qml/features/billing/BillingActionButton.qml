import QtQuick
import QtQuick.Controls
import Orvane

// The buy buttons of the plan and pack cards: accent-filled, or muted for the free and
// current plans; dimmed while disabled.
Button {
    id: control

    property bool muted: false

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitHeight: 40

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.muted ? AppTheme.textSecondary
                             : (control.enabled ? AppTheme.onPrimary : Qt.rgba(0, 0, 0, 0.6))
        font.pixelSize: 14
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: height / 2
        color: control.muted ? Qt.rgba(1, 1, 1, 0.08)
                             : (control.enabled ? AppTheme.primary : Qt.rgba(0.11, 0.73, 0.33, 0.45))
        opacity: control.hovered && control.enabled ? 0.9 : 1
    }
}
