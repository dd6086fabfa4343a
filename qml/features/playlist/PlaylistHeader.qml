import QtQuick
import QtQuick.Layouts
import Orvane

// The playlist's cover, title, figures, curator, description and actions.
RowLayout {
    id: header

    property var playlist
    property bool mobile: false
    property bool hasTracks: false
    property bool isOwner: false
    property bool saved: false
    property bool canSave: true

    signal playAll()
    signal toggleSave()

    spacing: mobile ? 16 : 24

    Rectangle {
        id: cover
        objectName: "playlistCover"
        readonly property int size: header.mobile ? 140 : 200
        Layout.preferredWidth: size
        Layout.preferredHeight: size
        Layout.alignment: Qt.AlignTop
        radius: 24
        clip: true
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: "#1DB954" }
            GradientStop { position: 1; color: "#121212" }
        }
        rotation: 0
        WidgetIcon {
            anchors.centerIn: parent
            visible: !header.playlist || header.playlist.imageUrl === ""
            name: "library_playlist_play"
            size: 56
            color: "white"
        }
        CoverImage {
            anchors.fill: parent
            visible: header.playlist && header.playlist.imageUrl !== ""
            radius: 24
            source: header.playlist ? header.playlist.imageUrl : ""
            placeholderIcon: "library_playlist_play"
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 0

        Text {
            objectName: "playlistTitle"
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: header.playlist ? header.playlist.title : ""
            color: AppTheme.onSurface
            font.pixelSize: header.mobile ? 24 : 32
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "playlistFigures"
            textFormat: Text.PlainText
            Layout.topMargin: 8
            text: header.playlist ? LibraryFormat.playlistSummaryLine(
                                        header.playlist.tracks.length,
                                        header.playlist.totalDuration) : ""
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 14
        }
        Text {
            objectName: "playlistCurator"
            textFormat: Text.PlainText
            Layout.topMargin: 4
            visible: header.playlist && header.playlist.ownerName !== ""
            text: header.playlist ? "Curated by " + header.playlist.ownerName : ""
            color: Qt.rgba(1, 1, 1, 0.54)
            font.pixelSize: 14
        }
        Text {
            objectName: "playlistDescription"
            textFormat: Text.PlainText
            Layout.topMargin: 12
            Layout.fillWidth: true
            visible: header.playlist && header.playlist.description !== ""
            text: header.playlist ? header.playlist.description : ""
            color: AppTheme.onSurface
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
        Flow {
            Layout.topMargin: 16
            Layout.fillWidth: true
            spacing: 12

            LibraryButton {
                objectName: "playButton"
                iconName: "library_play"
                text: "Play"
                enabled: header.hasTracks
                onClicked: header.playAll()
            }
            LibraryButton {
                objectName: "saveButton"
                visible: !header.isOwner && header.canSave
                kind: "tonal"
                iconName: header.saved ? "library_favorite" : "library_favorite_border"
                iconColor: header.saved ? "#EC4899" : AppTheme.onSurface
                text: header.saved ? "Saved" : "Save"
                onClicked: header.toggleSave()
            }
            // The listener's own and saved playlists (and one still downloaded, to switch off).
            DownloadSwitch {
                id: download
                visible: !!header.playlist && (header.isOwner || header.saved
                                                      || download.downloaded)
                kind: "playlist"
                collectionId: header.playlist ? header.playlist.id : ""
                title: header.playlist ? header.playlist.title : ""
                imageUrl: header.playlist ? header.playlist.imageUrl : ""
            }
            LibraryButton {
                objectName: "moreButton"
                visible: !header.mobile
                kind: "outlined"
                iconName: "library_more_horiz"
                text: "More"
            }
        }
    }
}
