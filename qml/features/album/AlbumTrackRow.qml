import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// One row of the album's table. A released track opens its page and has a play button; an
// unreleased one shows a schedule icon and does not react.
ItemDelegate {
    id: row
    objectName: "AlbumTrackRow"
    // A list item for the keyboard and screen readers, named after what it opens; the
    // style draws nothing of its own.
    focusPolicy: Qt.TabFocus
    contentItem: null
    Accessible.name: AccessibleText.track(row.track, false)
    background: Rectangle {
        radius: row.radius
        color: row.current ? Qt.rgba(0.11, 0.73, 0.33, 0.14)
             : (row.hovered && row.released ? Qt.rgba(1, 1, 1, 0.05) : "transparent")
    }

    property int position
    property var track

    readonly property var player: AppScope.playerController
    readonly property bool released: TrackActions.isReleased(track)
    readonly property bool current: player !== null && TrackActions.isCurrent(track.id, player.currentTrack)
    readonly property bool playing: player !== null && TrackActions.isPlaying(track.id, player.currentTrack, player.status)

    signal play()

    implicitHeight: 56
    property real radius: 8

    enabled: row.released
    HoverHandler {
        cursorShape: row.released ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    onClicked: AppScope.router.go("/track/" + row.track.id)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 14

        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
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
                Accessible.ignored: true
                Layout.fillWidth: true
                text: row.track.title
                elide: Text.ElideRight
                color: row.current ? "#1DB954" : AppTheme.onSurface
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: row.track.artist ? row.track.artist.name : "Unknown artist"
                elide: Text.ElideRight
                color: AppTheme.textSecondary
                font.pixelSize: 13
            }
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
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
                Accessible.ignored: true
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
                Accessible.name: "Play " + row.track.title
                onClicked: row.play()
            }
            AlbumPlayingButton {
                anchors.centerIn: parent
                Accessible.name: "Pause " + row.track.title
                visible: row.released && row.playing
                onClicked: row.play()
            }
        }
    }
}
