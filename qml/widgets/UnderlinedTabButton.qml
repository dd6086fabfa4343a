import QtQuick
import QtQuick.Controls
import Orvane

// A tab of the app's tab bars: the label in white when selected (70 % white otherwise) over an
// accent underline. The same look on every platform, whatever the controls' style.
TabButton {
    id: tab

    property int pixelSize: 15

    focusPolicy: Qt.NoFocus
    contentItem: Text {
        textFormat: Text.PlainText
        text: tab.text
        color: tab.checked ? AppTheme.onSurface : AppTheme.textSecondary
        font.pixelSize: tab.pixelSize
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        color: "transparent"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            radius: 1.5
            color: AppTheme.primary
            visible: tab.checked
        }
    }
}
