import QtQuick
import QtQuick.Layouts
import Orvane

// The browse page's banner: "DISCOVER", a heading, a line of text and two buttons that lead to
// the trending list and the featured artists (neither starts playback).
Rectangle {
    id: hero
    objectName: "BrowseHero"

    signal playTrending()
    signal featuredArtists()

    radius: 24
    clip: true
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#1E3A2B" }
        GradientStop { position: 0.55; color: "#14241F" }
        GradientStop { position: 1; color: "#2A1740" }
    }

    Rectangle {
        width: hero.height * 1.1
        height: width
        radius: width / 2
        x: hero.width - width * 0.6
        y: -height * 0.35
        color: Qt.rgba(0.11, 0.73, 0.33, 0.18)
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 32
        spacing: 14

        CatalogChip {
            text: "DISCOVER"
            fill: Qt.rgba(0.11, 0.73, 0.33, 0.25)
            textColor: "#9FF0BC"
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: "Find your next AI soundtrack"
            color: AppTheme.onSurface
            font.pixelSize: Window.width < 600 ? 26 : 34
            font.weight: Font.Bold
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.maximumWidth: 620
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: "Dive into genres, discover featured creators, and jump straight into the tracks shaping the platform right now."
            color: AppTheme.textSecondary
            font.pixelSize: 15
        }
        Flow {
            Layout.fillWidth: true
            spacing: 12
            CatalogPillButton {
                objectName: "playTrendingButton"
                text: "Play trending"
                iconName: "widget_play"
                onClicked: hero.playTrending()
            }
            CatalogPillButton {
                objectName: "featuredArtistsButton"
                kind: "outlined"
                text: "Featured artists"
                onClicked: hero.featuredArtists()
            }
        }
    }
}
