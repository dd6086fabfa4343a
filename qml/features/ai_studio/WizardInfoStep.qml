import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The release wizard's second step: title, genre, release date and cover. The date comes from
// the screen's date picker, asked for with dateRequested().
ColumnLayout {
    id: step
    required property ReleaseWizard wizard
    // The date button was pressed: the screen opens its picker.
    signal dateRequested()
    spacing: 14
    StudioTextField {
        objectName: "releaseTitle"
        Layout.fillWidth: true
        label: step.wizard.isAlbum ? qsTr("Album title") : qsTr("Release title")
        text: step.wizard.title
        onEdited: (t) => step.wizard.title = t
    }
    StudioComboBox {
        Layout.fillWidth: true
        label: qsTr("Genre")
        items: step.wizard.genres
        currentId: step.wizard.genreId
        onChosen: (id) => step.wizard.genreId = id
    }
    RowLayout {
        spacing: 8
        StudioButton {
            objectName: "releaseDateButton"
            outlined: true
            iconName: "calendar"
            text: step.wizard.releaseDateLabel !== "" ? step.wizard.releaseDateLabel
                                                      : qsTr("Release date")
            onClicked: step.dateRequested()
        }
        ToolButton {
            objectName: "clearReleaseDate"
            visible: step.wizard.releaseDateLabel !== ""
            onClicked: step.wizard.clearReleaseDate()
            contentItem: StudioIcon { name: "close"; size: 18; color: AppTheme.textSecondary }
        }
    }
    SectionLabel { text: qsTr("Cover art") }
    ImageBox {
        objectName: "wizardCoverBox"
        surfaceColor: AppTheme.surface
        Layout.preferredWidth: 160
        Layout.preferredHeight: 160
        prompt: qsTr("Upload cover image (JPG/PNG)")
        source: step.wizard.coverUrl
        onClicked: step.wizard.pickCover()
    }
    HintText { text: "Min 1500×1500px, JPG/PNG" }
    HintText {
        objectName: "wizardCoverError"
        Layout.fillWidth: true
        visible: step.wizard.coverError !== ""
        error: true
        text: step.wizard.coverError
    }
}
