import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import Orvane

// Sets up a band: photo, name, genre, origin, active year, bio and members chosen from the
// creator's approved artists.
StudioFormPage {
    id: screen
    objectName: "AiBandCreateScreen"
    title: qsTr("Create Band")

    BandCreateForm {
        id: form
        controller: AppScope.bandCreateController
        fileChooser: AppScope.fileChooser
        artists: screen.artistsQuery ? screen.artistsQuery.artists : []
        onSucceeded: {
            screen.showSnack(qsTr("Band created successfully"))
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
    Instantiator {
        id: artistsLoader
        active: AppScope.authStatus
        delegate: MyArtistsQuery { scope: AppScope }
    }
    readonly property var genres: genresLoader.object
    readonly property var artistsQuery: artistsLoader.object

    HintText {
        text: qsTr("Set up a band profile and add members")
        font.pixelSize: 14
    }
    SectionLabel { text: qsTr("Band photo") }
    ImageBox {
        objectName: "photoBox"
        Layout.preferredWidth: 120
        Layout.preferredHeight: 120
        round: true
        iconName: "camera"
        prompt: qsTr("Upload avatar")
        source: form.photoUrl
        enabled: !form.busy
        onClicked: form.pickPhoto()
    }
    HintText { text: "Min 500×500px, JPG/PNG" }
    HintText {
        objectName: "photoError"
        Layout.fillWidth: true
        visible: form.photoError !== ""
        error: true
        text: form.photoError
    }
    StudioTextField {
        objectName: "bandName"
        Layout.fillWidth: true
        label: qsTr("Band name")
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
        Layout.fillWidth: true
        visible: !!screen.genres && screen.genres.hasValue && !screen.genres.hasError
        label: qsTr("Genre")
        items: screen.genres ? screen.genres.genres : []
        currentId: form.genreId
        onChosen: (id) => form.genreId = id
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        StudioTextField {
            Layout.fillWidth: true
            label: qsTr("City")
            text: form.city
            onEdited: (t) => form.city = t
        }
        StudioTextField {
            Layout.fillWidth: true
            label: qsTr("Country")
            text: form.country
            onEdited: (t) => form.country = t
        }
    }
    StudioTextField {
        Layout.fillWidth: true
        label: qsTr("Active since (year)")
        hint: "e.g. 2020"
        numeric: true
        text: form.yearText
        onEdited: (t) => form.yearText = t
    }
    StudioTextField {
        Layout.fillWidth: true
        label: qsTr("Bio")
        minLines: 3
        maxLines: 6
        text: form.bio
        onEdited: (t) => form.bio = t
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        SectionLabel { text: qsTr("Band members") }
        HintText { text: qsTr("Add your artists to this band") }
    }
    BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        visible: !!screen.artistsQuery && screen.artistsQuery.loading && !screen.artistsQuery.hasValue
        running: visible
    }
    HintText {
        Layout.fillWidth: true
        visible: !!screen.artistsQuery && screen.artistsQuery.hasError
        error: true
        text: screen.artistsQuery ? StudioRules.errorMessage(screen.artistsQuery.error) : ""
    }
    Rectangle {
        objectName: "noApprovedArtists"
        Layout.fillWidth: true
        visible: (!screen.artistsQuery || screen.artistsQuery.hasValue) && form.approvedArtists.length === 0
        implicitHeight: note.implicitHeight + 20
        radius: 8
        color: Qt.rgba(0.96, 0.65, 0.14, 0.12)
        Text {
            id: note
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.margins: 10
            text: qsTr("Create artists first to add them to the band")
            color: "#F5A623"
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: !!screen.artistsQuery && screen.artistsQuery.hasValue && form.approvedArtists.length > 0
        spacing: 10
        Repeater {
            model: form.members
            RowLayout {
                id: memberRow
                required property int index
                required property string artistId
                required property string roleText
                required property string imageUrl
                objectName: "memberRow"
                Layout.fillWidth: true
                spacing: 10
                StudioAvatar {
                    Layout.alignment: Qt.AlignBottom
                    size: 40
                    surfaceColor: AppTheme.background
                    source: StudioRules.smallArtistImage(memberRow.imageUrl)
                }
                StudioComboBox {
                    id: artistChoice
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBottom
                    label: qsTr("Select artist")
                    placeholder: qsTr("Select artist")
                    items: form.choicesFor(memberRow.index)
                    currentId: memberRow.artistId
                    onChosen: (id) => form.setMemberArtist(memberRow.index, id)
                    Connections {
                        target: form
                        function onChoicesChanged() {
                            artistChoice.items = form.choicesFor(memberRow.index)
                        }
                    }
                }
                StudioTextField {
                    Layout.preferredWidth: 160
                    Layout.alignment: Qt.AlignBottom
                    label: qsTr("Role")
                    hint: qsTr("e.g. Vocals, Guitar")
                    text: memberRow.roleText
                    onEdited: (t) => form.setMemberRole(memberRow.index, t)
                }
                ToolButton {
                    objectName: "removeMember"
                    Layout.alignment: Qt.AlignBottom
                    onClicked: form.removeMember(memberRow.index)
                    contentItem: StudioIcon { name: "delete"; size: 18; color: AppTheme.textSecondary }
                }
            }
        }
        StudioButton {
            objectName: "addMemberButton"
            outlined: true
            iconName: "add"
            text: qsTr("Add member")
            onClicked: form.addMember()
        }
    }

    UploadProgress {
        Layout.fillWidth: true
        controller: form.submitter
    }
    StudioButton {
        objectName: "createBandButton"
        Layout.preferredWidth: 240
        Layout.topMargin: 8
        text: form.busy ? qsTr("Creating band...") : qsTr("Create band")
        iconName: "check"
        busy: form.busy
        enabled: !form.busy
        onClicked: form.submit()
    }
}
