import QtQuick
import QtQuick.Layouts
import Orvane

// The track's header: cover (with "COMING SOON" while unreleased), title, meta items, the
// action row (released tracks only) and the performers.
RowLayout {
    id: header
    objectName: "TrackHeader"

    // The plain track record and the detail it comes from (for the play queue).
    property var track
    property var detail
    property bool mobile: false

    signal addedToPlaylist()

    readonly property var player: AppScope.playerController
    readonly property bool released: TrackActions.isReleased(track)
    readonly property bool playing: player !== null && TrackActions.isPlaying(track.id, player.currentTrack, player.status)
    readonly property bool liked: likeState.member

    LibraryMembership {
        id: likeState
        controller: AppScope.likedTracks
        itemId: header.track ? header.track.id : ""
    }

    spacing: mobile ? 16 : 28

    CoverImage {
        id: coverBox
        objectName: "trackCover"
        Layout.preferredWidth: header.mobile ? 160 : 250
        Layout.preferredHeight: Layout.preferredWidth
        Layout.alignment: Qt.AlignTop
        radius: 16
        source: header.track.imageUrl
        placeholderIcon: "widget_music_note"
        surfaceColor: "transparent"

        Rectangle {
            objectName: "comingSoonBadge"
            visible: !header.released
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 10
            radius: 6
            color: "#F59E0B"
            width: badgeText.implicitWidth + 16
            height: badgeText.implicitHeight + 8
            Text {
                id: badgeText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: "COMING SOON"
                color: "#1A1200"
                font.pixelSize: 12
                font.weight: Font.Bold
                font.letterSpacing: 0.8
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 12

        Text {
            objectName: "trackTitle"
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: header.track.title
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: AppTheme.onSurface
            font.pixelSize: header.mobile ? 28 : 40
            font.weight: Font.Bold
        }

        Flow {
            objectName: "trackMeta"
            Layout.fillWidth: true
            spacing: 16
            Repeater {
                model: CatalogFormat.localized(() => TrackRules.metaItems(header.track))
                delegate: Row {
                    id: meta
                    required property var modelData
                    objectName: "meta_" + modelData.icon
                    spacing: 6
                    WidgetIcon {
                        Accessible.ignored: true
                        anchors.verticalCenter: parent.verticalCenter
                        name: ({ person: "widget_person", album: "widget_album",
                                 schedule: "page_schedule", play: "widget_play",
                                 calendar: "page_calendar", event: "page_event" })[meta.modelData.icon]
                        size: 16
                        color: AppTheme.textSecondary
                    }
                    TextLink {
                        objectName: "metaText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: meta.modelData.text
                        path: meta.modelData.route
                    }
                }
            }
        }

        Row {
            objectName: "trackActions"
            visible: header.released
            spacing: 8

            TrackPlayButton {
                objectName: "trackPlayButton"
                playing: header.playing
                Accessible.name: (header.playing ? "Pause " : "Play ") + header.track.title
                onClicked: {
                    if (TrackActions.isCurrent(header.track.id, header.player ? header.player.currentTrack : undefined))
                        header.player.togglePlayPause()
                    else
                        TrackActions.playList(header.player,
                                              TrackRules.playQueue(header.detail), 0)
                }
            }
            CatalogIconButton {
                objectName: "trackLikeButton"
                Accessible.name: "Like"
                Accessible.description: header.liked ? "Liked" : "Not liked"
                anchors.verticalCenter: parent.verticalCenter
                iconName: header.liked ? "widget_favorite" : "widget_favorite_border"
                iconColor: header.liked ? "#EC4899" : AppTheme.onSurface
                onClicked: AppScope.likedTracks.toggleLike(header.track)
            }
            CatalogIconButton {
                objectName: "trackAddToPlaylistButton"
                Accessible.name: "Add to playlist"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "page_playlist_add"
                onClicked: {
                    if (!header.picker)
                        header.picker = pickerComponent.createObject(header)
                    header.picker.open()
                }
            }
            CatalogIconButton {
                objectName: "trackAddToQueueButton"
                Accessible.name: "Add to queue"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "widget_queue_add"
                onClicked: TrackActions.addToQueue(header.player, header.track)
            }
            CatalogIconButton {
                objectName: "trackShareButton"
                Accessible.name: "Share track"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "widget_share"
                onClicked: ShareUtils.shareTrack(header, header.track.id, header.track.title)
            }
            CatalogIconButton {
                anchors.verticalCenter: parent.verticalCenter
                iconName: "page_more_vert"
                Accessible.name: "More options"
            }
        }

        PerformerList {
            Layout.fillWidth: true
            track: header.track
        }
    }

    // The picker is made on first use only.
    property var picker: null
    Component {
        id: pickerComponent
        PlaylistPickerModal {
            trackId: header.track.id
            onAdded: header.addedToPlaylist()
        }
    }
}
