import QtQuick
import QtQuick.Controls
import Orvane

// A small mark on a collection's card: a ring filling up while it downloads, a tick once it is
// available offline; nothing otherwise.
Rectangle {
    id: badge
    objectName: "downloadBadge"

    property string kind: "playlist"
    property string collectionId

    readonly property bool downloaded: download.downloaded

    visible: download.downloaded
    width: 28
    height: 28
    radius: 14
    color: Qt.rgba(0, 0, 0, 0.6)
    Accessible.role: Accessible.Indicator
    Accessible.name: download.complete ? "Available offline" : download.statusText

    CollectionDownload {
        id: download
        manager: AppScope.downloads
        kind: badge.kind
        collectionId: badge.collectionId
    }

    Canvas {
        id: ring
        anchors.fill: parent
        visible: download.downloading
        readonly property real value: download.progress
        onValueChanged: requestPaint()
        onVisibleChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 2.5
            ctx.strokeStyle = AppTheme.primary
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2 - 2, -Math.PI / 2,
                    -Math.PI / 2 + 2 * Math.PI * value)
            ctx.stroke()
        }
    }
    WidgetIcon {
        anchors.centerIn: parent
        name: download.complete ? "download_done" : "download"
        size: 16
        color: AppTheme.primary
        Accessible.ignored: true
    }
}
