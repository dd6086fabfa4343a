import QtQuick
import QtQuick.Layouts
import Orvane

// The band's songs: one row each, or "No songs yet". A row's play button toggles the current
// track, otherwise plays this list from that row.
ColumnLayout {
    id: section

    property var band
    property var tracks: []

    spacing: 4

    BandEmptyState {
        visible: section.tracks.length === 0
        Layout.fillWidth: true
        text: "No songs yet"
    }

    Repeater {
        model: section.tracks
        delegate: BandTrackRow {
            required property var modelData
            required property int index
            Layout.fillWidth: true
            position: index + 1
            track: modelData
            bandName: section.band.name
            onOpen: AppScope.router.go("/track/" + modelData.id)
            onPlay: {
                if (current)
                    AppScope.playerController.togglePlayPause()
                else
                    TrackActions.playList(section.tracks, index)
            }
        }
    }
}
