import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The release table's footer: the range shown and the two arrows (only with more than a page).
RowLayout {
    id: pager
    required property StudioDashboard studio

    objectName: "pager"
    visible: studio.pageCount > 1
    spacing: 6
    Text {
        objectName: "rangeText"
        textFormat: Text.PlainText
        text: pager.studio.rangeText
        color: AppTheme.textSecondary
        font.pixelSize: 12
    }
    ToolButton {
        objectName: "pageBack"
        enabled: pager.studio.canPageBack
        onClicked: pager.studio.pageBack()
        contentItem: StudioIcon { name: "chevron_left"; size: 18; opacity: parent.enabled ? 1 : 0.3 }
    }
    ToolButton {
        objectName: "pageForward"
        enabled: pager.studio.canPageForward
        onClicked: pager.studio.pageForward()
        contentItem: StudioIcon { name: "chevron_right"; size: 18; opacity: parent.enabled ? 1 : 0.3 }
    }
}
