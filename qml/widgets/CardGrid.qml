import QtQuick
import Orvane

// Equal-width cells in a fixed number of columns; each delegate gets the cell width. A list
// for screen readers (its cards are list items); arrow keys move between the cards.
Grid {
    id: grid

    property alias model: repeater.model
    property alias delegate: repeater.delegate
    readonly property real cellWidth: columns > 0
                                      ? Math.floor((width - spacing * (columns - 1)) / columns) : 0

    spacing: 16
    Accessible.role: Accessible.List
    ArrowNavigation.enabled: true
    onChildrenChanged: layoutCells()
    onCellWidthChanged: layoutCells()

    function layoutCells() {
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item)
                item.width = cellWidth
        }
    }

    Repeater {
        id: repeater
        onItemAdded: (index, item) => item.width = grid.cellWidth
    }
}
