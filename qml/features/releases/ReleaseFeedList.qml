import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The feed's sections in one vertical list, padded 24, always scrollable; pulling it down past
// the top refreshes the feed.
Flickable {
    id: list
    objectName: "ReleaseFeedList"

    // The query's rows: the tracks out today and the days.
    property var today: null
    property var groups: null
    property bool refreshing: false

    signal refreshRequested()

    readonly property real pullThreshold: 80

    contentWidth: width
    // Always scrollable, even when the content is short.
    contentHeight: Math.max(height + 1, column.implicitHeight + 48)
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    ScrollBar.vertical: PageScrollBar {}

    onDragEnded: if (contentY < -pullThreshold && !refreshing) refreshRequested()

    BusyIndicator {
        objectName: "pullRefreshIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - 8
        running: list.refreshing || list.contentY < -20
        visible: running
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: list.width - 48
        spacing: 32

        TodayReleaseSection {
            Layout.fillWidth: true
            visible: list.today !== null && list.today.count > 0
            tracks: list.today
        }
        Repeater {
            model: list.groups
            ReleaseGroupView {
                required label
                required albums
                required albumCount
                required artistGroups
                Layout.fillWidth: true
            }
        }
    }
}
