import QtQuick
import Orvane

// Album, band or playlist cards in wrapping rows (12 apart mobile, 16 otherwise).
Flow {
    id: flow

    // "albums", "bands" or "playlists".
    property string kind
    property var items: []
    property bool mobile: false

    spacing: mobile ? 12 : 16

    Repeater {
        model: flow.kind === "albums" ? flow.items : []
        AlbumCard {
            required property var modelData
            album: modelData
            onClicked: AppScope.router.go("/album/" + modelData.id)
        }
    }
    Repeater {
        model: flow.kind === "bands" ? flow.items : []
        BandCard {
            required property var modelData
            band: modelData
            onClicked: AppScope.router.go("/band/" + modelData.id)
        }
    }
    Repeater {
        model: flow.kind === "playlists" ? flow.items : []
        PlaylistCard {
            required property var modelData
            width: 160
            playlist: modelData
            onClicked: AppScope.router.go("/playlist/" + modelData.id)
        }
    }
}
