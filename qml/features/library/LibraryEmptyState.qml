import QtQuick
import QtQuick.Layouts
import Orvane

// An icon and a message for an empty list.
ColumnLayout {
    id: root

    property string iconName
    property string message

    spacing: 16

    WidgetIcon {
        Layout.alignment: Qt.AlignHCenter
        name: root.iconName
        size: 56
        color: Qt.rgba(1, 1, 1, 0.6)
    }
    Text {
        objectName: "emptyMessage"
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 480
        text: root.message
        color: AppTheme.onSurface
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
