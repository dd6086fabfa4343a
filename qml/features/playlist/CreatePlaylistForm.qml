import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The create-playlist form of both create dialogs (signed in): title, description, public
// flag, the inline error, Cancel and Create.
ColumnLayout {
    id: root

    signal created(string playlistId)
    signal cancelled()

    readonly property alias form: formModel
    property alias titleField: titleInput

    function submit() { formModel.submit(titleInput.text, descriptionInput.text) }

    spacing: 0

    CreatePlaylistFormModel {
        id: formModel
        scope: AppScope
        libraryPlaylists: AppScope.libraryPlaylists
        onCreated: newId => root.created(newId)
    }

    DialogHeader {
        Layout.fillWidth: true
        title: "Create playlist"
        onCloseRequested: root.cancelled()
    }
    Item { implicitHeight: 12 }
    Text {
        textFormat: Text.PlainText
        text: "Title"
        color: AppTheme.textSecondary
        font.pixelSize: 12
    }
    TextField {
        id: titleInput
        objectName: "titleField"
        Layout.fillWidth: true
        placeholderText: "My Playlist"
        Accessible.name: "Title"
        enabled: !formModel.submitting
        focus: true
        onAccepted: root.submit()
    }
    Item { implicitHeight: 12 }
    Text {
        textFormat: Text.PlainText
        text: "Description (optional)"
        color: AppTheme.textSecondary
        font.pixelSize: 12
    }
    ScrollView {
        ScrollBar.vertical: PageScrollBar {}
        ScrollBar.horizontal: PageScrollBar {}
        Layout.fillWidth: true
        Layout.preferredHeight: 60
        TextArea {
            id: descriptionInput
            objectName: "descriptionField"
            textFormat: TextEdit.PlainText
            placeholderText: "Add a description"
            Accessible.name: "Description (optional)"
            enabled: !formModel.submitting
            wrapMode: TextEdit.Wrap
        }
    }
    Item { implicitHeight: 12 }
    RowLayout {
        Layout.fillWidth: true
        CheckBox {
            id: publicBox
            objectName: "publicCheckBox"
            Accessible.name: "Public playlist"
            Accessible.description: "Anyone can search for and play this playlist"
            checked: formModel.isPublic
            enabled: !formModel.submitting
            onToggled: formModel.isPublic = checkState === Qt.Checked
        }
        ColumnLayout {
            spacing: 2
            Text {
                textFormat: Text.PlainText
                text: "Public playlist"
                color: AppTheme.onSurface
                font.pixelSize: 14
            }
            Text {
                textFormat: Text.PlainText
                text: "Anyone can search for and play this playlist"
                color: AppTheme.textSecondary
                font.pixelSize: 12
            }
        }
    }
    Rectangle {
        objectName: "formError"
        visible: formModel.errorMessage !== ""
        Layout.fillWidth: true
        Layout.topMargin: 12
        implicitHeight: errorText.implicitHeight + 24
        radius: 8
        color: Qt.rgba(AppTheme.error.r, AppTheme.error.g, AppTheme.error.b, 0.2)
        Text {
            id: errorText
            objectName: "formErrorText"
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.margins: 12
            text: formModel.errorMessage
            color: AppTheme.error
            font.pixelSize: 13
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }
    }
    Item { Layout.fillHeight: true }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: 12
        LibraryButton {
            objectName: "cancelButton"
            kind: "text"
            text: "Cancel"
            enabled: !formModel.submitting
            onClicked: root.cancelled()
        }
        LibraryButton {
            objectName: "createButton"
            text: "Create"
            busy: formModel.submitting
            enabled: !formModel.submitting
            onClicked: root.submit()
        }
    }
}
