import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The sidebar's line about downloads while there is something to fetch: how many songs of how
// many, with the overall progress (a ring when the sidebar is collapsed). It opens the
// library, and it passes the downloads' notices (a plan without downloads, the size limit) to
// the window's snack bar.
AbstractButton {
    id: root
    objectName: "downloadsIndicator"

    property bool collapsed: false
    readonly property var downloads: AppScope.downloads
    readonly property bool online: AppScope.connectivity === null || AppScope.connectivity.online
    readonly property int done: downloads ? downloads.filesDone : 0
    readonly property int wanted: downloads ? downloads.filesWanted : 0
    readonly property string line: downloads ? DownloadFormat.overallText(
                                                   done, wanted, downloads.active, online)
                                             : ""

    signal open()

    visible: downloads !== null && downloads.signedIn && wanted > 0 && done < wanted
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    implicitHeight: collapsed ? 40 : column.implicitHeight + 16
    Accessible.role: Accessible.Button
    Accessible.name: "Downloads: " + line
    onClicked: root.open()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    Connections {
        target: root.downloads
        function onNotice(text) { Notices.show(text, { displayMs: 6000 }) }
    }

    background: Rectangle {
        radius: 10
        color: root.hovered || root.activeFocus ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.04)
        border.width: root.activeFocus ? 1 : 0
        border.color: AppTheme.primary
    }

    contentItem: Item {
        ColumnLayout {
            id: column
            visible: !root.collapsed
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                WidgetIcon {
                    name: "download"
                    size: 16
                    color: root.online ? AppTheme.primary : AppTheme.textSecondary
                    Accessible.ignored: true
                }
                Text {
                    objectName: "downloadsIndicatorText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.line
                    color: AppTheme.onSurface
                    font.pixelSize: 12
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            ProgressBar {
                objectName: "downloadsIndicatorProgress"
                Layout.fillWidth: true
                from: 0
                to: 1
                value: root.downloads ? root.downloads.progress : 0
                Accessible.ignored: true
            }
        }

        // Collapsed: a ring filling up around the arrow.
        Item {
            visible: root.collapsed
            anchors.centerIn: parent
            width: 28
            height: 28
            Canvas {
                id: ring
                anchors.fill: parent
                readonly property real value: root.downloads ? root.downloads.progress : 0
                onValueChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = 3
                    ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.15)
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, width / 2 - 2, 0, 2 * Math.PI)
                    ctx.stroke()
                    ctx.strokeStyle = AppTheme.primary
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, width / 2 - 2, -Math.PI / 2,
                            -Math.PI / 2 + 2 * Math.PI * value)
                    ctx.stroke()
                }
            }
            WidgetIcon {
                anchors.centerIn: parent
                name: "download"
                size: 14
                color: AppTheme.primary
                Accessible.ignored: true
            }
        }
    }

    ToolTip.visible: collapsed && hovered
    ToolTip.text: line
}
