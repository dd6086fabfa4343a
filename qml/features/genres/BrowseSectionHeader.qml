import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A browse page section's title in bold with "View all" at the right.
RowLayout {
    id: header

    property string title

    signal viewAll()

    Text {
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Layout.fillWidth: true
        text: header.title
        elide: Text.ElideRight
        color: AppTheme.onSurface
        font.pixelSize: 20
        font.weight: Font.Bold
    }
    Button {
        objectName: "viewAllButton"
        flat: true
        focusPolicy: Qt.TabFocus
        text: "View all"
        onClicked: header.viewAll()
    }
}
