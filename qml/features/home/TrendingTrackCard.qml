import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A trending track: cover (or the title's first letter on a gradient) with a round play
// button that plays the track alone, title and artist.
ItemDelegate {
    id: card
    objectName: "TrendingTrackCard"

    // Tab reaches it; its name says what it opens.
    focusPolicy: Qt.TabFocus
    // A list item for screen readers by its type; none of the style's own drawing.
    background: null
    contentItem: null
    Accessible.name: card.track ? AccessibleText.track(card.track, false) : ""

    property var track

    readonly property string coverUrl: track ? CatalogFormat.imageVariant(track.imageUrl, "md") : ""

    implicitHeight: column.implicitHeight

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 8

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: width
            radius: 14
            clip: true
            gradient: Gradient {
                GradientStop { position: 0; color: "#4C1D95" }
                GradientStop { position: 1; color: "#0E7490" }
            }

            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                anchors.centerIn: parent
                visible: !cover.loaded
                text: CatalogFormat.initial(card.track ? card.track.title : "")
                color: "white"
                font.pixelSize: parent.width * 0.36
                font.weight: Font.Bold
            }
            CoverImage {
                id: cover
                anchors.fill: parent
                radius: parent.radius
                source: card.coverUrl
                visible: loaded
                scale: card.hovered ? 1.04 : 1
                Behavior on scale { NumberAnimation { duration: 180 } }
            }
            PlayButton {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                diameter: 38
                title: card.track ? card.track.title : ""
                playing: AppScope.playerController !== null && TrackActions.isPlaying(
                             card.track ? card.track.id : "",
                             AppScope.playerController.currentTrack,
                             AppScope.playerController.status)
                // Restarts the track even when it is already the current one.
                onClicked: TrackActions.playAlone(AppScope.playerController, card.track)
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
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            Layout.topMargin: -4
            text: card.track && card.track.artist ? card.track.artist.name : "Unknown Artist"
            color: AppTheme.textSecondary
            font.pixelSize: 12
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
