import QtQuick
import QtQuick.Controls
import Orvane

// One line of text with ellipsis; with a target path it is a link (pointer cursor, click or
// Enter navigates, Tab reaches it), without one it is plain text.
AbstractButton {
    id: root

    property string path
    property color color: AppTheme.onSurface
    readonly property bool linked: path !== ""

    enabled: linked
    focusPolicy: linked ? Qt.TabFocus : Qt.NoFocus
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.name: text

    onClicked: {
        if (AppScope.router && root.linked)
            AppScope.router.go(root.path)
    }

    HoverHandler {
        enabled: root.linked
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Text {
        id: label
        textFormat: Text.PlainText
        text: root.text
        font: root.font
        color: root.color
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
}
