import QtQuick
import QtQuick.Layouts
import Orvane

// An empty list: icon, title and a line of help.
ColumnLayout {
    id: empty
    property string iconName
    property string title
    property string subtitle
    spacing: 8
    StudioIcon {
        Layout.alignment: Qt.AlignHCenter
        name: empty.iconName
        size: 48
        color: AppTheme.textSecondary
    }
    Text {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        text: empty.title
        color: AppTheme.onSurface
        font.pixelSize: 16
        font.weight: Font.DemiBold
    }
    Text {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        text: empty.subtitle
        color: AppTheme.textSecondary
        font.pixelSize: 13
    }
}
