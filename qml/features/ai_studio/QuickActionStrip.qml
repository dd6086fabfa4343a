import QtQuick
import Orvane

// Four informational tiles in a horizontal strip (not interactive).
ListView {
    implicitHeight: 72
    orientation: ListView.Horizontal
    spacing: 12
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // A fixed list of four.
    model: [
        { icon: "sparkle", title: "AI Song Generator", text: "Generate songs from text or idea" },
        { icon: "mic", title: "AI Voice & Vocals", text: "Create unique AI vocals" },
        { icon: "equalizer", title: "AI Instrumental", text: "Generate custom instrumentals" },
        { icon: "album", title: "AI Cover", text: "Reimagine any song with AI voice" }
    ]
    delegate: Rectangle {
        id: tile
        required property var modelData
        objectName: "QuickActionTile"
        width: 250
        height: 72
        radius: 12
        color: AppTheme.surface
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.06)
        InfoTile {
            anchors.fill: parent
            anchors.margins: 14
            iconName: tile.modelData.icon
            title: tile.modelData.title
            subtitle: tile.modelData.text
        }
    }
}
