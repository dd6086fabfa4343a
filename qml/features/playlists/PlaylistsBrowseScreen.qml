import QtQuick
import QtQuick.Controls
import Orvane

// "Top playlists": the platform's playlists in a grid.
Rectangle {
    id: page
    objectName: "PlaylistsBrowseScreen"

    gradient: Gradient {
        GradientStop { position: 0; color: "#171717" }
        GradientStop { position: 1; color: AppTheme.background }
    }

    PlatformPlaylistsAllQuery { id: playlists; scope: AppScope }

    CatalogTitleBar {
        id: bar
        width: parent.width
        title: "Top playlists"
    }

    BrowseGrid {
        id: grid
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        query: playlists
        items: playlists.model
        kind: "playlists"
        emptyText: "No playlists yet"
        delegate: PlaylistCard {
            required playlist
            width: grid.cellWidth
            onClicked: AppScope.router.go("/playlist/" + playlist.id)
        }
    }
}
