import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// One genre: a collapsing banner, then its top tracks, artists, albums and bands.
Item {
    id: page
    objectName: "GenreDetailScreen"

    property string genreId

    readonly property bool mobile: Responsive.isMobile(Window.width)
    readonly property var detail: query.hasValue ? query.detail : null

    GenreDetailQuery {
        id: query
        scope: AppScope
        genreId: page.genreId
    }

    CatalogPageState {
        anchors.fill: parent
        visible: !page.detail || query.hasError
        loading: query.loading || (!query.hasError && !query.hasValue)
        error: query.error
        title: "Genre"
    }

    Loader {
        anchors.fill: parent
        active: page.detail !== null && !query.hasError
        sourceComponent: GenreDetailView {
            detail: page.detail
            mobile: page.mobile
        }
    }
}
