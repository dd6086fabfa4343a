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
        for (let p = screen.parent; p; p = p.parent) {
            if (p.objectName === "AppShell") {
                p.snackBar.hide()
                p.snackBar.show(text)
                return
            }
        }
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
            readonly property alias dashboard: studio
            readonly property bool listsLoading: artistsQuery.loading || bandsQuery.loading
                                                 || tracksQuery.loading

            MyArtistsQuery { id: artistsQuery }
            MyBandsQuery { id: bandsQuery }
            MyTracksQuery { id: tracksQuery }
            MyPendingEditsQuery { id: editsQuery }

            StudioDashboard {
                id: studio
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

            // The create view: choose what to create, then go to its flow.
            ColumnLayout {
                id: createView
                objectName: "createView"
                visible: !board.listsLoading && studio.createView
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 48
                width: Math.min(600, parent.width - 32)
                spacing: 16
                readonly property var options: [
                    { tab: "artists", label: qsTr("Create Artist"), path: "/ai-studio/create" },
                    { tab: "tracks", label: qsTr("New Release"), path: "/ai-studio/wizard" },
                    { tab: "bands", label: qsTr("Create Band"), path: "/ai-studio/band-create" }
                ]
                readonly property var current: {
                    for (let i = 0; i < options.length; ++i)
                        if (options[i].tab === studio.tab)
                            return options[i]
                    return options[0]
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    Repeater {
                        model: createView.options
                        PillButton {
                            required property var modelData
                            objectName: "createTypeChip"
                            text: modelData.label
                            selected: studio.tab === modelData.tab
                            onClicked: studio.openCreateView(modelData.tab)
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignHCenter
                    text: createView.current.label
                    color: AppTheme.onSurface
                    font.pixelSize: 24
                    font.weight: Font.Bold
                }
                Text {
                    textFormat: Text.PlainText
                    Layout.alignment: Qt.AlignHCenter
                    text: "Choose what you want to create and continue to the dedicated flow."
                    color: AppTheme.textSecondary
                    font.pixelSize: 14
                }
                StudioButton {
                    objectName: "createContinueButton"
                    Layout.alignment: Qt.AlignHCenter
                    text: createView.current.label
                    iconName: "arrow_forward"
                    onClicked: screen.go(createView.current.path)
                }
            }

            Flickable {
                id: flick
                objectName: "dashboardScroll"
                visible: !board.listsLoading && !studio.createView
                anchors.fill: parent
                contentWidth: width
                contentHeight: page.implicitHeight + page.anchors.topMargin
                               + (screen.mobile ? 24 : 28)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: page
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: screen.mobile ? 16 : 24
                    anchors.rightMargin: screen.mobile ? 16 : 24
                    anchors.topMargin: screen.mobile ? 16 : 20
                    spacing: 20

                    // Header.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Row {
                                spacing: 10
                                Text {
                                    textFormat: Text.PlainText
                                    text: "Launchpad"
                                    color: AppTheme.onSurface
                                    font.pixelSize: 28
                                    font.weight: Font.Bold
                                }
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: pillText.implicitWidth + 14
                                    height: 22
                                    radius: 11
                                    color: Qt.rgba(0.11, 0.73, 0.33, 0.18)
                                    Text {
                                        id: pillText
                                        textFormat: Text.PlainText
                                        anchors.centerIn: parent
                                        text: "AI STUDIO"
                                        color: AppTheme.primary
                                        font.pixelSize: 10
                                        font.weight: Font.Bold
                                    }
                                }
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: "Create, collaborate and release AI music."
                                color: AppTheme.textSecondary
                                font.pixelSize: 14
                            }
                        }
                        StudioButton {
                            objectName: "tutorialButton"
                            outlined: true
                            text: "Tutorial & Guides"
                            iconName: "book"
                        }
                        StudioButton {
                            objectName: "createNewButton"
                            text: "Create New"
                            iconName: "add"
                            onClicked: chooser.open()
                        }
                    }

                    // Hero banner.
                    Rectangle {
                        objectName: "LaunchpadHeroBanner"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 220
                        radius: 16
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0.0; color: "#14532D" }
                            GradientStop { position: 0.6; color: "#0F3B2E" }
                            GradientStop { position: 1.0; color: "#1B1F3B" }
                        }
                        StudioIcon {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.rightMargin: 40
                            name: "sparkle"
                            size: 120
                            color: Qt.rgba(1, 1, 1, 0.12)
                        }
                        ColumnLayout {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.leftMargin: 28
                            anchors.rightMargin: 180
                            spacing: 10
                            Text {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: "Turn your ideas into AI music"
                                color: "white"
                                font.pixelSize: 26
                                font.weight: Font.Bold
                                wrapMode: Text.WordWrap
                            }
                            Text {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: "Describe your sound, choose a style, and let AI bring it to life."
                                color: Qt.rgba(1, 1, 1, 0.75)
                                font.pixelSize: 14
                                wrapMode: Text.WordWrap
                            }
                            Row {
                                spacing: 10
                                StudioButton {
                                    objectName: "createTrackButton"
                                    text: "Create a New Track"
                                    iconName: "music_note"
                                    onClicked: studio.openCreateView("tracks")
                                }
                                StudioButton {
                                    objectName: "importAudioButton"
                                    outlined: true
                                    text: "Import Audio"
                                    iconName: "upload"
                                    onClicked: screen.go("/ai-studio/wizard")
                                }
                            }
                        }
                    }

                    // Quick action tiles (informational).
                    ListView {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 72
                        orientation: ListView.Horizontal
                        spacing: 12
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: [
                            { icon: "sparkle", title: "AI Song Generator", text: "Generate songs from text or idea" },
                            { icon: "mic", title: "AI Voice & Vocals", text: "Create unique AI vocals" },
                            { icon: "equalizer", title: "AI Instrumental", text: "Generate custom instrumentals" },
                            { icon: "album", title: "AI Cover", text: "Reimagine any song with AI voice" }
                        ]
                        delegate: Rectangle {
                            required property var modelData
                            objectName: "QuickActionTile"
                            width: 250
                            height: 72
                            radius: 12
                            color: AppTheme.surface
                            border.width: 1
                            border.color: Qt.rgba(1, 1, 1, 0.06)
                            InfoTile {
                                anchors.fill: parent
                                anchors.margins: 14
                                iconName: parent.modelData.icon
                                title: parent.modelData.title
                                subtitle: parent.modelData.text
                            }
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        // Main column: toolbar and the selected list.
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignTop
                            spacing: 14

                            Row {
                                objectName: "LaunchpadToolbar"
                                spacing: 8
                                Repeater {
                                    // A fixed model: counts read in the delegate, so a new
                                    // list does not rebuild the buttons.
                                    model: [
                                        { tab: "artists", label: "Artists" },
                                        { tab: "tracks", label: "Releases" },
                                        { tab: "bands", label: "Bands" }
                                    ]
                                    PillButton {
                                        required property var modelData
                                        objectName: "toolbarTab_" + modelData.tab
                                        text: modelData.label
                                        trailingText: String(modelData.tab === "artists" ? studio.artists.length
                                                           : modelData.tab === "tracks" ? studio.tracks.length
                                                           : studio.bands.length)
                                        selected: studio.tab === modelData.tab
                                        onClicked: studio.tab = modelData.tab
                                    }
                                }
                            }
                            Row {
                                spacing: 8
                                Repeater {
                                    model: [
                                        { value: "all", label: "All" },
                                        { value: "PENDING", label: qsTr("Pending") },
                                        { value: "APPROVED", label: qsTr("Approved") },
                                        { value: "REJECTED", label: qsTr("Rejected") }
                                    ]
                                    PillButton {
                                        required property var modelData
                                        objectName: "filterPill_" + modelData.value
                                        implicitHeight: 28
                                        text: modelData.label
                                        selected: studio.filter === modelData.value
                                        onClicked: studio.filter = modelData.value
                                    }
                                }
                            }

                            // Artists and bands: a wrapping grid of cards.
                            EmptyState {
                                Layout.fillWidth: true
                                Layout.topMargin: 32
                                Layout.bottomMargin: 32
                                visible: studio.tab !== "tracks" && studio.profiles.count === 0
                                iconName: studio.tab === "bands" ? "groups" : "person"
                                title: studio.tab === "bands" ? qsTr("You haven't created any bands yet")
                                                             : qsTr("You haven't created any artists yet")
                                subtitle: studio.tab === "bands" ? qsTr("Create a band to release music as a group")
                                                                : qsTr("Create your first artist to start uploading music")
                            }
                            Flow {
                                objectName: "profileGrid"
                                Layout.fillWidth: true
                                visible: studio.tab !== "tracks"
                                spacing: 12
                                Repeater {
                                    model: studio.profiles
                                    delegate: Rectangle {
                                        id: card
                                        required property string itemId
                                        required property string name
                                        required property string imageUrl
                                        required property int moderationStatus
                                        required property bool pendingEdit
                                        required property var editValues
                                        readonly property bool isBand: studio.tab === "bands"
                                        readonly property string entityType: isBand ? "BAND" : "ARTIST"
                                        objectName: "profileCard"
                                        width: 180
                                        height: 200
                                        radius: 12
                                        color: cardMouse.containsMouse && isBand ? Qt.rgba(1, 1, 1, 0.07)
                                                                                 : AppTheme.surface
                                        border.width: 1
                                        border.color: Qt.rgba(1, 1, 1, 0.06)
                                        MouseArea {
                                            id: cardMouse
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: card.isBand ? Qt.PointingHandCursor : Qt.ArrowCursor
                                            onClicked: if (card.isBand) screen.go("/band/" + card.itemId)
                                        }
                                        ColumnLayout {
                                            anchors.fill: parent
                                            anchors.margins: 14
                                            spacing: 8
                                            StudioAvatar {
                                                Layout.alignment: Qt.AlignHCenter
                                                size: 88
                                                iconName: card.isBand ? "groups" : "person"
                                                source: card.isBand ? StudioRules.smallBandImage(card.imageUrl)
                                                                    : StudioRules.smallArtistImage(card.imageUrl)
                                            }
                                            Text {
                                                textFormat: Text.PlainText
                                                Layout.fillWidth: true
                                                horizontalAlignment: Text.AlignHCenter
                                                text: card.name
                                                color: AppTheme.onSurface
                                                font.pixelSize: 14
                                                font.weight: Font.DemiBold
                                                elide: Text.ElideRight
                                                maximumLineCount: 1
                                            }
                                            Item {
                                                Layout.fillWidth: true
                                                Layout.preferredHeight: 28
                                                Row {
                                                    anchors.centerIn: parent
                                                    spacing: 6
                                                    PendingEditBadge {
                                                        visible: card.pendingEdit
                                                        anchors.verticalCenter: parent.verticalCenter
                                                    }
                                                    StatusBadge {
                                                        visible: !card.pendingEdit
                                                        status: card.moderationStatus
                                                        anchors.verticalCenter: parent.verticalCenter
                                                    }
                                                    EditButton {
                                                        visible: card.moderationStatus === ModerationStatus.Approved
                                                                 && !card.pendingEdit
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        onClicked: editDialog.openFor(card.entityType, card.itemId,
                                                                                      card.editValues)
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // Releases: a paged table.
                            EmptyState {
                                Layout.fillWidth: true
                                Layout.topMargin: 32
                                Layout.bottomMargin: 32
                                visible: studio.tab === "tracks" && studio.filteredTrackCount === 0
                                iconName: "music_note"
                                title: qsTr("No releases yet")
                                subtitle: qsTr("Create a release using the wizard")
                            }
                            ColumnLayout {
                                objectName: "releaseTable"
                                Layout.fillWidth: true
                                visible: studio.tab === "tracks" && studio.filteredTrackCount > 0
                                spacing: 0
                                RowLayout {
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 12
                                    Layout.rightMargin: 12
                                    Layout.bottomMargin: 6
                                    spacing: 12
                                    Item { Layout.preferredWidth: 36 }
                                    Text { textFormat: Text.PlainText; Layout.fillWidth: true; Layout.preferredWidth: 3; text: "Title"; color: AppTheme.textSecondary; font.pixelSize: 12 }
                                    Text { textFormat: Text.PlainText; Layout.fillWidth: true; Layout.preferredWidth: 2; text: "Artist"; color: AppTheme.textSecondary; font.pixelSize: 12 }
                                    Text { textFormat: Text.PlainText; Layout.preferredWidth: 100; text: "Status"; color: AppTheme.textSecondary; font.pixelSize: 12 }
                                    Item { Layout.preferredWidth: 32 }
                                }
                                Rectangle { Layout.fillWidth: true; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
                                Repeater {
                                    model: studio.pageTracks
                                    TrackRow {
                                        required track
                                        required artistName
                                        required pendingEdit
                                        required property var editValues
                                        Layout.fillWidth: true
                                        onResubmitRequested: resubmitDialog.openFor(track)
                                        onEditRequested: editDialog.openFor("TRACK", track.id, editValues)
                                    }
                                }
                                RowLayout {
                                    objectName: "pager"
                                    Layout.alignment: Qt.AlignRight
                                    Layout.topMargin: 8
                                    visible: studio.pageCount > 1
                                    spacing: 6
                                    Text {
                                        objectName: "rangeText"
                                        textFormat: Text.PlainText
                                        text: studio.rangeText
                                        color: AppTheme.textSecondary
                                        font.pixelSize: 12
                                    }
                                    ToolButton {
                                        objectName: "pageBack"
                                        enabled: studio.canPageBack
                                        onClicked: studio.pageBack()
                                        contentItem: StudioIcon { name: "chevron_left"; size: 18; opacity: parent.enabled ? 1 : 0.3 }
                                    }
                                    ToolButton {
                                        objectName: "pageForward"
                                        enabled: studio.canPageForward
                                        onClicked: studio.pageForward()
                                        contentItem: StudioIcon { name: "chevron_right"; size: 18; opacity: parent.enabled ? 1 : 0.3 }
                                    }
                                }
                            }
                        }

                        // Side column.
                        ColumnLayout {
                            Layout.preferredWidth: 300
                            Layout.maximumWidth: 300
                            Layout.alignment: Qt.AlignTop
                            visible: !screen.mobile
                            spacing: 16

                            LaunchpadSideCard {
                                objectName: "studioOverview"
                                Layout.fillWidth: true
                                title: "Studio overview"
                                GridLayout {
                                    Layout.fillWidth: true
                                    columns: 2
                                    rowSpacing: 8
                                    columnSpacing: 8
                                    MetricTile { Layout.fillWidth: true; objectName: "metricProjects"; label: "Projects"; value: String(studio.projects) }
                                    MetricTile { Layout.fillWidth: true; objectName: "metricPublished"; label: "Published"; value: String(studio.published) }
                                    MetricTile { Layout.fillWidth: true; objectName: "metricPlays"; label: "Total plays"; value: studio.totalPlays }
                                    MetricTile { Layout.fillWidth: true; objectName: "metricPending"; label: "Pending"; value: String(studio.pendingEditCount) }
                                }
                            }
                            LaunchpadSideCard {
                                objectName: "recentActivity"
                                Layout.fillWidth: true
                                title: "Recent activity"
                                trailing: "View all"
                                Repeater {
                                    model: studio.recentActivity
                                    RowLayout {
                                        required property var modelData
                                        objectName: "RecentActivityTile"
                                        Layout.fillWidth: true
                                        spacing: 10
                                        Rectangle {
                                            Layout.preferredWidth: 36
                                            Layout.preferredHeight: 36
                                            radius: 4
                                            color: Qt.rgba(1, 1, 1, 0.1)
                                            clip: true
                                            Image {
                                                anchors.fill: parent
                                                source: parent.parent.modelData.imageUrl
                                                fillMode: Image.PreserveAspectCrop
                                                asynchronous: true
                                                visible: status === Image.Ready
                                            }
                                        }
                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            spacing: 2
                                            Text {
                                                textFormat: Text.PlainText
                                                Layout.fillWidth: true
                                                text: parent.parent.modelData.title
                                                color: AppTheme.onSurface
                                                font.pixelSize: 13
                                                elide: Text.ElideRight
                                                maximumLineCount: 1
                                            }
                                            Text {
                                                textFormat: Text.PlainText
                                                text: parent.parent.modelData.statusLine
                                                color: AppTheme.textSecondary
                                                font.pixelSize: 11
                                            }
                                        }
                                    }
                                }
                            }
                            LaunchpadSideCard {
                                Layout.fillWidth: true
                                title: "Resources"
                                InfoTile { Layout.fillWidth: true; objectName: "ResourceTile"; iconName: "book"; title: "AI Music Guide"; subtitle: "Learn how to create with AI" }
                                InfoTile { Layout.fillWidth: true; objectName: "ResourceTile"; iconName: "lightbulb"; title: "Best Practices"; subtitle: "Tips for better results" }
                                InfoTile { Layout.fillWidth: true; objectName: "ResourceTile"; iconName: "forum"; title: "Community"; subtitle: "Join the creator community" }
                            }
                        }
                    }
                }
            }

            CreateTypeChooser {
                id: chooser
                onChosen: (tab) => studio.openCreateView(tab)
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
