import QtQuick
import Orvane

// One album: hero with play, save and share, the track table and the sidebar.
Item {
    id: page
    objectName: "AlbumScreen"

    property string albumId

    AlbumQuery {
        id: query
        scope: AppScope
        albumId: page.albumId
    }

    CatalogPageState {
        anchors.fill: parent
        visible: !query.hasValue || query.hasError
        loading: !query.hasError
        error: query.error
        title: "Album"
    }

    Loader {
        anchors.fill: parent
        active: query.hasValue && !query.hasError
        sourceComponent: AlbumPage {
            album: query.album
        }
    }
}
