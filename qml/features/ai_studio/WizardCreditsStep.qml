import QtQuick
import QtQuick.Layouts
import Orvane

// The release wizard's fourth step: the authors, the explicit mark and a single's lyrics.
ColumnLayout {
    id: step
    required property ReleaseWizard wizard
    spacing: 14
    StudioTextField {
        objectName: "musicAuthor"
        Layout.fillWidth: true
        label: qsTr("Music author")
        text: step.wizard.musicAuthor
        onEdited: (t) => step.wizard.musicAuthor = t
    }
    StudioTextField {
        objectName: "lyricsAuthor"
        Layout.fillWidth: true
        label: qsTr("Lyrics author")
        text: step.wizard.lyricsAuthor
        onEdited: (t) => step.wizard.lyricsAuthor = t
    }
    StudioSwitch {
        Layout.fillWidth: true
        label: qsTr("Explicit content")
        checked: step.wizard.isExplicit
        onToggled: (on) => step.wizard.isExplicit = on
    }
    StudioTextField {
        Layout.fillWidth: true
        visible: !step.wizard.isAlbum
        label: qsTr("Lyrics")
        minLines: 5
        maxLines: 10
        text: step.wizard.lyrics
        onEdited: (t) => step.wizard.lyrics = t
    }
}
