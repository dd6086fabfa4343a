import QtQuick
import QtQuick.Layouts
import Orvane

// A failed load: an error icon, the message and a retry button.
ColumnLayout {
    id: root

    property string message
    signal retry()

    spacing: 0

    WidgetIcon {
        Layout.alignment: Qt.AlignHCenter
        name: "library_error_outline"
        size: 48
        color: Qt.rgba(AppTheme.error.r, AppTheme.error.g, AppTheme.error.b, 0.8)
    }
    Item { implicitHeight: 16 }
    Text {
        objectName: "errorMessage"
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 480
        text: root.message
        color: AppTheme.onSurface
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 6
        elide: Text.ElideRight
    }
    Item { implicitHeight: 12 }
    LibraryButton {
        objectName: "retryButton"
        Layout.alignment: Qt.AlignHCenter
        iconName: "library_refresh"
        text: "Retry"
        onClicked: root.retry()
    }
}
