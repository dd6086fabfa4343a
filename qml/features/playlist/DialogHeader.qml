import QtQuick
import QtQuick.Layouts
import Orvane

// A dialog's title with a close button, and a thin divider below.
ColumnLayout {
    id: root

    property string title
    signal closeRequested()

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Text {
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: root.title
            color: AppTheme.onSurface
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        LibraryIconButton {
            objectName: "dialogCloseButton"
            iconName: "library_close"
            tip: "Close"
            onClicked: root.closeRequested()
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: AppTheme.divider
    }
}
