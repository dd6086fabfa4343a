import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// Liked songs, newest like first, with "Play all" above them.
LibraryStateView {
    id: tab
    objectName: "LikedSongsTab"

    property int padding: 24

    controller: AppScope.likedTracks
    errorMessage: "Failed to load liked songs"

    content: Item {
        LibraryEmptyState {
            objectName: "likedEmpty"
            anchors.centerIn: parent
            visible: tab.controller.count === 0
            iconName: "library_favorite_border"
            message: "No liked songs yet"
        }
        ListView {
            id: list
            objectName: "likedList"
            anchors.fill: parent
            anchors.margins: tab.padding
            visible: tab.controller.count > 0
            clip: true
            spacing: 12
            model: tab.controller.entries
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: "Liked Songs"
            ArrowNavigation.enabled: true
            ScrollBar.vertical: PageScrollBar {}

            header: Item {
                width: list.width
                height: Math.max(playAll.implicitHeight, likedDownload.implicitHeight) + 12
                LibraryButton {
                    id: playAll
                    objectName: "playAllButton"
                    kind: "tonal"
                    iconName: "library_play"
                    text: "Play all"
                    onClicked: {
                        if (AppScope.playerController)
                            AppScope.playerController.playTracks(tab.controller.tracks, 0)
                    }
                }
                DownloadSwitch {
                    id: likedDownload
                    anchors.right: parent.right
                    kind: "liked"
                    title: "Liked Songs"
                }
            }

            delegate: TrackListTile {
                id: row
                required track
                required property date likedAt
                width: list.width
                extraText: LibraryFormat.likedLine(likedAt)
                onClicked: AppScope.router.go("/track/" + track.id)
                trailing: Component {
                    LibraryIconButton {
                        objectName: "removeLikeButton"
                        iconName: "library_favorite"
                        iconColor: "#EC4899"
                        tip: "Remove from liked"
                        onClicked: AppScope.likedTracks.toggleLike(row.track)
                    }
                }
            }
        }
    }
}
