import QtQuick
import QtQuick.Controls
import Orvane

// A link of the sign-in screen's terms line: accent text, underlined, opening in the browser.
// A button Tab reaches, named by its text.
AbstractButton {
    id: link

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Text {
        id: label
        textFormat: Text.PlainText
        Accessible.ignored: true
        text: link.text
        color: AppTheme.primary
        font.pixelSize: 13
        font.underline: true
        opacity: link.enabled ? 1 : 0.5
    }
}
