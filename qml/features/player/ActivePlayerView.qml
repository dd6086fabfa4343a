import QtQuick
import QtQuick.Controls
import Orvane

// The bar while a track is current: what plays (with links and the like button), the
// transport controls with progress, and the queue and volume controls, in shares 3 : 4 : 3.
Item {
    id: root

    property var controller: null
    property var track: controller ? controller.currentTrack : undefined
    property int status: controller ? controller.status : PlaybackStatus.Idle
    property real positionMs: controller ? controller.position : 0
    property real durationMs: controller ? controller.duration : 0
    property bool shuffleEnabled: controller ? controller.shuffleEnabled : false
    property int loopMode: controller ? controller.loopMode : LoopMode.Off
    property real volume: controller ? controller.volume : 1
    property string errorText: controller ? controller.error : ""
    property bool liked: false

    // The like action: the bar hands it to the library state.
    signal likeToggled(var track)
    signal queueRequested

    readonly property var artist: track && track.artist !== undefined ? track.artist : null
    readonly property var band: track && track.band !== undefined ? track.band : null

    implicitHeight: 72

    // Left: artwork, links, error, like.
    Row {
        id: left
        width: root.width * 0.3
        height: parent.height
        spacing: 12

        PlayerArtwork {
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            imageUrl: root.track ? root.track.imageUrl : ""
            title: root.track ? root.track.title : ""
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, left.width - 56 - likeButton.width - 2 * left.spacing)
            spacing: 2

            PlayerLinkText {
                objectName: "titleLink"
                width: parent.width
                text: root.track ? root.track.title : ""
                path: root.track ? "/track/" + root.track.id : ""
                font.pixelSize: 14
                font.bold: true
            }
            PlayerLinkText {
                objectName: "artistLine"
                width: parent.width
                text: root.artist ? root.artist.name : root.band ? root.band.name
                                                                 : "Unknown artist"
                path: root.artist ? "/artist/" + root.artist.id
                                  : root.band ? "/band/" + root.band.id : ""
                color: AppTheme.textSecondary
                font.pixelSize: 12
            }
            Text {
                objectName: "errorText"
                textFormat: Text.PlainText
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
                width: parent.width
                visible: root.errorText !== ""
                text: root.errorText
                color: AppTheme.error
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        PlayerIconButton {
            id: likeButton
            objectName: "likeButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: root.liked ? "favorite" : "favorite_border"
            iconColor: root.liked ? "#EC4899" : AppTheme.onSurface
            tip: root.liked ? "Remove from liked" : "Add to liked"
            Accessible.name: "Like"
            toggle: true
            on: root.liked
            Accessible.description: root.liked ? "Liked" : "Not liked"
            onClicked: root.likeToggled(root.track)
        }
    }

    // Centre: transport and progress.
    Column {
        id: centre
        x: root.width * 0.3
        width: root.width * 0.4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            PlayerIconButton {
                objectName: "shuffleButton"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "shuffle"
                tip: "Shuffle"
                toggle: true
                on: root.shuffleEnabled
                Accessible.description: root.shuffleEnabled ? "Shuffle on" : "Shuffle off"
                iconColor: root.shuffleEnabled ? AppTheme.primary : AppTheme.onSurface
                onClicked: root.controller && root.controller.toggleShuffle()
            }
            PlayerIconButton {
                objectName: "previousButton"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "skip_previous"
                tip: "Previous"
                Accessible.name: "Previous track"
                onClicked: root.controller && root.controller.skipToPrevious()
            }
            RoundButton {
                id: playPause
                objectName: "playPauseButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                focusPolicy: Qt.TabFocus
                hoverEnabled: true
                enabled: true
                ToolTip.visible: hovered && root.status !== PlaybackStatus.Loading
                ToolTip.delay: 500
                ToolTip.text: root.status === PlaybackStatus.Playing ? "Pause" : "Play"
                Accessible.name: ToolTip.text + (root.track ? " " + root.track.title : "")
                Accessible.description: root.status === PlaybackStatus.Loading ? "Loading" : ""
                onClicked: root.controller && root.controller.togglePlayPause()
                background: Rectangle {
                    radius: width / 2
                    color: root.status === PlaybackStatus.Playing ? AppTheme.primary : "white"
                }
                contentItem: Item {
                    BusyIndicator {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        visible: running
                        running: root.status === PlaybackStatus.Loading
                    }
                    PlayingIndicator {
                        objectName: "playingIndicator"
                        anchors.centerIn: parent
                        size: 18
                        color: "white"
                        visible: root.status === PlaybackStatus.Playing
                    }
                    PlayerIcon {
                        anchors.centerIn: parent
                        iconName: "play"
                        size: 26
                        color: "#121212"
                        visible: root.status !== PlaybackStatus.Loading
                                 && root.status !== PlaybackStatus.Playing
                    }
                }
            }
            PlayerIconButton {
                objectName: "nextButton"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "skip_next"
                tip: "Next"
                Accessible.name: "Next track"
                onClicked: root.controller && root.controller.skipToNext()
            }
            PlayerIconButton {
                objectName: "repeatButton"
                anchors.verticalCenter: parent.verticalCenter
                iconName: root.loopMode === LoopMode.One ? "repeat_one" : "repeat"
                tip: "Repeat"
                iconColor: root.loopMode !== LoopMode.Off ? AppTheme.primary : AppTheme.onSurface
                toggle: true
                on: root.loopMode !== LoopMode.Off
                Accessible.description: root.loopMode === LoopMode.One ? "Repeat one"
                                      : root.loopMode === LoopMode.All ? "Repeat all"
                                                                       : "Repeat off"
                onClicked: root.controller && root.controller.cycleLoopMode()
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            spacing: 8

            Text {
                id: positionText
                objectName: "positionText"
                textFormat: Text.PlainText
                Accessible.ignored: true
                anchors.verticalCenter: parent.verticalCenter
                text: DurationFormat.clock(root.positionMs)
                color: AppTheme.textSecondary
                font.pixelSize: 11
            }
            ProgressSlider {
                objectName: "progress"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - positionText.width - durationText.width - 2 * parent.spacing
                maximum: DurationFormat.sliderMaximum(root.durationMs)
                value: DurationFormat.sliderValue(root.positionMs, root.durationMs)
                name: "Seek"
                valueText: AccessibleText.position(root.positionMs, root.durationMs)
                // Arrow keys move five seconds, as the shell's seek keys do.
                stepSize: 5000
                changeAction: root.durationMs > 0 ? function (ms) {
                    if (root.controller)
                        root.controller.seek(ms)
                } : null
            }
            Text {
                id: durationText
                objectName: "durationText"
                textFormat: Text.PlainText
                Accessible.ignored: true
                anchors.verticalCenter: parent.verticalCenter
                text: DurationFormat.clock(root.durationMs)
                color: AppTheme.textSecondary
                font.pixelSize: 11
            }
        }
    }

    // Right: queue and volume, in reading order (the row ends at the bar's right edge).
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        PlayerIconButton {
            objectName: "queueButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "queue_music"
            tip: "Queue"
            onClicked: root.queueRequested()
        }
        PlayerIcon {
            anchors.verticalCenter: parent.verticalCenter
            iconName: "volume_down"
            size: 20
            color: AppTheme.textSecondary
        }
        Slider {
            id: volumeSlider
            objectName: "volumeSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(120, Math.max(60, root.width * 0.3 - 100))
            from: 0
            to: 1
            stepSize: 0.05
            value: root.volume
            focusPolicy: Qt.TabFocus
            Accessible.name: "Volume"
            Accessible.description: AccessibleText.percent(value)
            onMoved: root.controller && root.controller.setVolume(value)
        }
    }
}
