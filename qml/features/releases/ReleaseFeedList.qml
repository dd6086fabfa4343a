import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The feed's sections in one vertical list, padded 24, always scrollable; pulling it down past
// the top refreshes the feed. The days are the list's rows: only those on screen are built.
ListView {
    id: list
    objectName: "ReleaseFeedList"

    // The query's rows: the tracks out today and the days.
    property var today: null
    property var groups: null
    property bool refreshing: false

    signal refreshRequested()

    readonly property real pullThreshold: 80
    // How far the list is pulled down past its top.
    readonly property real pulled: originY - topMargin - contentY

    topMargin: 24
    bottomMargin: 24
    leftMargin: 24
    rightMargin: 24
    spacing: 32
    clip: true
    // Always scrollable, even when the content is short.
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    ScrollBar.vertical: PageScrollBar {}

    onDragEnded: if (pulled > pullThreshold && !refreshing) refreshRequested()

    model: list.groups

    header: Column {
        width: list.width - list.leftMargin - list.rightMargin
        bottomPadding: todaySection.visible ? 32 : 0
        TodayReleaseSection {
            id: todaySection
            width: parent.width
            visible: list.today !== null && list.today.count > 0
            tracks: list.today
        }
    }

    delegate: ReleaseGroupView {
        required label
        required albums
        required albumCount
        required artistGroups
        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
    }

    BusyIndicator {
        objectName: "pullRefreshIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: list.originY - list.topMargin - height - 8
        running: list.refreshing || list.pulled > 20
        visible: running
    }
}
