import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import Orvane

// The release wizard: artist and type, release information, audio, credits, review; then a
// single or an album goes to moderation. Nothing is sent before the last step.
Item {
    id: screen
    objectName: "AiStudioWizardScreen"

    readonly property bool signedIn: AppScope.authStatus
    readonly property bool mobile: Responsive.isMobile(width)
    readonly property alias wizard: wizardState
    readonly property var stepLabels: [qsTr("Artist & Type"), qsTr("Release info"),
                                       qsTr("Audio file"), qsTr("Credits"), qsTr("Review")]

    function showSnack(text) {
        Notices.show(text)
    }

    ReleaseWizard {
        id: wizardState
        trackReleaseController: AppScope.trackReleaseController
        albumReleaseController: AppScope.albumReleaseController
        fileChooser: AppScope.fileChooser
        artists: screen.signedIn && artistsQuery.object ? artistsQuery.object.artists : []
        bands: screen.signedIn && bandsQuery.object && !bandsQuery.object.hasError ? bandsQuery.object.bands : []
        genres: screen.signedIn && genresQuery.object ? genresQuery.object.genres : []
        onSucceeded: {
            screen.showSnack(qsTr("Release submitted for moderation!"))
            AppScope.router.go("/ai-studio")
        }
        onFailed: (message) => screen.showSnack(StudioRules.errorMessage(message))
    }
    // The creator's lists load only for a signed-in user.
    Instantiator {
        id: artistsQuery
        active: screen.signedIn
        delegate: MyArtistsQuery { scope: AppScope }
    }
    Instantiator {
        id: bandsQuery
        active: screen.signedIn
        delegate: MyBandsQuery { scope: AppScope }
    }
    Instantiator {
        id: genresQuery
        active: screen.signedIn
        delegate: LaunchpadGenresQuery { scope: AppScope }
    }

    ColumnLayout {
        objectName: "wizardSignInGate"
        visible: !screen.signedIn
        anchors.centerIn: parent
        spacing: 12
        StudioIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "lock"
            size: 48
            color: AppTheme.textSecondary
        }
        Text {
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Sign in required")
            color: AppTheme.onSurface
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        StudioButton {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Sign in")
            onClicked: AppScope.router.go("/auth/sign-in")
        }
    }

    Flickable {
        id: flick
        visible: screen.signedIn
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: body
            x: Math.max(screen.mobile ? 16 : 32, (flick.width - width) / 2)
            y: 20
            width: Math.min(640, flick.width - 2 * (screen.mobile ? 16 : 32))
            spacing: 20

            WizardStepper {
                Layout.alignment: Qt.AlignHCenter
                labels: screen.stepLabels
                current: wizardState.step
                lineWidth: Math.max(16, Math.min(72, (body.width - 5 * 28) / 4 - 8))
            }

            Rectangle {
                objectName: "wizardStepCard"
                Layout.fillWidth: true
                implicitHeight: stepLoader.implicitHeight + 48
                radius: 16
                color: AppTheme.surface
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.06)
                Loader {
                    id: stepLoader
                    x: 24
                    y: 24
                    width: parent.width - 48
                    sourceComponent: [stepArtist, stepInfo, stepAudio, stepCredits,
                                      stepReview][wizardState.step]
                }
            }

            UploadProgress {
                Layout.fillWidth: true
                controller: wizardState.submitter
            }

            RowLayout {
                Layout.fillWidth: true
                StudioButton {
                    objectName: "wizardBack"
                    visible: wizardState.step > 0
                    outlined: true
                    text: "Back"
                    enabled: !wizardState.busy
                    onClicked: wizardState.back()
                }
                Item { Layout.fillWidth: true }
                StudioButton {
                    objectName: "wizardNext"
                    visible: wizardState.step < 4
                    text: "Next"
                    enabled: wizardState.canGoNext
                    onClicked: wizardState.next()
                }
                StudioButton {
                    objectName: "wizardSubmit"
                    visible: wizardState.step === 4
                    text: wizardState.busy ? qsTr("Submitting...") : qsTr("Submit for review")
                    iconName: "check"
                    busy: wizardState.busy
                    enabled: !wizardState.busy
                    onClicked: wizardState.submit()
                }
            }
        }
    }

    ReleaseDatePicker {
        id: datePicker
        wizard: wizardState
        onPicked: (dayKey) => wizardState.chooseReleaseDay(dayKey)
    }

    // --- steps ---

    Component {
        id: stepArtist
        ColumnLayout {
            spacing: 14
            SectionLabel { text: qsTr("Select Artist") }
            Rectangle {
                objectName: "noArtistsBox"
                Layout.fillWidth: true
                visible: wizardState.artistCount === 0
                implicitHeight: 120
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.04)
                ColumnLayout {
                    anchors.centerIn: parent
                    spacing: 10
                    HintText {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("You haven't created any artists yet")
                        font.pixelSize: 14
                    }
                    StudioButton {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("Create Artist")
                        iconName: "add"
                        onClicked: AppScope.router.go("/ai-studio/create")
                    }
                }
            }
            Flow {
                Layout.fillWidth: true
                visible: wizardState.artistCount > 0
                spacing: 10
                Repeater {
                    model: wizardState.artistCards
                    Rectangle {
                        id: artistCard
                        required property string itemId
                        required property string name
                        required property string imageUrl
                        required property int moderationStatus
                        readonly property bool approved: moderationStatus === ModerationStatus.Approved
                        readonly property bool selected: wizardState.artistId === itemId
                        objectName: "wizardArtistCard"
                        width: 140
                        height: 150
                        radius: 12
                        opacity: approved ? 1 : 0.4
                        color: Qt.rgba(1, 1, 1, 0.04)
                        border.width: selected ? 2 : 1
                        border.color: selected ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.08)
                        MouseArea {
                            anchors.fill: parent
                            enabled: artistCard.approved
                            cursorShape: artistCard.approved ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: wizardState.artistId = artistCard.itemId
                        }
                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 10
                            spacing: 6
                            StudioAvatar {
                                Layout.alignment: Qt.AlignHCenter
                                size: 64
                                surfaceColor: Qt.tint(AppTheme.surface, artistCard.color)
                                source: StudioRules.smallArtistImage(artistCard.imageUrl)
                            }
                            Text {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                text: artistCard.name
                                color: AppTheme.onSurface
                                font.pixelSize: 13
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Text {
                                textFormat: Text.PlainText
                                Layout.alignment: Qt.AlignHCenter
                                visible: !artistCard.approved
                                text: artistCard.moderationStatus === ModerationStatus.Pending
                                      ? qsTr("Pending") : qsTr("Rejected")
                                color: artistCard.moderationStatus === ModerationStatus.Pending
                                       ? "#F5A623" : "#E5484D"
                                font.pixelSize: 11
                            }
                        }
                    }
                }
            }
            SectionLabel { text: qsTr("Release Type") }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                SelectCard {
                    objectName: "typeSingle"
                    Layout.fillWidth: true
                    iconName: "music_note"
                    text: qsTr("Single")
                    subtitle: qsTr("One WAV track")
                    selected: !wizardState.isAlbum
                    onClicked: wizardState.releaseType = "single"
                }
                SelectCard {
                    objectName: "typeAlbum"
                    Layout.fillWidth: true
                    iconName: "album"
                    text: qsTr("Album / EP")
                    subtitle: qsTr("Multiple tracks")
                    selected: wizardState.isAlbum
                    onClicked: wizardState.releaseType = "album"
                }
            }
            StudioComboBox {
                objectName: "bandChoice"
                Layout.fillWidth: true
                visible: wizardState.bandCount > 0
                label: qsTr("Release as band")
                noneText: qsTr("No band (solo artist)")
                items: wizardState.bands
                currentId: wizardState.bandId
                onChosen: (id) => wizardState.bandId = id
            }
        }
    }

    Component {
        id: stepInfo
        ColumnLayout {
            spacing: 14
            StudioTextField {
                objectName: "releaseTitle"
                Layout.fillWidth: true
                label: wizardState.isAlbum ? qsTr("Album title") : qsTr("Release title")
                text: wizardState.title
                onEdited: (t) => wizardState.title = t
            }
            StudioComboBox {
                Layout.fillWidth: true
                label: qsTr("Genre")
                items: wizardState.genres
                currentId: wizardState.genreId
                onChosen: (id) => wizardState.genreId = id
            }
            RowLayout {
                spacing: 8
                StudioButton {
                    objectName: "releaseDateButton"
                    outlined: true
                    iconName: "calendar"
                    text: wizardState.releaseDateLabel !== "" ? wizardState.releaseDateLabel
                                                              : qsTr("Release date")
                    onClicked: datePicker.openOnChosenMonth()
                }
                ToolButton {
                    objectName: "clearReleaseDate"
                    visible: wizardState.releaseDateLabel !== ""
                    onClicked: wizardState.clearReleaseDate()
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
                source: wizardState.coverUrl
                onClicked: wizardState.pickCover()
            }
            HintText { text: "Min 1500×1500px, JPG/PNG" }
            HintText {
                objectName: "wizardCoverError"
                Layout.fillWidth: true
                visible: wizardState.coverError !== ""
                error: true
                text: wizardState.coverError
            }
        }
    }

    Component {
        id: stepAudio
        ColumnLayout {
            spacing: 14
            SectionLabel { text: qsTr("Audio file") }
            HintText {
                text: wizardState.isAlbum ? qsTr("Drop audio files here or click to browse")
                                          : qsTr("Upload WAV file (16-bit, 44.1kHz)")
            }
            StudioButton {
                objectName: "uploadWavButton"
                Layout.fillWidth: true
                visible: wizardState.isAlbum || !wizardState.hasAudio
                outlined: true
                iconName: "upload"
                text: wizardState.isAlbum ? "Upload WAV files" : "Upload WAV"
                onClicked: wizardState.isAlbum ? wizardState.pickAlbumFiles() : wizardState.pickAudio()
            }
            Rectangle {
                objectName: "singleAudioBox"
                Layout.fillWidth: true
                visible: !wizardState.isAlbum && wizardState.hasAudio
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
                            text: wizardState.audioFileName
                            color: AppTheme.onSurface
                            font.pixelSize: 14
                            elide: Text.ElideMiddle
                        }
                        HintText { text: wizardState.audioInfo }
                    }
                    ToolButton {
                        objectName: "clearAudio"
                        onClicked: wizardState.clearAudio()
                        contentItem: StudioIcon { name: "close"; size: 18; color: AppTheme.textSecondary }
                    }
                }
            }
            HintText {
                objectName: "wizardAudioError"
                Layout.fillWidth: true
                visible: wizardState.audioError !== ""
                error: true
                text: wizardState.audioError
            }
            Rectangle {
                Layout.fillWidth: true
                visible: wizardState.isAlbum && wizardState.trackCount === 0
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
                visible: wizardState.isAlbum && wizardState.trackCount > 0
                spacing: 6
                Repeater {
                    model: wizardState.albumTracks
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
                            onEdited: (t) => wizardState.setTrackTitle(trackRow.index, t)
                        }
                        HintText { text: trackRow.durationText }
                        AbstractButton {
                            objectName: "explicitToggle"
                            implicitWidth: 26
                            implicitHeight: 26
                            onClicked: wizardState.toggleTrackExplicit(trackRow.index)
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
                            onClicked: wizardState.moveTrackUp(trackRow.index)
                            contentItem: StudioIcon { name: "arrow_up"; size: 16; color: AppTheme.textSecondary }
                        }
                        ToolButton {
                            objectName: "moveDown"
                            opacity: trackRow.isLast ? 0 : 1
                            enabled: !trackRow.isLast
                            onClicked: wizardState.moveTrackDown(trackRow.index)
                            contentItem: StudioIcon { name: "arrow_down"; size: 16; color: AppTheme.textSecondary }
                        }
                        ToolButton {
                            objectName: "removeTrack"
                            onClicked: wizardState.removeTrack(trackRow.index)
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
    }

    Component {
        id: stepCredits
        ColumnLayout {
            spacing: 14
            StudioTextField {
                objectName: "musicAuthor"
                Layout.fillWidth: true
                label: qsTr("Music author")
                text: wizardState.musicAuthor
                onEdited: (t) => wizardState.musicAuthor = t
            }
            StudioTextField {
                objectName: "lyricsAuthor"
                Layout.fillWidth: true
                label: qsTr("Lyrics author")
                text: wizardState.lyricsAuthor
                onEdited: (t) => wizardState.lyricsAuthor = t
            }
            StudioSwitch {
                Layout.fillWidth: true
                label: qsTr("Explicit content")
                checked: wizardState.isExplicit
                onToggled: (on) => wizardState.isExplicit = on
            }
            StudioTextField {
                Layout.fillWidth: true
                visible: !wizardState.isAlbum
                label: qsTr("Lyrics")
                minLines: 5
                maxLines: 10
                text: wizardState.lyrics
                onEdited: (t) => wizardState.lyrics = t
            }
        }
    }

    Component {
        id: stepReview
        ColumnLayout {
            spacing: 10
            SectionLabel { text: qsTr("Review") }
            StudioImage {
                objectName: "reviewCover"
                visible: wizardState.coverUrl.toString() !== ""
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                radius: 8
                source: wizardState.coverUrl.toString()
                surfaceColor: AppTheme.surface
            }
            ReviewRow { Layout.fillWidth: true; label: "Type"; value: wizardState.isAlbum ? "Album / EP" : "Single" }
            ReviewRow { Layout.fillWidth: true; label: "Title"; value: wizardState.title }
            ReviewRow { Layout.fillWidth: true; label: "Artist"; value: wizardState.artistName }
            ReviewRow { Layout.fillWidth: true; visible: wizardState.bandId !== ""; label: "Band"; value: wizardState.bandName }
            ReviewRow { Layout.fillWidth: true; label: "Genre"; value: wizardState.genreName }
            ReviewRow { Layout.fillWidth: true; label: "Release date"; value: wizardState.releaseDateLabel }
            ReviewRow { Layout.fillWidth: true; visible: wizardState.isAlbum; label: "Tracks"; value: String(wizardState.trackCount) }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 132
                visible: wizardState.isAlbum
                spacing: 4
                Repeater {
                    model: wizardState.albumTracks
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
            ReviewRow { Layout.fillWidth: true; visible: !wizardState.isAlbum; label: "Audio"; value: wizardState.audioFileName }
            ReviewRow {
                Layout.fillWidth: true
                visible: !wizardState.isAlbum
                label: "Duration"
                value: wizardState.audioDuration >= 1 ? StudioRules.minutesSeconds(wizardState.audioDuration) : ""
            }
            ReviewRow { Layout.fillWidth: true; label: "Music by"; value: wizardState.musicAuthor }
            ReviewRow { Layout.fillWidth: true; label: "Lyrics by"; value: wizardState.lyricsAuthor }
            ReviewRow { Layout.fillWidth: true; label: "Explicit"; value: wizardState.isExplicit ? "Yes" : "No" }
        }
    }
}
