import QtQuick

// A list inside a scrolling page: as tall as all its rows, but only the rows within the page's
// viewport (and the list view's cache margin) have delegates, however long the list grows.
// The page's flickable is found among the parents when `flickable` is not set. Rows should
// share one height, as the list's height is the list view's estimate from the rows it built.
Item {
    id: root
    objectName: "WindowedList"

    property Flickable flickable: null
    property alias model: view.model
    property alias delegate: view.delegate
    property alias spacing: view.spacing
    readonly property alias count: view.count
    // The list view itself (its rows: view.itemAtIndex(i)).
    readonly property alias view: view

    implicitHeight: view.count > 0 ? view.contentHeight : 0

    // Keeps the list view over the part of this list inside the page's viewport, scrolled to
    // the same rows.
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

    function findFlickable() {
        for (let p = root.parent; p; p = p.parent) {
            if (p.contentItem !== undefined && p.contentY !== undefined
                    && p.flickableDirection !== undefined)
                return p
        }
        return null
    }

    ListView {
        id: view
        width: root.width
        height: root.flickable ? Math.min(root.flickable.height, Math.max(root.height, 1))
                               : Math.max(root.height, 1)
        interactive: false
        currentIndex: -1
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        onContentHeightChanged: Qt.callLater(root.place)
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
    }
}
