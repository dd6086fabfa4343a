import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The feed failed to load: an error icon, the message and "Retry".
Item {
    id: root
    objectName: "ReleaseErrorState"

    signal retry()

    implicitHeight: 240

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 14
        WidgetIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "widget_error"
            size: 48
            color: AppTheme.error
        }
        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: "Failed to load releases"
            color: AppTheme.onSurface
            font.pixelSize: 16
        }
        Button {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            text: "Retry"
            focusPolicy: Qt.TabFocus
            onClicked: root.retry()
        }
    }
}
