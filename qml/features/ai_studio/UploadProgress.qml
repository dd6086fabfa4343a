import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// An upload under way: a bar with the bytes sent of the total ("12.3 MB of 48.0 MB") and a
// Cancel button that stops it. Shown only while `controller` sends files; after a cancel the
// form keeps everything entered.
ColumnLayout {
    id: root
    property StudioController controller
    readonly property bool active: !!controller && controller.uploading

    objectName: "uploadProgress"
    visible: active
    spacing: 6

    ProgressBar {
        objectName: "uploadProgressBar"
        Layout.fillWidth: true
        from: 0
        to: root.active ? Math.max(1, root.controller.totalBytes) : 1
        value: root.active ? root.controller.sentBytes : 0
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTr("Upload progress")
        Accessible.description: progressText.text
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Text {
            id: progressText
            objectName: "uploadProgressText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.active ? root.controller.progressText : ""
            color: AppTheme.textSecondary
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        StudioButton {
            id: cancelButton
            objectName: "uploadCancelButton"
            outlined: true
            text: qsTr("Cancel")
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Cancel upload")
            Keys.onReturnPressed: cancelButton.clicked()
            Keys.onEnterPressed: cancelButton.clicked()
            onClicked: if (root.controller) root.controller.cancel()
        }
    }
}
