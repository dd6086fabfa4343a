import QtQuick
import QtQuick.Layouts
import Orvane

// A small grey label beside its value.
RowLayout {
    id: row

    property string label
    property string value
    property int labelWidth: 96

    spacing: 12

    Text {
        textFormat: Text.PlainText
        Layout.preferredWidth: row.labelWidth
        Layout.alignment: Qt.AlignTop
        text: row.label
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 13
    }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: row.value
        wrapMode: Text.Wrap
        color: AppTheme.onSurface
        font.pixelSize: 13
        font.weight: Font.Medium
    }
}
