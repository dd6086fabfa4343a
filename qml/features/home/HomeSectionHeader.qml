import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A home section's title in bold with "View all" at the right.
RowLayout {
    id: header

    property string title
    property bool mobile: false

    signal viewAll()

    spacing: 12

    Text {
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Layout.fillWidth: true
        text: header.title
        color: AppTheme.onSurface
        font.pixelSize: header.mobile ? 20 : 22
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
    Button {
        objectName: "viewAllButton"
        text: "View all"
        Accessible.name: "View all: " + header.title
        flat: true
        focusPolicy: Qt.TabFocus
        font.pixelSize: 13
        palette.buttonText: AppTheme.textSecondary
        onClicked: header.viewAll()
    }
}
