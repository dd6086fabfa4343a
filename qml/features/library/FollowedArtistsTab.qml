import QtQuick
import QtQuick.Controls
import Orvane

// The followed artists in a grid, each with an "Unfollow" button.
LibraryStateView {
    id: tab
    objectName: "FollowedArtistsTab"

    property int padding: 24
    property real windowWidth: 1280
    readonly property bool mobile: Responsive.isMobile(windowWidth)

    controller: AppScope.followedArtists
    errorMessage: "Failed to load followed artists"

    content: Item {
        LibraryEmptyState {
            objectName: "artistsEmpty"
            anchors.centerIn: parent
            visible: tab.controller.count === 0
            iconName: "library_person_outline"
            message: "No followed artists yet"
        }
        GridView {
            id: grid
            objectName: "artistGrid"
            readonly property int columns: LibraryFormat.artistColumns(tab.windowWidth)
            anchors.fill: parent
            anchors.margins: tab.padding
            visible: tab.controller.count > 0
            clip: true
            model: tab.controller.entries
            cellWidth: Math.floor((width + 16) / columns)
            cellHeight: (cellWidth - 16) / (tab.mobile ? 0.65 : 0.75) + 16
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: PageScrollBar {}

            delegate: Item {
                id: cell
                required property var artist
                width: grid.cellWidth - 16
                height: grid.cellHeight - 16

                ArtistCard {
                    cardWidth: parent.width
                    artist: cell.artist
                    onClicked: AppScope.router.go("/artist/" + cell.artist.id)
                }
                LibraryIconButton {
                    objectName: "unfollowButton"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.topMargin: 8
                    anchors.rightMargin: 8
                    plate: true
                    iconName: "library_close"
                    tip: "Unfollow"
                    onClicked: AppScope.followedArtists.toggleFollow(cell.artist)
                }
            }
        }
    }
}
