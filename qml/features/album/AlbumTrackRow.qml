import QtQuick
import QtQuick.Layouts
import Orvane

// One row of the album's table. A released track opens its page and has a play button; an
// unreleased one shows a schedule icon and does not react.
Rectangle {
    id: row
    objectName: "AlbumTrackRow"

    property int position
    property var track

    readonly property var player: AppScope.playerController
    readonly property bool released: TrackActions.isReleased(track)
    readonly property bool current: player !== null && TrackActions.isCurrent(track.id, player.currentTrack)
    readonly property bool playing: player !== null && TrackActions.isPlaying(track.id, player.currentTrack, player.status)

    signal play()

    implicitHeight: 56
    radius: 8
    color: current ? Qt.rgba(0.11, 0.73, 0.33, 0.14)
         : (mouse.containsMouse && released ? Qt.rgba(1, 1, 1, 0.05) : "transparent")

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: row.released
        hoverEnabled: true
        cursorShape: row.released ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: AppScope.router.go("/track/" + row.track.id)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 14

        Text {
            textFormat: Text.PlainText
            Layout.preferredWidth: 26
            horizontalAlignment: Text.AlignRight
            text: row.position + 1
            color: AppTheme.textSecondary
            font.pixelSize: 14
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.track.title
                elide: Text.ElideRight
                color: row.current ? "#1DB954" : AppTheme.onSurface
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.track.artist ? row.track.artist.name : "Unknown artist"
                elide: Text.ElideRight
                color: AppTheme.textSecondary
                font.pixelSize: 13
            }
        }
        Text {
            textFormat: Text.PlainText
            Layout.preferredWidth: 52
            horizontalAlignment: Text.AlignRight
            text: AlbumRules.formatTrackDuration(row.track.duration)
            color: AppTheme.textSecondary
            font.pixelSize: 13
        }
        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            WidgetIcon {
                objectName: "scheduleIcon"
                anchors.centerIn: parent
                visible: !row.released
                name: "page_schedule"
                size: 20
                color: "#FBBF24"
            }
            CatalogIconButton {
                objectName: "rowPlayButton"
                anchors.centerIn: parent
                visible: row.released && !row.playing
                iconName: "widget_play"
                iconSize: 20
                onClicked: row.play()
            }
            AlbumPlayingButton {
                anchors.centerIn: parent
                visible: row.released && row.playing
                onClicked: row.play()
            }
        }
    }
}
