import QtQuick
import Orvane

// One AI artist: hero, tabs ("Home", "Albums", "About") and the statistics panel.
Item {
    id: page
    objectName: "ArtistScreen"

    property string artistId

    ArtistDetailQuery {
        id: query
        scope: AppScope
        artistId: page.artistId
    }

    CatalogPageState {
        anchors.fill: parent
        visible: !query.hasValue || query.hasError
        loading: !query.hasError
        error: query.error
        title: "Artist"
    }

    Loader {
        anchors.fill: parent
        active: query.hasValue && !query.hasError
        sourceComponent: ArtistPage {
            artist: query.detail
        }
    }
}
