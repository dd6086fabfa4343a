import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// Launchpad: the creator's artists, bands and releases with their moderation state, a few
// figures, and the ways into the three creation flows.
Item {
    id: screen
    objectName: "AiStudioScreen"

    readonly property bool signedIn: AppScope.authStatus
    readonly property bool mobile: Responsive.isMobile(width)
    readonly property var dashboard: content.item ? content.item.dashboard : null

    function go(path) { AppScope.router.go(path) }
    function showSnack(text) {
        Notices.show(text)
    }

    // Signed out: the gate only.
    ColumnLayout {
        objectName: "SignInGate"
        visible: !screen.signedIn
        anchors.centerIn: parent
        spacing: 12
        StudioIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "rocket"
            size: 56
            color: AppTheme.primary
        }
        Text {
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Sign in required")
            color: AppTheme.onSurface
            font.pixelSize: 22
            font.weight: Font.Bold
        }
        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Sign in to access Launchpad and manage your releases")
            color: AppTheme.textSecondary
            font.pixelSize: 14
        }
        StudioButton {
            Layout.alignment: Qt.AlignHCenter
            objectName: "gateSignInButton"
            text: qsTr("Sign in")
            onClicked: screen.go("/auth/sign-in")
        }
    }

    Loader {
        id: content
        anchors.fill: parent
        active: screen.signedIn
        sourceComponent: dashboardComponent
    }

    Component {
        id: dashboardComponent

        Item {
            id: board
            readonly property alias dashboard: studioState
            readonly property bool listsLoading: artistsQuery.loading || bandsQuery.loading
                                                 || tracksQuery.loading

            MyArtistsQuery { id: artistsQuery; scope: AppScope }
            MyBandsQuery { id: bandsQuery; scope: AppScope }
            MyTracksQuery { id: tracksQuery; scope: AppScope }
            MyPendingEditsQuery { id: editsQuery; scope: AppScope }

            StudioDashboard {
                id: studioState
                artists: artistsQuery.artists
                bands: bandsQuery.hasError ? [] : bandsQuery.bands
                tracks: tracksQuery.tracks
                pendingEdits: editsQuery.edits
            }

            BusyIndicator {
                objectName: "studioLoading"
                anchors.centerIn: parent
                running: board.listsLoading
                visible: running
            }

            StudioCreateView {
                studio: studioState
                visible: !board.listsLoading && studioState.createView
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 48
                width: Math.min(600, parent.width - 32)
            }

            Flickable {
                id: flick
                objectName: "dashboardScroll"
                visible: !board.listsLoading && !studioState.createView
                anchors.fill: parent
                contentWidth: width
                contentHeight: page.implicitHeight + page.anchors.topMargin
                               + (screen.mobile ? 24 : 28)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: PageScrollBar {}

                ColumnLayout {
                    id: page
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: screen.mobile ? 16 : 24
                    anchors.rightMargin: screen.mobile ? 16 : 24
                    anchors.topMargin: screen.mobile ? 16 : 20
                    spacing: 20

                    LaunchpadHeader {
                        Layout.fillWidth: true
                        onCreateNewRequested: chooser.open()
                    }
                    LaunchpadHeroBanner {
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        onCreateTrackRequested: studioState.openCreateView("tracks")
                        onImportAudioRequested: screen.go("/ai-studio/wizard")
                    }
                    QuickActionStrip {
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        // Main column: toolbar and the selected list.
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            spacing: 14
                            LaunchpadToolbar {
                                Layout.fillWidth: true
                                studio: studioState
                            }
                            ProfileSection {
                                Layout.fillWidth: true
                                visible: studioState.tab !== "tracks"
                                studio: studioState
                                onEditRequested: (type, id, values) => editDialog.openFor(type, id, values)
                            }
                            ReleasesSection {
                                Layout.fillWidth: true
                                visible: studioState.tab === "tracks"
                                studio: studioState
                                onResubmitRequested: (track) => resubmitDialog.openFor(track)
                                onEditRequested: (type, id, values) => editDialog.openFor(type, id, values)
                            }
                        }

                        StudioSideColumn {
                            Layout.preferredWidth: 300
                            Layout.maximumWidth: 300
                            Layout.alignment: Qt.AlignTop
                            visible: !screen.mobile
                            studio: studioState
                        }
                    }
                }
            }

            CreateTypeChooser {
                id: chooser
                onChosen: (tab) => studioState.openCreateView(tab)
            }
            EntityEditDialog {
                id: editDialog
                onSubmitted: screen.showSnack("Edit submitted for review")
            }
            ResubmitDialog {
                id: resubmitDialog
                onSubmitted: screen.showSnack(qsTr("Release submitted for moderation!"))
            }
        }
    }
}
