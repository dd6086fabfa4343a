import QtQuick

// Cards in rows inside a scrolling page, like a Flow of fixed-width cards, but only the cards
// within the page's viewport (and the grid view's cache margin) have delegates, however long
// the list grows. A row is as tall as the tallest card built so far. The page's flickable is
// found among the parents when `flickable` is not set.
Item {
    id: root
    objectName: "WindowedGrid"

    property Flickable flickable: null
    property alias model: view.model
    property alias delegate: view.delegate
    property real cardWidth: 160
    property real spacing: 16
    // A card's height until one is built and measured.
    property real cardHeightGuess: 240
    readonly property alias count: view.count
    readonly property alias view: view

    property real _cardHeight: cardHeightGuess
    // As the grid view lays them out: whole cells of card and spacing.
    readonly property int _columns: Math.max(1, Math.floor(width / (cardWidth + spacing)))

    implicitHeight: view.count > 0
                    ? Math.ceil(view.count / _columns) * (_cardHeight + spacing) - spacing : 0

    function place() {
        const page = root.flickable
        if (!page || !page.contentItem) {
            view.y = 0
            view.contentY = view.originY
            return
        }
        const at = root.mapToItem(page.contentItem, 0, 0).y
        const top = Math.max(0, Math.min(page.contentY - at, root.height - view.height))
        view.y = top
        view.contentY = view.originY + top
    }

    // The tallest card built: rows follow it.
    function measure() {
        const cards = view.contentItem ? view.contentItem.children : []
        let tallest = 0
        for (let i = 0; i < cards.length; ++i)
            tallest = Math.max(tallest, cards[i].implicitHeight)
        if (tallest > 0 && tallest !== _cardHeight)
            _cardHeight = tallest
    }

    function findFlickable() {
        for (let p = root.parent; p; p = p.parent) {
            if (p.contentItem !== undefined && p.contentY !== undefined
                    && p.flickableDirection !== undefined)
                return p
        }
        return null
    }

    GridView {
        id: view
        width: root.width
        height: root.flickable ? Math.min(root.flickable.height, Math.max(root.height, 1))
                               : Math.max(root.height, 1)
        cellWidth: root.cardWidth + root.spacing
        cellHeight: root._cardHeight + root.spacing
        interactive: false
        currentIndex: -1
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        onCountChanged: Qt.callLater(root.measure)
        onHeightChanged: Qt.callLater(root.place)
    }

    Connections {
        target: root.flickable
        ignoreUnknownSignals: true
        function onContentYChanged() { root.place() }
        function onContentHeightChanged() { Qt.callLater(root.place) }
    }
    onYChanged: Qt.callLater(place)
    onHeightChanged: Qt.callLater(place)
    Component.onCompleted: {
        if (!flickable)
            flickable = findFlickable()
        place()
        Qt.callLater(measure)
    }
}
