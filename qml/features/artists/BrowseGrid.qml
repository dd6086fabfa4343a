import QtQuick
import QtQuick.Controls
import Orvane

// The grid of the top artists and top playlists pages: columns and cell shape follow the
// window width; a progress indicator while loading, the error or the empty text centred.
Item {
    id: grid

    property var query
    // The query's list model.
    property var items: null
    property string kind: "artists"
    property string emptyText
    property Component delegate

    readonly property int pad: BrowseListRules.padding(Window.width)
    readonly property int columns: BrowseListRules.columns(Window.width)
    readonly property int gap: BrowseListRules.spacing(Window.width)
    readonly property real cellWidth: Math.max(0, view.width / columns - gap)
    readonly property real cellHeight: cellWidth / BrowseListRules.aspect(kind, Window.width)

    BusyIndicator {
        anchors.centerIn: parent
        visible: grid.query.loading && !grid.query.hasValue
        running: visible
    }
    Text {
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.margins: grid.pad
        visible: !grid.query.loading && (grid.query.hasError || !grid.items || grid.items.count === 0)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 6
        elide: Text.ElideRight
        text: grid.query.hasError ? grid.query.error : grid.emptyText
        color: AppTheme.textSecondary
        font.pixelSize: 15
    }
    GridView {
        id: view
        objectName: "browseGrid"
        anchors.fill: parent
        anchors.leftMargin: grid.pad
        anchors.rightMargin: grid.pad - grid.gap
        topMargin: grid.pad
        bottomMargin: grid.pad
        visible: grid.query.hasValue && !grid.query.hasError
        clip: true
        cellWidth: grid.cellWidth + grid.gap
        cellHeight: grid.cellHeight + grid.gap
        model: grid.items
        ScrollBar.vertical: PageScrollBar {}
        delegate: grid.delegate
    }
}
