import QtQuick
import QtQuick.Layouts
import Orvane

// A label in a fixed 88-pixel column (small, dimmed) and its value beside it.
RowLayout {
    id: row

    property string label
    property string value

    spacing: 12

    Text {
        textFormat: Text.PlainText
        Layout.preferredWidth: 88
        Layout.alignment: Qt.AlignTop
        text: row.label
        color: AppTheme.textSecondary
        font.pixelSize: 12
        elide: Text.ElideRight
    }
    Text {
        objectName: "metaValue"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: row.value
        color: AppTheme.onSurface
        font.pixelSize: 14
        wrapMode: Text.WrapAnywhere
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
