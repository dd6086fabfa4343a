import QtQuick
import QtQuick.Controls
import Orvane

// A line of text that goes to `path` when it has one: a button for the keyboard (Tab reaches
// it, Enter or Space follows it) and screen readers, with the pointer's hand and an underline
// under the pointer. Without a path it is plain text.
Item {
    id: link

    property string text
    property string path
    property color color: AppTheme.textSecondary
    property color hoverColor: AppTheme.onSurface
    property alias font: label.font
    readonly property bool linked: path !== ""

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        anchors.fill: parent
        textFormat: Text.PlainText
        // Read by the button when it is one.
        Accessible.ignored: link.linked
        text: link.text
        color: link.linked && button.hovered ? link.hoverColor : link.color
        font.pixelSize: 14
        font.underline: link.linked && button.hovered
        elide: Text.ElideRight
    }

    AbstractButton {
        id: button
        objectName: "textLinkButton"
        anchors.fill: parent
        visible: link.linked
        focusPolicy: Qt.TabFocus
        text: link.text
        Accessible.name: link.text
        onClicked: {
            if (AppScope.router)
                AppScope.router.go(link.path)
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
