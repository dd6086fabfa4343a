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
    readonly property alias performers: performerModel

    visible: performerModel.count > 0
    spacing: 4

    // Only a band track without a solo artist asks for the band's members.
    BandDetailQuery {
        id: bandQuery
        scope: AppScope
        bandId: list.needsBand && list.track.band ? list.track.band.id : ""
    }

    // Rows that follow the list one by one: the lead member joins without a rebuild.
    TrackPerformerListModel {
        id: performerModel
        source: TrackRules.performers(
            list.track, list.needsBand && bandQuery.hasValue && !bandQuery.hasError
                        ? bandQuery.detail : undefined)
    }

    Repeater {
        model: performerModel
        delegate: PerformerTile {
            required property string name
            required property string role
            required property string imageUrl
            required property string route
            Layout.fillWidth: true
            Layout.maximumWidth: 420
            performerName: name
            performerRole: role
            performerImageUrl: imageUrl
            performerRoute: route
        }
    }
}
