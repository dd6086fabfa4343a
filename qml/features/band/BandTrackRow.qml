import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// One song of the band: position, small image (or first letter), title (highlighted while
// current) over the artist line, duration and the play button.
ItemDelegate {
    id: row
    objectName: "BandTrackRow"
    // A list item for the keyboard and screen readers, named after what it opens; the
    // style draws nothing of its own.
    focusPolicy: Qt.TabFocus
    contentItem: null
    Accessible.name: AccessibleText.track(row.track, false, row.bandName)
    background: Rectangle {
        radius: row.radius
        color: row.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
    }

    property int position
    property var track
    property string bandName

    readonly property var player: AppScope.playerController
    readonly property bool current: player !== null && TrackActions.isCurrent(track.id, player.currentTrack)
    readonly property bool playing: player !== null && TrackActions.isPlaying(track.id, player.currentTrack, player.status)

    signal open()
    signal play()

    implicitHeight: 60
    property real radius: 10

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    onClicked: row.open()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 14

        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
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
                text: BandRules.trackArtistLine(row.track, row.bandName)
                elide: Text.ElideRight
                color: AppTheme.textSecondary
                font.pixelSize: 13
            }
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            text: PageFormat.minutesSeconds(row.track.duration)
            color: AppTheme.textSecondary
            font.pixelSize: 13
        }
        PlayButton {
            objectName: "bandRowPlayButton"
            playing: row.playing
            title: row.track.title
            onClicked: row.play()
        }
    }
}
