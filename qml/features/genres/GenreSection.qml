import QtQuick
import QtQuick.Layouts
import Orvane

// A titled section of the genre page, left out when it has nothing to show.
ColumnLayout {
    id: section

    property string title
    property bool shown: true
    default property alias content: holder.data

    visible: shown
    Layout.fillWidth: true
    spacing: 14

    Text {
        textFormat: Text.PlainText
        text: section.title
        color: AppTheme.onSurface
        font.pixelSize: 20
        font.weight: Font.Bold
    }
    ColumnLayout {
        id: holder
        Layout.fillWidth: true
    }
}
