import QtQuick
import QtQuick.Controls
import Orvane

// A row of tab labels: the current one white and bold with an accent bar under it, the others
// grey. Choosing the current tab again does nothing. Page tabs for the keyboard (Tab reaches
// them, Left and Right move between them) and screen readers (the current one is checked).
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
        Accessible.role: Accessible.PageTabList
        ArrowNavigation.enabled: true

        Repeater {
            model: tabs.names
            delegate: TabButton {
                id: tab
                required property string modelData
                readonly property bool isCurrent: modelData === tabs.current
                objectName: "tab_" + modelData
                width: label.implicitWidth
                height: row.height
                text: modelData
                enabled: tabs.interactive
                // Tab reaches the current tab; the arrows the others.
                focusPolicy: isCurrent ? Qt.TabFocus : Qt.NoFocus
                // The current tab is the page's: a click asks for it, the check follows.
                checked: isCurrent
                onToggled: checked = Qt.binding(() => tab.isCurrent)
                onClicked: {
                    if (!tab.isCurrent)
                        tabs.selected(tab.modelData)
                }
                background: null
                contentItem: null

                HoverHandler {
                    enabled: tabs.interactive
                    cursorShape: Qt.PointingHandCursor
                }

                Text {
                    id: label
                    textFormat: Text.PlainText
                    Accessible.ignored: true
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
            }
        }
    }
}
