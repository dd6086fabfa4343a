import QtQuick
import QtQuick.Layouts
import Orvane

// One song of the band: position, small image (or first letter), title (highlighted while
// current) over the artist line, duration and the play button.
Rectangle {
    id: row
    objectName: "BandTrackRow"

    property int position
    property var track
    property string bandName

    readonly property var player: AppScope.playerController
    readonly property bool current: player !== null && TrackActions.isCurrent(track.id, player.currentTrack)
    readonly property bool playing: player !== null && TrackActions.isPlaying(track.id, player.currentTrack, player.status)

    signal open()
    signal play()

    implicitHeight: 60
    radius: 10
    color: mouse.containsMouse ? Qt.rgba(1, 1, 1, 0.06) : "transparent"

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.open()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 14

        Text {
            textFormat: Text.PlainText
            Layout.preferredWidth: 22
            horizontalAlignment: Text.AlignRight
            text: row.position
            color: AppTheme.textSecondary
            font.pixelSize: 14
        }
        CoverImage {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 6
            source: CatalogFormat.imageVariant(row.track.imageUrl, "sm")
            placeholderText: CatalogFormat.initial(row.track.title)
            placeholderTextSize: 16
            placeholderColor: Qt.rgba(1, 1, 1, 0.1)
            loadingColor: placeholderColor
            surfaceColor: "transparent"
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
                text: BandRules.trackArtistLine(row.track, row.bandName)
                elide: Text.ElideRight
                color: AppTheme.textSecondary
                font.pixelSize: 13
            }
        }
        Text {
            textFormat: Text.PlainText
            text: PageFormat.minutesSeconds(row.track.duration)
            color: AppTheme.textSecondary
            font.pixelSize: 13
        }
        PlayButton {
            objectName: "bandRowPlayButton"
            playing: row.playing
            onClicked: row.play()
        }
    }
}
