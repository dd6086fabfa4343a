import QtQuick
import Orvane

// A row of tab labels: the current one white and bold with an accent bar under it, the others
// grey. Choosing the current tab again does nothing.
Item {
    id: tabs
    objectName: "CatalogTabsRow"

    property var names: []
    property string current: ""
    property int barWidth: 40
    property int barFade: 200
    property bool interactive: true

    signal selected(string name)

    implicitHeight: 56
    implicitWidth: row.implicitWidth

    Row {
        id: row
        height: parent.height
        spacing: 28

        Repeater {
            model: tabs.names
            delegate: Item {
                id: tab
                required property string modelData
                readonly property bool isCurrent: modelData === tabs.current
                objectName: "tab_" + modelData
                width: label.implicitWidth
                height: row.height

                Text {
                    id: label
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: tab.modelData
                    color: tab.isCurrent ? AppTheme.onSurface : Qt.rgba(1, 1, 1, 0.55)
                    font.pixelSize: 15
                    font.weight: tab.isCurrent ? Font.DemiBold : Font.Medium
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    width: Math.min(tabs.barWidth, Math.max(label.implicitWidth, 24))
                    height: 3
                    radius: 1.5
                    color: "#1DB954"
                    opacity: tab.isCurrent ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: tabs.barFade } }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: tabs.interactive
                    cursorShape: tabs.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: {
                        if (!tab.isCurrent)
                            tabs.selected(tab.modelData)
                    }
                }
            }
        }
    }
}
