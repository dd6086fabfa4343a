import QtQuick
import QtQuick.Controls
import Orvane

// The user's own and saved playlists in a grid, with a floating "Create playlist" button.
LibraryStateView {
    id: tab
    objectName: "PlaylistsTab"

    property int padding: 24
    property real windowWidth: 1280

    controller: AppScope.libraryPlaylists
    errorMessage: "Failed to load playlists"

    CreatePlaylistModal {
        id: createModal
        objectName: "createPlaylistModal"
    }

    content: Item {
        Column {
            objectName: "playlistsEmpty"
            anchors.centerIn: parent
            visible: tab.controller.count === 0
            spacing: 24

            LibraryEmptyState {
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: "library_queue_music"
                message: "No playlists saved yet"
            }
            LibraryButton {
                objectName: "createPlaylistButton"
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: "library_add"
                text: "Create playlist"
                onClicked: createModal.open()
            }
        }

        GridView {
            id: grid
            objectName: "playlistGrid"
            readonly property int columns: LibraryFormat.playlistColumns(tab.windowWidth)
            anchors.fill: parent
            anchors.margins: tab.padding
            visible: tab.controller.count > 0
            clip: true
            model: tab.controller.entries
            // Spacing 16 both ways; each cell 0.75 as wide as tall.
            cellWidth: Math.floor((width + 16) / columns)
            cellHeight: (cellWidth - 16) / 0.75 + 16
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: PageScrollBar {}

            delegate: Item {
                id: cell
                required property var playlist
                required property bool isOwned
                width: grid.cellWidth - 16
                height: grid.cellHeight - 16

                PlaylistCard {
                    width: parent.width
                    playlist: cell.playlist
                    onClicked: AppScope.router.go("/playlist/" + cell.playlist.id)
                }
                DownloadBadge {
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.margins: 8
                    collectionId: cell.playlist.id
                }
                LibraryIconButton {
                    objectName: "unsaveButton"
                    visible: !cell.isOwned
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.topMargin: 8
                    anchors.rightMargin: 8
                    plate: true
                    iconName: "library_favorite"
                    iconColor: "#EC4899"
                    tip: "Remove from library"
                    onClicked: AppScope.libraryPlaylists.toggleSaved(cell.playlist, cell.isOwned)
                }
            }
        }

        LibraryButton {
            objectName: "floatingCreateButton"
            visible: tab.controller.count > 0
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: tab.padding
            iconName: "library_add"
            text: "Create playlist"
            onClicked: createModal.open()
        }
    }
}
