import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import Orvane

// Sets up a new artist profile: avatar, cover banner, name, genre, AI flag and bio.
StudioFormPage {
    id: screen
    objectName: "AiArtistCreateScreen"
    title: qsTr("Create Artist")

    ArtistCreateForm {
        id: form
        controller: AppScope.aiArtistCreateController
        fileChooser: AppScope.fileChooser
        onSucceeded: {
            screen.showSnack(qsTr("Artist created and sent for moderation"))
            AppScope.router.go("/ai-studio")
        }
        onFailed: (message) => screen.showSnack(StudioRules.errorMessage(message))
    }
    // The creator's data loads only for a signed-in user.
    Instantiator {
        id: genresLoader
        active: AppScope.authStatus
        delegate: LaunchpadGenresQuery { scope: AppScope }
    }
    readonly property var genres: genresLoader.object

    SectionLabel { text: qsTr("Avatar") }
    ImageBox {
        objectName: "avatarBox"
        Layout.preferredWidth: 120
        Layout.preferredHeight: 120
        round: true
        iconName: "camera"
        prompt: qsTr("Upload avatar")
        source: form.avatarUrl
        enabled: !form.busy
        onClicked: form.pickAvatar()
    }
    HintText { text: "Min 500×500px, JPG/PNG" }
    HintText {
        objectName: "avatarError"
        Layout.fillWidth: true
        visible: form.avatarError !== ""
        error: true
        text: form.avatarError
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        SectionLabel { text: qsTr("Cover banner") }
        HintText { text: qsTr("Optional — displayed on artist profile page") }
    }
    ImageBox {
        objectName: "coverBox"
        Layout.fillWidth: true
        Layout.preferredHeight: 100
        iconName: "panorama"
        prompt: qsTr("Upload cover banner")
        source: form.coverUrl
        enabled: !form.busy
        onClicked: form.pickCover()
    }
    HintText { text: "Min 1600×420px, JPG/PNG" }
    HintText {
        objectName: "coverError"
        Layout.fillWidth: true
        visible: form.coverError !== ""
        error: true
        text: form.coverError
    }

    StudioTextField {
        objectName: "artistName"
        Layout.fillWidth: true
        label: qsTr("Artist name")
        hint: "e.g. Neon Echo"
        text: form.name
        errorText: form.nameError
        onEdited: (t) => form.name = t
    }
    ProgressBar {
        Layout.fillWidth: true
        visible: !!screen.genres && screen.genres.loading && !screen.genres.hasValue
        indeterminate: true
    }
    StudioComboBox {
        objectName: "artistGenre"
        Layout.fillWidth: true
        visible: !!screen.genres && screen.genres.hasValue && !screen.genres.hasError
        label: qsTr("Genre")
        items: screen.genres ? screen.genres.genres : []
        currentId: form.genreId
        onChosen: (id) => form.genreId = id
    }
    StudioSwitch {
        objectName: "aiSwitch"
        Layout.fillWidth: true
        label: "AI-generated artist"
        checked: form.isAi
        onToggled: (on) => form.isAi = on
    }
    StudioTextField {
        objectName: "artistBio"
        Layout.fillWidth: true
        label: qsTr("Bio")
        minLines: 3
        maxLines: 6
        text: form.bio
        onEdited: (t) => form.bio = t
    }
    UploadProgress {
        Layout.fillWidth: true
        controller: form.submitter
    }
    StudioButton {
        objectName: "createArtistButton"
        Layout.preferredWidth: 240
        Layout.topMargin: 8
        text: qsTr("Create Artist")
        iconName: "check"
        busy: form.busy
        enabled: !form.busy
        onClicked: form.submit()
    }
}
