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
        WizardArtistStep { wizard: wizardState }
    }
    Component {
        id: stepInfo
        WizardInfoStep {
            wizard: wizardState
            onDateRequested: datePicker.openOnChosenMonth()
        }
    }
    Component {
        id: stepAudio
        WizardAudioStep { wizard: wizardState }
    }
    Component {
        id: stepCredits
        WizardCreditsStep { wizard: wizardState }
    }
    Component {
        id: stepReview
        WizardReviewStep { wizard: wizardState }
    }
}
