import QtQuick
import Orvane

// One track: header with cover, meta line, actions and performers; then the lyrics, credits
// and similar-tracks tabs, or for an unreleased track the upcoming-release panel.
Item {
    id: page
    objectName: "TrackScreen"

    property string trackId

    TrackDetailQuery {
        id: query
        scope: AppScope
        trackId: page.trackId
    }

    CatalogPageState {
        anchors.fill: parent
        visible: !query.hasValue || query.hasError
        loading: !query.hasError
        error: query.error
        title: "Track"
    }

    Loader {
        anchors.fill: parent
        active: query.hasValue && !query.hasError
        sourceComponent: TrackPage {
            track: query.detail
        }
    }
}
