import QtQuick
import QtQuick.Layouts
import Orvane

// The release wizard's last step: everything that will be sent, to check before submitting.
ColumnLayout {
    id: step
    required property ReleaseWizard wizard
    spacing: 10
    SectionLabel { text: qsTr("Review") }
    StudioImage {
        objectName: "reviewCover"
        visible: step.wizard.coverUrl.toString() !== ""
        Layout.preferredWidth: 120
        Layout.preferredHeight: 120
        radius: 8
        source: step.wizard.coverUrl.toString()
        surfaceColor: AppTheme.surface
    }
    ReviewRow { Layout.fillWidth: true; label: "Type"; value: step.wizard.isAlbum ? "Album / EP" : "Single" }
    ReviewRow { Layout.fillWidth: true; label: "Title"; value: step.wizard.title }
    ReviewRow { Layout.fillWidth: true; label: "Artist"; value: step.wizard.artistName }
    ReviewRow { Layout.fillWidth: true; visible: step.wizard.bandId !== ""; label: "Band"; value: step.wizard.bandName }
    ReviewRow { Layout.fillWidth: true; label: "Genre"; value: step.wizard.genreName }
    ReviewRow { Layout.fillWidth: true; label: "Release date"; value: step.wizard.releaseDateLabel }
    ReviewRow { Layout.fillWidth: true; visible: step.wizard.isAlbum; label: "Tracks"; value: String(step.wizard.trackCount) }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 132
        visible: step.wizard.isAlbum
        spacing: 4
        Repeater {
            model: step.wizard.albumTracks
            Row {
                required property int number
                required property string title
                required property string durationText
                required property bool isExplicit
                spacing: 8
                HintText { text: parent.number + ". " + parent.title + "  " + parent.durationText }
                Text {
                    textFormat: Text.PlainText
                    visible: parent.isExplicit
                    text: "E"
                    color: "#E5484D"
                    font.pixelSize: 11
                    font.weight: Font.Bold
                }
            }
        }
    }
    ReviewRow { Layout.fillWidth: true; visible: !step.wizard.isAlbum; label: "Audio"; value: step.wizard.audioFileName }
    ReviewRow {
        Layout.fillWidth: true
        visible: !step.wizard.isAlbum
        label: "Duration"
        value: step.wizard.audioDuration >= 1 ? StudioRules.minutesSeconds(step.wizard.audioDuration) : ""
    }
    ReviewRow { Layout.fillWidth: true; label: "Music by"; value: step.wizard.musicAuthor }
    ReviewRow { Layout.fillWidth: true; label: "Lyrics by"; value: step.wizard.lyricsAuthor }
    ReviewRow { Layout.fillWidth: true; label: "Explicit"; value: step.wizard.isExplicit ? "Yes" : "No" }
}
