import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The feed's sections in one vertical list, padded 24, always scrollable; pulling it down past
// the top refreshes the feed.
Flickable {
    id: list
    objectName: "ReleaseFeedList"

    property var layout: null
    property bool refreshing: false

    signal refreshRequested()

    readonly property real pullThreshold: 80

    contentWidth: width
    // Always scrollable, even when the content is short.
    contentHeight: Math.max(height + 1, column.implicitHeight + 48)
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    ScrollBar.vertical: ScrollBar {}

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
            visible: list.layout !== null && list.layout.today.length > 0
            tracks: list.layout ? list.layout.today : []
        }
        Repeater {
            model: list.layout ? list.layout.groups : []
            ReleaseGroupView {
                required property var modelData
                Layout.fillWidth: true
                group: modelData
            }
        }
    }
}
