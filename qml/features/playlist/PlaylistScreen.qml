import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "/playlist/:id": one playlist with its released tracks; save for others' playlists, remove
// tracks from one's own.
Item {
    id: screen
    objectName: "PlaylistScreen"

    property string playlistId

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: Responsive.isMobile(windowWidth)
    readonly property var playlist: query.hasValue ? query.playlist : null
    readonly property bool hasTracks: playlist !== null && playlist.tracks.length > 0
    readonly property bool saved: saveState.member

    function playAll() {
        if (hasTracks && AppScope.playerController)
            AppScope.playerController.playTracks(playlist.tracks, 0)
    }
    function toggleSave() {
        if (playlist)
            AppScope.libraryPlaylists.toggleSaved(
                LibraryFormat.playlistSummary(playlist), false)
    }

    LibraryMembership {
        id: saveState
        controller: AppScope.libraryPlaylists
        itemId: screen.playlistId
    }

    PlaylistDetailQuery {
        id: query
        scope: AppScope
        playlistId: screen.playlistId
    }
    // The rows follow a reload (after a removal, say) one by one: the list keeps its place.
    TrackListModel {
        id: playlistTracks
        source: screen.playlist ? screen.playlist.tracks : []
    }
    PlaylistTrackRemover {
        id: remover
        scope: AppScope
        playlistId: screen.playlistId
        onMessage: text => snack.show(text)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LibraryPageHeader {
            objectName: "playlistPageHeader"
            Layout.fillWidth: true
            Layout.leftMargin: screen.mobile ? 16 : 24
            Layout.rightMargin: screen.mobile ? 16 : 24
            Layout.topMargin: 8
            title: screen.playlist ? screen.playlist.title : "Playlist"

            LibraryButton {
                objectName: "playAllButton"
                visible: screen.playlist !== null
                kind: "text"
                text: "Play all"
                enabled: screen.hasTracks
                onClicked: screen.playAll()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                visible: query.loading && !query.hasValue
                running: visible
            }
            Text {
                objectName: "playlistError"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: parent.width - 48
                visible: query.hasError
                text: query.error
                color: AppTheme.onSurface
                font.pixelSize: 15
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 6
                elide: Text.ElideRight
            }

            ListView {
                id: list
                objectName: "playlistTracks"
                anchors.fill: parent
                anchors.leftMargin: screen.mobile ? 16 : 24
                anchors.rightMargin: screen.mobile ? 16 : 24
                visible: screen.playlist !== null && !query.hasError
                clip: true
                spacing: 12
                topMargin: 24
                bottomMargin: 24
                boundsBehavior: Flickable.StopAtBounds
                model: playlistTracks
                ScrollBar.vertical: PageScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: "Tracks"
                ArrowNavigation.enabled: true

                header: Column {
                    width: list.width
                    PlaylistHeader {
                        width: parent.width
                        playlist: screen.playlist
                        mobile: screen.mobile
                        hasTracks: screen.hasTracks
                        isOwner: query.isOwner
                        saved: screen.saved
                        onPlayAll: screen.playAll()
                        onToggleSave: screen.toggleSave()
                    }
                    Item { width: 1; height: 24 }
                    Column {
                        objectName: "emptyPlaylist"
                        visible: !screen.hasTracks
                        width: parent.width
                        topPadding: 64
                        bottomPadding: 64
                        spacing: 16
                        WidgetIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "library_music_off"
                            size: 48
                            color: Qt.rgba(1, 1, 1, 0.6)
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "This playlist is empty"
                            color: AppTheme.onSurface
                            font.pixelSize: 15
                        }
                    }
                }

                delegate: TrackListTile {
                    id: tile
                    required track
                    width: list.width
                    onClicked: AppScope.router.go("/track/" + track.id)
                    extraActions: query.isOwner ? [removeAction] : []

                    Component {
                        id: removeAction
                        LibraryIconButton {
                            objectName: "removeFromPlaylistButton"
                            iconName: "library_delete_outline"
                            tip: "Remove from playlist"
                            onClicked: remover.remove(tile.track.id)
                        }
                    }
                }
            }
        }
    }

    SessionSnackBar {
        id: snack
        objectName: "playlistSnackBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
    }
}
