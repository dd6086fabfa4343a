import QtQuick
import QtQuick.Layouts
import Orvane

// Who performs the track: the band or group, the solo artist, and, for a band track without
// a solo artist, the band's lead member once the band's members have loaded.
ColumnLayout {
    id: list
    objectName: "PerformerList"

    property var track

    readonly property bool needsBand: TrackRules.needsBandMembers(track)
    readonly property var performers: TrackRules.performers(
        track, needsBand && bandQuery.hasValue && !bandQuery.hasError ? bandQuery.detail : undefined)

    visible: performers.length > 0
    spacing: 4

    // Only a band track without a solo artist asks for the band's members.
    BandDetailQuery {
        id: bandQuery
        bandId: list.needsBand && list.track.band ? list.track.band.id : ""
    }

    Repeater {
        model: list.performers
        delegate: PerformerTile {
            required property var modelData
            Layout.fillWidth: true
            Layout.maximumWidth: 420
            performer: modelData
        }
    }
}
