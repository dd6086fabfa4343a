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
    Accessible.role: Accessible.List
    Accessible.name: "Songs"
    ArrowNavigation.enabled: true

    TrackListModel { id: rows; source: section.tracks }

    BandEmptyState {
        visible: rows.count === 0
        Layout.fillWidth: true
        text: "No songs yet"
    }

    Repeater {
        model: rows
        delegate: BandTrackRow {
            required track
            required property int index
            Layout.fillWidth: true
            position: index + 1
            bandName: section.band.name
            onOpen: AppScope.router.go("/track/" + track.id)
            onPlay: {
                if (current)
                    AppScope.playerController.togglePlayPause()
                else
                    TrackActions.playList(AppScope.playerController, rows.records(), index)
            }
        }
    }
}
