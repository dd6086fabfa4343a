import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The slide's track as a small player: cover, title, artist, progress while it is the
// player's current track, and a play/pause button.
Rectangle {
    id: card
    objectName: "HeroMiniPlayerCard"

    property var track
    readonly property alias button: playButton

    readonly property var player: AppScope.playerController
    readonly property string trackId: track ? track.id : ""
    readonly property bool current: player !== null && TrackActions.isCurrent(trackId,
                                                                            player.currentTrack)
    readonly property bool playing: player !== null && TrackActions.isPlaying(
                                        trackId, player.currentTrack, player.status)
    readonly property real progress: current && player.duration > 0
                                     ? Math.max(0, Math.min(1, player.position / player.duration))
                                     : 0

    implicitWidth: 300
    implicitHeight: layout.implicitHeight + 32
    radius: 18
    color: Qt.rgba(0, 0, 0, 0.45)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.12)

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            CoverImage {
                Accessible.ignored: true
                Layout.preferredWidth: 52
                Layout.preferredHeight: 52
                radius: 10
                surfaceColor: "#101010"
                source: card.track ? CatalogFormat.imageVariant(card.track.imageUrl, "sm") : ""
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    text: card.track ? card.track.title : ""
                    color: "white"
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Text {
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    text: card.track && card.track.artist ? card.track.artist.name
                                                          : "Unknown Artist"
                    color: AppTheme.textSecondary
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
            }
            AbstractButton {
                id: playButton
                objectName: "miniPlayerButton"
                Accessible.name: (card.playing ? "Pause " : "Play ") + (card.track ? card.track.title : "")
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                focusPolicy: Qt.TabFocus
                background: Rectangle {
                    radius: width / 2
                    color: "white"
                }
                contentItem: Item {
                    WidgetIcon {
                        anchors.centerIn: parent
                        name: card.playing ? "widget_pause" : "widget_play"
                        size: 24
                        color: "#121212"
                    }
                }
                onClicked: {
                    if (card.current && card.player)
                        card.player.togglePlayPause()
                    else if (card.track)
                        TrackActions.playAlone(AppScope.playerController, card.track)
                }
            }
        }
        Rectangle {
            objectName: "miniPlayerProgress"
            Layout.fillWidth: true
            Layout.preferredHeight: 3
            radius: 1.5
            color: Qt.rgba(1, 1, 1, 0.18)
            Rectangle {
                width: parent.width * card.progress
                height: parent.height
                radius: parent.radius
                color: "#1DB954"
            }
        }
    }
}
