import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A 180-wide track card for horizontal strips: square cover with a hover veil, like and play
// buttons (not on a mobile-sized window), title and artist (or release) line. An unreleased
// card ignores taps. For the keyboard and screen readers the card is a list item named as a
// sentence; Enter or Space on it is a tap.
Item {
    id: card
    objectName: "TrackHorizontalCard"

    property var track

    signal clicked()

    readonly property var player: AppScope.playerController
    readonly property string trackId: track ? track.id : ""
    readonly property bool released: track ? TrackActions.isReleased(track) : false
    readonly property bool playing: player !== null && TrackActions.isPlaying(
                                        trackId, player.currentTrack, player.status)
    readonly property bool liked: likeState.member
    readonly property bool mobile: Responsive.isMobile(Window.width)
    // A hover handler, not the mouse area: the pointer over the action buttons (which take
    // hover themselves) still counts as over the card.
    readonly property bool hovered: !mobile && hover.hovered

    implicitWidth: 180
    implicitHeight: column.implicitHeight + 20
    width: 180

    LibraryMembership {
        id: likeState
        controller: AppScope.likedTracks
        itemId: card.trackId
    }

    // A list item for screen readers by its type.
    ItemDelegate {
        id: surface
        objectName: "cardSurface"
        anchors.fill: parent
        focusPolicy: Qt.TabFocus
        contentItem: null
        Accessible.name: card.track ? AccessibleText.track(card.track, card.liked,
                                                           qsTr("Unknown artist")) : ""
        onClicked: if (card.released) card.clicked()

        background: Rectangle {
            radius: 14
            color: card.playing ? Qt.rgba(0x1D / 255, 0xB9 / 255, 0x54 / 255, 0.12)
                                : card.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
            border.width: card.playing ? 1.5 : card.hovered ? 1 : 0
            border.color: card.playing ? Qt.rgba(0x1D / 255, 0xB9 / 255, 0x54 / 255, 0.70)
                                       : Qt.rgba(1, 1, 1, 0.08)
        }

        HoverHandler {
            id: hover
            cursorShape: card.released ? Qt.PointingHandCursor : Qt.ArrowCursor
        }

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            spacing: 6

            CoverImage {
                id: cover
                Layout.fillWidth: true
                Layout.preferredHeight: width
                radius: 10
                source: card.track ? card.track.imageUrl : ""

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: "black"
                    visible: !card.mobile
                    opacity: card.hovered || card.playing ? 0.15 : 0
                    Behavior on opacity { NumberAnimation { duration: 180 } }
                }
                LikeButton {
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 4
                    visible: !card.mobile
                    liked: card.liked
                    idleColor: "white"
                    onClicked: AppScope.likedTracks.toggleLike(card.track)
                }
                PlayButton {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 8
                    visible: !card.mobile
                    playing: card.playing
                    title: card.track ? card.track.title : ""
                    enabled: card.released
                    onClicked: TrackActions.play(AppScope.playerController, card.track)
                }
            }

            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: card.track ? card.track.title : ""
                color: AppTheme.onSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "cardSubtitle"
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                // Unlike the row's, the card's fallback follows the interface language.
                text: !card.track ? "" : card.released
                                         ? CatalogFormat.artistLine(card.track, qsTr("Unknown artist"))
                                         : CatalogFormat.releaseLine(card.track)
                color: card.released ? AppTheme.textSecondary : "#F59E0B"
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
