import QtQuick
import Orvane

// Artists in columns (2 mobile; 5 above 1200, 4 above 900, else 3), 16 apart. The grid sits
// in a plain item: the cells' width follows the width the layout gives, and the grid's own
// implicit width must not feed back into that layout.
Item {
    id: root

    // A list model of artist summaries.
    property var artists: null
    property bool mobile: false

    signal artistClicked(string id)

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: root.width
        columns: SearchRules.artistColumns(root.mobile, Window.width)
        spacing: 16
        Accessible.role: Accessible.List
        Accessible.name: "Artists"
        ArrowNavigation.enabled: true
        readonly property int cellWidth: Math.floor((width - spacing * (columns - 1)) / columns)

        Repeater {
            model: root.artists
            ArtistCard {
                required artist
                cardWidth: grid.cellWidth
                onClicked: root.artistClicked(artist.id)
            }
        }
    }
}
