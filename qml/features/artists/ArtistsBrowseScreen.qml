import QtQuick
import QtQuick.Controls
import Orvane

// "Top artists": every AI artist of the catalogue in a grid.
Rectangle {
    id: page
    objectName: "ArtistsBrowseScreen"

    gradient: Gradient {
        GradientStop { position: 0; color: "#171717" }
        GradientStop { position: 1; color: AppTheme.background }
    }

    AiArtistsAllQuery { id: artists; scope: AppScope }

    CatalogTitleBar {
        id: bar
        width: parent.width
        title: "Top artists"
    }

    BrowseGrid {
        id: grid
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        query: artists
        items: artists.model
        kind: "artists"
        emptyText: "No artists yet"
        delegate: ArtistCard {
            required artist
            required property string genreName
            width: grid.cellWidth
            cardWidth: grid.cellWidth
            subtitle: genreName
            onClicked: AppScope.router.go("/artist/" + artist.id)
        }
    }
}
