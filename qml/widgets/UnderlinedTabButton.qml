import QtQuick
import QtQuick.Controls
import Orvane

// A tab of the app's tab bars: the label in white when selected (70 % white otherwise) over an
// accent underline. The same look on every platform, whatever the controls' style. A page tab
// for screen readers (named by its text, selected when checked). Tab reaches the checked tab
// only; the arrow keys move between the tabs of its bar.
TabButton {
    id: tab

    property int pixelSize: 15

    focusPolicy: checked ? Qt.TabFocus : Qt.NoFocus
    contentItem: Text {
        textFormat: Text.PlainText
        Accessible.ignored: true
        text: tab.text
        color: tab.checked ? AppTheme.onSurface : AppTheme.textSecondary
        font.pixelSize: tab.pixelSize
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 4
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
