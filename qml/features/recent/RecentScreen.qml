import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "/recent": the signed-in user's recently played tracks, newest first.
Item {
    id: screen
    objectName: "RecentScreen"

    readonly property bool signedIn: AppScope.authStatus
    readonly property var history: AppScope.recentlyPlayed

    GuestLibraryView {
        objectName: "GuestView"
        anchors.fill: parent
        visible: !screen.signedIn
        iconName: "library_calendar"
        message: "Sign in to browse your listening history"
    }

    Loader {
        objectName: "recentLoader"
        anchors.fill: parent
        active: screen.signedIn
        sourceComponent: ColumnLayout {
            spacing: 0

            LibraryPageHeader {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 8
                title: "Recently Played"

                LibraryButton {
                    objectName: "playAllButton"
                    kind: "text"
                    text: "Play all"
                    enabled: screen.history.hasData && screen.history.count > 0
                    onClicked: {
                        if (AppScope.playerController)
                            AppScope.playerController.playTracks(screen.history.tracks, 0)
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                BusyIndicator {
                    anchors.centerIn: parent
                    visible: screen.history.loading
                    running: visible
                }
                ColumnLayout {
                    objectName: "RecentErrorState"
                    anchors.centerIn: parent
                    visible: screen.history.hasError
                    spacing: 0
                    WidgetIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "library_error_outline"
                        size: 48
                        color: Qt.rgba(AppTheme.error.r, AppTheme.error.g, AppTheme.error.b, 0.8)
                    }
                    Item { implicitHeight: 16 }
                    Text {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        text: "Failed to load recent plays"
                        color: AppTheme.onSurface
                        font.pixelSize: 16
                    }
                    Item { implicitHeight: 12 }
                    LibraryButton {
                        objectName: "retryButton"
                        Layout.alignment: Qt.AlignHCenter
                        iconName: "library_refresh"
                        text: "Retry"
                        onClicked: screen.history.refresh()
                    }
                }
                LibraryEmptyState {
                    objectName: "EmptyRecentState"
                    anchors.centerIn: parent
                    visible: screen.history.hasData && screen.history.count === 0
                    iconName: "library_history"
                    message: "No listening history yet"
                }
                ListView {
                    id: list
                    objectName: "recentList"
                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    topMargin: 24
                    bottomMargin: 24
                    visible: screen.history.hasData && screen.history.count > 0
                    clip: true
                    spacing: 12
                    model: screen.history.entries
                    ScrollBar.vertical: PageScrollBar {}
                    Accessible.role: Accessible.List
                    Accessible.name: "Recently played"
                    ArrowNavigation.enabled: true

                    // Pull down past the top to reload.
                    property bool pulled: false
                    onContentYChanged: if (contentY < -topMargin - 72) pulled = true
                    onMovementEnded: {
                        if (pulled)
                            screen.history.refresh()
                        pulled = false
                    }
                    BusyIndicator {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        width: 28
                        height: 28
                        visible: list.pulled
                        running: visible
                    }

                    delegate: TrackListTile {
                        required track
                        required property date playedAt
                        width: list.width
                        extraText: LibraryFormat.playedLine(playedAt)
                        onClicked: AppScope.router.go("/track/" + track.id)
                    }
                }
            }
        }
    }
}
