import QtQuick
import Orvane

// Album, band or playlist cards in wrapping rows (12 apart mobile, 16 otherwise).
Flow {
    id: flow

    // "albums", "bands" or "playlists".
    property string kind
    // A list model of the kind's records.
    property var items: null
    property bool mobile: false

    spacing: mobile ? 12 : 16
    Accessible.role: Accessible.List
    Accessible.name: kind === "albums" ? "Albums" : kind === "bands" ? "Bands" : "Playlists"
    ArrowNavigation.enabled: true

    Repeater {
        model: flow.kind === "albums" ? flow.items : null
        AlbumCard {
            required album
            onClicked: AppScope.router.go("/album/" + album.id)
        }
    }
    Repeater {
        model: flow.kind === "bands" ? flow.items : null
        BandCard {
            required band
            onClicked: AppScope.router.go("/band/" + band.id)
        }
    }
    Repeater {
        model: flow.kind === "playlists" ? flow.items : null
        PlaylistCard {
            required playlist
            width: 160
            onClicked: AppScope.router.go("/playlist/" + playlist.id)
        }
    }
}
