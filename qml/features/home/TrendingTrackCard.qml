import QtQuick
import QtQuick.Layouts
import Orvane

// A trending track: cover (or the title's first letter on a gradient) with a round play
// button that plays the track alone, title and artist.
Item {
    id: card
    objectName: "TrendingTrackCard"

    property var track

    signal clicked()

    readonly property string coverUrl: track ? CatalogFormat.imageVariant(track.imageUrl, "md") : ""

    implicitHeight: column.implicitHeight

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.clicked()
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
                scale: mouse.containsMouse ? 1.04 : 1
                Behavior on scale { NumberAnimation { duration: 180 } }
            }
            PlayButton {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                diameter: 38
                playing: AppScope.playerController !== null && TrackActions.isPlaying(
                             card.track ? card.track.id : "",
                             AppScope.playerController.currentTrack,
                             AppScope.playerController.status)
                // Restarts the track even when it is already the current one.
                onClicked: TrackActions.playAlone(card.track)
            }
        }
        Text {
            textFormat: Text.PlainText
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
