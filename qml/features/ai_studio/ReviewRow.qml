import QtQuick
import QtQuick.Layouts
import Orvane

// One label and value of the review step; "—" for a missing value.
RowLayout {
    id: row
    property string label
    property string value
    spacing: 12
    Text {
        textFormat: Text.PlainText
        Layout.preferredWidth: 120
        Layout.alignment: Qt.AlignTop
        text: row.label
        color: AppTheme.textSecondary
        font.pixelSize: 13
    }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: row.value !== "" ? row.value : "—"
        color: AppTheme.onSurface
        font.pixelSize: 14
        wrapMode: Text.WordWrap
    }
}
