import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// Proposes a change to an approved artist, band or track: only the fields that differ, plus an
// optional new image, go to review.
Dialog {
    id: dialog
    objectName: "EntityEditDialog"
    signal submitted()

    property EntityEditForm form: null

    function openFor(entityType, entityId, values) {
        if (form)
            form.destroy()
        form = formComponent.createObject(dialog, { entityType: entityType, entityId: entityId,
                                                     initialValues: values })
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 480
    height: Math.min(implicitHeight, parent ? parent.height - 40 : implicitHeight)
    modal: true
    closePolicy: form && form.busy ? Popup.NoAutoClose : Popup.CloseOnEscape
    padding: 20

    Component {
        id: formComponent
        EntityEditForm {
            controller: AppScope.pendingEditController
            fileChooser: AppScope.fileChooser
            onSucceeded: {
                dialog.close()
                dialog.submitted()
            }
        }
    }

    LaunchpadGenresQuery { id: genres; scope: AppScope }

    background: Rectangle {
        radius: 16
        color: AppTheme.surface
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
    header: Text {
        textFormat: Text.PlainText
        leftPadding: 20
        topPadding: 20
        text: dialog.form ? dialog.form.title : ""
        color: AppTheme.onSurface
        font.pixelSize: 20
        font.weight: Font.Bold
    }

    contentItem: ScrollView {
        ScrollBar.vertical: PageScrollBar {}
        ScrollBar.horizontal: PageScrollBar {}
        clip: true
        contentWidth: availableWidth
        ColumnLayout {
            width: parent.width
            spacing: 12
            Repeater {
                model: dialog.form ? dialog.form.keys : []
                Loader {
                    required property string modelData
                    Layout.fillWidth: true
                    sourceComponent: modelData === "genre_id" ? genreField
                                   : modelData === "is_explicit" ? explicitField : textField
                    onLoaded: item.key = modelData
                }
            }
            Text {
                textFormat: Text.PlainText
                text: dialog.form ? dialog.form.imageTitle : ""
                color: AppTheme.textSecondary
                font.pixelSize: 13
            }
            ImageBox {
                objectName: "editImageBox"
                surfaceColor: AppTheme.surface
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
                source: dialog.form ? dialog.form.imageUrl : ""
                enabled: !!dialog.form && !dialog.form.busy
                onClicked: dialog.form.pickImage()
            }
            Text {
                textFormat: Text.PlainText
                visible: !!dialog.form && dialog.form.imageFileName !== ""
                text: dialog.form ? dialog.form.imageFileName : ""
                color: AppTheme.primary
                font.pixelSize: 12
            }
            Text {
                objectName: "editMessage"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: !!dialog.form && dialog.form.message !== ""
                text: dialog.form ? dialog.form.message : ""
                color: "#E5484D"
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
            }
            UploadProgress {
                Layout.fillWidth: true
                controller: dialog.form ? dialog.form.submitter : null
            }
        }
    }

    footer: RowLayout {
        spacing: 10
        Item { Layout.fillWidth: true }
        StudioButton {
            Layout.bottomMargin: 20
            outlined: true
            text: "Cancel"
            // While files go out, the upload's own Cancel stops them instead.
            visible: !dialog.form || !dialog.form.submitter || !dialog.form.submitter.uploading
            enabled: !!dialog.form && !dialog.form.busy
            onClicked: dialog.close()
        }
        StudioButton {
            objectName: "editSubmitButton"
            Layout.rightMargin: 20
            Layout.bottomMargin: 20
            text: "Submit for review"
            iconName: "check"
            busy: !!dialog.form && dialog.form.busy
            enabled: !!dialog.form && !dialog.form.busy
            onClicked: dialog.form.submit()
        }
    }

    Component {
        id: textField
        StudioTextField {
            property string key
            readonly property var labels: ({ name: "Name", title: "Title", bio: "Bio",
                                             lyrics: "Lyrics", origin_city: "City",
                                             origin_country: "Country" })
            label: labels[key] || ""
            minLines: key === "bio" ? 3 : key === "lyrics" ? 4 : 1
            maxLines: key === "bio" ? 5 : key === "lyrics" ? 6 : 1
            text: !!dialog.form && key ? String(dialog.form.value(key)) : ""
            onEdited: (t) => dialog.form.setValue(key, t)
        }
    }
    Component {
        id: genreField
        StudioComboBox {
            property string key
            label: "Genre"
            items: genres.genres
            currentId: !!dialog.form && key ? String(dialog.form.value(key)) : ""
            onChosen: (id) => dialog.form.setValue(key, id)
        }
    }
    Component {
        id: explicitField
        StudioSwitch {
            property string key
            label: "Explicit content"
            checked: !!dialog.form && key ? dialog.form.value(key) === true : false
            onToggled: (on) => dialog.form.setValue(key, on)
        }
    }
}
