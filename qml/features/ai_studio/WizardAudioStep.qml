import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The release wizard's third step: the single's WAV file, or the album's files with their
// titles, explicit marks and order.
ColumnLayout {
    id: step
    required property ReleaseWizard wizard
    spacing: 14
    SectionLabel { text: qsTr("Audio file") }
    HintText {
        text: step.wizard.isAlbum ? qsTr("Drop audio files here or click to browse")
                                  : qsTr("Upload WAV file (16-bit, 44.1kHz)")
    }
    StudioButton {
        objectName: "uploadWavButton"
        Layout.fillWidth: true
        visible: step.wizard.isAlbum || !step.wizard.hasAudio
        outlined: true
        iconName: "upload"
        text: step.wizard.isAlbum ? "Upload WAV files" : "Upload WAV"
        onClicked: step.wizard.isAlbum ? step.wizard.pickAlbumFiles() : step.wizard.pickAudio()
    }
    Rectangle {
        objectName: "singleAudioBox"
        Layout.fillWidth: true
        visible: !step.wizard.isAlbum && step.wizard.hasAudio
        implicitHeight: 64
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.05)
        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12
            StudioIcon { name: "audio_file"; size: 28; color: AppTheme.primary }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: step.wizard.audioFileName
                    color: AppTheme.onSurface
                    font.pixelSize: 14
                    elide: Text.ElideMiddle
                }
                HintText { text: step.wizard.audioInfo }
            }
            ToolButton {
                objectName: "clearAudio"
                onClicked: step.wizard.clearAudio()
                contentItem: StudioIcon { name: "close"; size: 18; color: AppTheme.textSecondary }
            }
        }
    }
    HintText {
        objectName: "wizardAudioError"
        Layout.fillWidth: true
        visible: step.wizard.audioError !== ""
        error: true
        text: step.wizard.audioError
    }
    Rectangle {
        Layout.fillWidth: true
        visible: step.wizard.isAlbum && step.wizard.trackCount === 0
        implicitHeight: 80
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.04)
        HintText {
            anchors.centerIn: parent
            text: qsTr("No audio files uploaded yet")
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: step.wizard.isAlbum && step.wizard.trackCount > 0
        spacing: 6
        Repeater {
            model: step.wizard.albumTracks
            RowLayout {
                id: trackRow
                required property int index
                required property int number
                required property string title
                required property string durationText
                required property bool isExplicit
                required property bool isLast
                objectName: "albumTrackRow"
                Layout.fillWidth: true
                spacing: 8
                Text {
                    textFormat: Text.PlainText
                    Layout.preferredWidth: 24
                    text: String(trackRow.number)
                    color: AppTheme.textSecondary
                    font.pixelSize: 13
                }
                StudioTextField {
                    Layout.fillWidth: true
                    text: trackRow.title
                    onEdited: (t) => step.wizard.setTrackTitle(trackRow.index, t)
                }
                HintText { text: trackRow.durationText }
                AbstractButton {
                    objectName: "explicitToggle"
                    implicitWidth: 26
                    implicitHeight: 26
                    onClicked: step.wizard.toggleTrackExplicit(trackRow.index)
                    background: Rectangle {
                        radius: 4
                        color: trackRow.isExplicit ? "#E5484D" : Qt.rgba(1, 1, 1, 0.08)
                    }
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: "E"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: "white"
                        font.pixelSize: 12
                        font.weight: Font.Bold
                    }
                }
                ToolButton {
                    objectName: "moveUp"
                    opacity: trackRow.index > 0 ? 1 : 0
                    enabled: trackRow.index > 0
                    onClicked: step.wizard.moveTrackUp(trackRow.index)
                    contentItem: StudioIcon { name: "arrow_up"; size: 16; color: AppTheme.textSecondary }
                }
                ToolButton {
                    objectName: "moveDown"
                    opacity: trackRow.isLast ? 0 : 1
                    enabled: !trackRow.isLast
                    onClicked: step.wizard.moveTrackDown(trackRow.index)
                    contentItem: StudioIcon { name: "arrow_down"; size: 16; color: AppTheme.textSecondary }
                }
                ToolButton {
                    objectName: "removeTrack"
                    onClicked: step.wizard.removeTrack(trackRow.index)
                    contentItem: StudioIcon { name: "delete"; size: 16; color: AppTheme.textSecondary }
                }
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: isrc.implicitHeight + 20
        radius: 8
        color: Qt.rgba(0.96, 0.65, 0.14, 0.12)
        Text {
            id: isrc
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.margins: 10
            text: qsTr("ISRC code will be assigned automatically after approval")
            color: "#F5A623"
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }
    }
}
