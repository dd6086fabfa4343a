import QtQuick
import Orvane

// One band: hero, tabs ("Overview", "Songs", "Albums", "About") and the sidebar.
Item {
    id: page
    objectName: "BandScreen"

    property string bandId

    BandDetailQuery {
        id: query
        scope: AppScope
        bandId: page.bandId
    }

    CatalogPageState {
        anchors.fill: parent
        visible: !query.hasValue || query.hasError
        loading: !query.hasError
        error: query.error
        title: "Band"
    }

    Loader {
        anchors.fill: parent
        active: query.hasValue && !query.hasError
        sourceComponent: BandPage {
            band: query.detail
        }
    }
}
