import QtQuick
import QtQuick.Layouts
import Orvane

// The banner under the header, with the ways into a new track.
Rectangle {
    id: banner
    objectName: "LaunchpadHeroBanner"
    signal createTrackRequested()
    signal importAudioRequested()

    implicitHeight: 220
    radius: 16
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: "#14532D" }
        GradientStop { position: 0.6; color: "#0F3B2E" }
        GradientStop { position: 1.0; color: "#1B1F3B" }
    }
    StudioIcon {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: 40
        name: "sparkle"
        size: 120
        color: Qt.rgba(1, 1, 1, 0.12)
    }
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 28
        anchors.rightMargin: 180
        spacing: 10
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: "Turn your ideas into AI music"
            color: "white"
            font.pixelSize: 26
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: "Describe your sound, choose a style, and let AI bring it to life."
            color: Qt.rgba(1, 1, 1, 0.75)
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
        Row {
            spacing: 10
            StudioButton {
                objectName: "createTrackButton"
                text: "Create a New Track"
                iconName: "music_note"
                onClicked: banner.createTrackRequested()
            }
            StudioButton {
                objectName: "importAudioButton"
                outlined: true
                text: "Import Audio"
                iconName: "upload"
                onClicked: banner.importAudioRequested()
            }
        }
    }
}
