import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// Corrects a rejected track and sends it back to moderation.
Dialog {
    id: dialog
    objectName: "ResubmitDialog"
    signal submitted()

    property ResubmitForm form: null

    function openFor(track) {
        if (form)
            form.destroy()
        form = formComponent.createObject(dialog, { track: track })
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
        ResubmitForm {
            controller: AppScope.trackResubmitController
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
        text: qsTr("Edit & Resubmit")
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

            Rectangle {
                objectName: "rejectionReason"
                Layout.fillWidth: true
                visible: !!dialog.form && dialog.form.rejectionReason !== ""
                implicitHeight: reason.implicitHeight + 24
                radius: 10
                color: Qt.rgba(0.9, 0.28, 0.3, 0.12)
                border.width: 1
                border.color: Qt.rgba(0.9, 0.28, 0.3, 0.4)
                ColumnLayout {
                    id: reason
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 6
                    Row {
                        spacing: 6
                        StudioIcon { name: "warning"; size: 16; color: "#E5484D" }
                        Text {
                            textFormat: Text.PlainText
                            text: qsTr("Rejection reason")
                            color: "#E5484D"
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: dialog.form ? dialog.form.rejectionReason : ""
                        color: AppTheme.onSurface
                        font.pixelSize: 13
                        wrapMode: Text.WordWrap
                    }
                }
            }
            StudioTextField {
                objectName: "resubmitTitle"
                Layout.fillWidth: true
                label: qsTr("Release title")
                text: dialog.form ? dialog.form.track.title : ""
                onEdited: (t) => dialog.form.title = t
            }
            StudioComboBox {
                Layout.fillWidth: true
                label: qsTr("Genre")
                items: genres.genres
                currentId: dialog.form ? dialog.form.genreId : ""
                onChosen: (id) => dialog.form.genreId = id
            }
            StudioSwitch {
                Layout.fillWidth: true
                label: qsTr("Explicit content")
                checked: dialog.form ? dialog.form.isExplicit : false
                onToggled: (on) => dialog.form.isExplicit = on
            }
            StudioTextField {
                Layout.fillWidth: true
                label: qsTr("Lyrics")
                minLines: 3
                maxLines: 6
                text: dialog.form ? dialog.form.track.lyrics : ""
                onEdited: (t) => dialog.form.lyrics = t
            }
            Text {
                textFormat: Text.PlainText
                text: qsTr("Cover art")
                color: AppTheme.textSecondary
                font.pixelSize: 13
            }
            ImageBox {
                objectName: "resubmitCoverBox"
                surfaceColor: AppTheme.surface
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
                source: dialog.form ? dialog.form.coverUrl : ""
                enabled: !!dialog.form && !dialog.form.busy
                onClicked: dialog.form.pickCover()
            }
            Text {
                textFormat: Text.PlainText
                visible: !!dialog.form && dialog.form.coverFileName !== ""
                text: dialog.form ? dialog.form.coverFileName : ""
                color: AppTheme.primary
                font.pixelSize: 12
            }
            StudioButton {
                objectName: "replaceAudioButton"
                outlined: true
                iconName: "audio_file"
                text: !!dialog.form && dialog.form.audioFileName !== "" ? dialog.form.audioFileName
                                                                      : qsTr("Replace audio")
                enabled: !!dialog.form && !dialog.form.busy
                onClicked: dialog.form.pickAudio()
            }
            Text {
                objectName: "resubmitMessage"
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
            objectName: "resubmitButton"
            Layout.rightMargin: 20
            Layout.bottomMargin: 20
            text: qsTr("Resubmit")
            iconName: "check"
            busy: !!dialog.form && dialog.form.busy
            enabled: !!dialog.form && !dialog.form.busy
            onClicked: dialog.form.submit()
        }
    }
}
