import QtQuick
import Orvane

// One line of text with ellipsis; with a target path it is a link (pointer cursor, click
// navigates), without one it is plain text.
Text {
    id: root

    property string path
    readonly property bool linked: path !== ""

    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    color: AppTheme.onSurface

    MouseArea {
        anchors.fill: parent
        enabled: root.linked
        cursorShape: root.linked ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (AppScope.router)
                AppScope.router.go(root.path)
        }
    }
}
