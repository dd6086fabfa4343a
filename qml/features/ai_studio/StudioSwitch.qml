import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A switch with its label on the left.
RowLayout {
    id: row
    property string label
    property bool checked
    signal toggled(bool checked)

    Text {
        textFormat: Text.PlainText
        Accessible.ignored: true
        Layout.fillWidth: true
        text: row.label
        color: AppTheme.onSurface
        font.pixelSize: 14
    }
    Switch {
        objectName: "studioSwitch"
        checked: row.checked
        Accessible.name: row.label
        onToggled: row.toggled(checked)
    }
}
