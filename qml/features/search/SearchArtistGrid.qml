import QtQuick
import Orvane

// Artists in columns (2 mobile; 5 above 1200, 4 above 900, else 3), 16 apart.
Grid {
    id: grid

    property var artists: []
    property bool mobile: false

    signal artistClicked(string id)

    columns: SearchRules.artistColumns(mobile, Window.width)
    spacing: 16
    readonly property int cellWidth: Math.floor((width - spacing * (columns - 1)) / columns)

    Repeater {
        model: grid.artists
        ArtistCard {
            required property var modelData
            artist: modelData
            cardWidth: grid.cellWidth
            onClicked: grid.artistClicked(modelData.id)
        }
    }
}
