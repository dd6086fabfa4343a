import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A full-width track row: cover, title, artist (or release) line, an optional extra line, the
// like/play cluster (on hover, while playing, or always on a mobile-sized window) and the
// duration. A screen may replace the cluster with its own trailing control, add action
// controls to it, or give its own play action (e.g. play the whole list from this row).
// A list item for the keyboard and screen readers: its name reads the track as a sentence; the
// keyboard's focus on it or in it shows the cluster as the pointer does.
ItemDelegate {
    id: tile
    objectName: "TrackListTile"

    property var track
    // Optional: function() run by the play button instead of the default play action.
    property var playAction: null
    property string extraText: ""
    // Optional: replaces the whole action area, always visible.
    property Component trailing: null
    // Components placed after the like and play buttons.
    property list<Component> extraActions

    readonly property var player: AppScope.playerController
    readonly property string trackId: track ? track.id : ""
    readonly property bool released: track ? TrackActions.isReleased(track) : false
    readonly property bool playing: player !== null && TrackActions.isPlaying(
                                        trackId, player.currentTrack, player.status)
    readonly property bool liked: likeState.member
    readonly property bool mobile: Responsive.isMobile(Window.width)
    // A hover handler, not the button's own hover: the pointer over the action buttons (which
    // take hover themselves) still counts as over the row.
    readonly property bool pointerOver: !mobile && hover.hovered
    readonly property bool focusWithin: {
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === tile)
                return true
        }
        return false
    }
    readonly property bool actionsShown: trailing === null
                                         && (mobile || pointerOver || playing || focusWithin)

    function runPlay() {
        if (!released)
            return
        if (playAction)
            playAction()
        else
            TrackActions.play(player, track)
    }

    implicitHeight: 72
    implicitWidth: 480
    focusPolicy: Qt.TabFocus

    // A list item for screen readers by its type; none of the style's own drawing.
    background: null
    contentItem: null
    Accessible.name: track ? AccessibleText.track(track, liked) : ""
    Accessible.description: extraText

    LibraryMembership {
        id: likeState
        controller: AppScope.likedTracks
        itemId: tile.trackId
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 10
        color: tile.playing ? Qt.rgba(0x1D / 255, 0xB9 / 255, 0x54 / 255, 0.20)
                            : Qt.rgba(1, 1, 1, 0.03)
        border.width: tile.playing ? 1 : 0
        border.color: Qt.rgba(0x1D / 255, 0xB9 / 255, 0x54 / 255, 0.60)
        Behavior on color { ColorAnimation { duration: 180 } }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 12
        spacing: 12

        CoverImage {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            radius: 8
            source: tile.track ? tile.track.imageUrl : ""
            placeholderIcon: "widget_music_note"
            Accessible.ignored: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Text {
                objectName: "tileTitle"
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: tile.track ? tile.track.title : ""
                color: tile.playing ? "white" : AppTheme.onSurface
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "tileSubtitle"
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: !tile.track ? "" : tile.released ? CatalogFormat.artistLine(tile.track)
                                                       : CatalogFormat.releaseLine(tile.track)
                color: tile.released ? AppTheme.textSecondary : "#F59E0B"
                font.pixelSize: 13
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                visible: tile.extraText !== ""
                text: tile.extraText
                color: AppTheme.textSecondary
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Loader {
            Layout.alignment: Qt.AlignVCenter
            active: tile.trailing !== null
            visible: active
            sourceComponent: tile.trailing
        }

        Row {
            objectName: "tileActions"
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            visible: tile.actionsShown

            LikeButton {
                anchors.verticalCenter: parent.verticalCenter
                liked: tile.liked
                onClicked: AppScope.likedTracks.toggleLike(tile.track)
            }
            PlayButton {
                anchors.verticalCenter: parent.verticalCenter
                playing: tile.playing
                title: tile.track ? tile.track.title : ""
                enabled: tile.released
                onClicked: tile.runPlay()
            }
            Repeater {
                model: tile.extraActions.length
                Loader {
                    required property int index
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: tile.extraActions[index]
                }
            }
        }

        DurationLabel {
            Accessible.ignored: true
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: 40
            horizontalAlignment: Text.AlignRight
            seconds: tile.track ? tile.track.duration : 0
        }
    }
}
