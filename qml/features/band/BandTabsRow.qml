import QtQuick
import QtQuick.Controls
import Orvane

// The band's tabs, 42 high: the current one bold and white over a short accent bar whose
// colour changes over 180 ms; the others grey. Page tabs for the keyboard (Tab reaches them,
// Left and Right move between them) and screen readers (the current one is checked).
ListView {
    id: tabs
    objectName: "BandTabsRow"

    property string current

    signal selected(string name)

    implicitHeight: 42
    orientation: ListView.Horizontal
    spacing: 26
    interactive: contentWidth > width
    model: ["Overview", "Songs", "Albums", "About"]
    Accessible.role: Accessible.PageTabList
    ArrowNavigation.enabled: true

    delegate: TabButton {
        id: tab
        required property string modelData
        readonly property bool isCurrent: modelData === tabs.current
        objectName: "bandTab_" + modelData
        width: label.implicitWidth
        height: tabs.height
        text: modelData
        // Tab reaches the current tab; the arrows the others.
        focusPolicy: isCurrent ? Qt.TabFocus : Qt.NoFocus
        // The current tab is the page's: a click asks for it, the check follows.
        checked: isCurrent
        onToggled: checked = Qt.binding(() => tab.isCurrent)
        onClicked: tabs.selected(tab.modelData)
        background: null
        contentItem: null

        HoverHandler {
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
            font.weight: tab.isCurrent ? Font.Bold : Font.Medium
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 24
            height: 3
            radius: 1.5
            color: tab.isCurrent ? "#1DB954" : "transparent"
            Behavior on color { ColorAnimation { duration: 180 } }
        }
    }
}
