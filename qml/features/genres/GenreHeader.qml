import QtQuick
import QtQuick.Layouts
import Orvane

// The genre banner: the cover, else the image, else a diagonal gradient from the genre's own
// colour to black; the name, the track count, the description and "Play top tracks". It
// shrinks to a 56-high bar with the name alone.
Item {
    id: header
    objectName: "GenreHeader"

    property var detail
    property bool mobile: false

    readonly property var genre: detail ? detail.genre : null
    readonly property string imageUrl: genre ? (genre.coverUrl !== "" ? genre.coverUrl : genre.imageUrl) : ""
    readonly property color genreColor: GenreRules.genreColor(genre ? genre.id : "")
    readonly property bool collapsed: height <= 120
    readonly property int trackCount: detail ? detail.topTracks.length : 0
    readonly property string description: genre ? genre.description.trim() : ""

    clip: true

    Rectangle {
        objectName: "genreGradient"
        anchors.fill: parent
        visible: !image.visible
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: header.genreColor }
            GradientStop { position: 1; color: "black" }
        }
    }
    Image {
        id: image
        anchors.fill: parent
        visible: header.imageUrl !== "" && status !== Image.Error
        source: header.imageUrl
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.15) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.85) }
        }
    }

    Text {
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
        visible: header.collapsed
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: header.genre ? header.genre.name : ""
        color: AppTheme.onSurface
        font.pixelSize: AppTheme.titleSize
        font.weight: Font.Bold
    }

    ColumnLayout {
        visible: !header.collapsed
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: header.mobile ? 16 : 24
        spacing: 8

        Text {
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: header.genre ? header.genre.name : ""
            elide: Text.ElideRight
            color: AppTheme.onSurface
            font.pixelSize: header.mobile ? 26 : 40
            font.weight: Font.Bold
        }
        Text {
            objectName: "curatedText"
            textFormat: Text.PlainText
            text: GenreRules.curatedTracksText(header.trackCount)
            color: AppTheme.textSecondary
            font.pixelSize: 14
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: header.description !== ""
            text: header.description
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: AppTheme.onSurface
            font.pixelSize: 14
        }
        CatalogPillButton {
            objectName: "playTopTracksButton"
            visible: header.trackCount > 0
            Layout.topMargin: 4
            text: "Play top tracks"
            iconName: "widget_play"
            onClicked: TrackActions.playList(AppScope.playerController, header.detail.topTracks, 0)
        }
    }
}
