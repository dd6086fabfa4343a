import QtQuick
import QtQuick.Controls
import Orvane

// The window's one snack bar: shows the current notice of Notices at the bottom centre, above
// pages and dialogs. There is one per window (Main.qml); screens post to Notices, never here.
Rectangle {
    id: bar
    objectName: "NoticeHost"

    // Room left below the bar (the player bar, on shell pages).
    property real bottomMargin: 24

    parent: Overlay.overlay
    z: 10000
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: bottomMargin

    visible: Notices.visible
    // Read out as it appears: each notice shows anew (the last is hidden first).
    Accessible.role: Accessible.AlertMessage
    Accessible.name: Notices.text
    radius: 8
    color: Notices.error ? AppTheme.error : "#323232"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)
    // A long message (a service's error page, say) is cut to a few lines, never grown past the
    // window it sits in.
    readonly property real maxWidth: Math.min(560, parent ? Math.max(0, parent.width - 32) : 560)
    width: Math.min(maxWidth, label.implicitWidth + 32
                    + (action.visible ? action.implicitWidth + 12 : 0))
    height: Math.max(label.implicitHeight, action.visible ? action.implicitHeight : 0) + 24
    clip: true

    Text {
        id: label
        objectName: "snackBarText"
        textFormat: Text.PlainText
        Accessible.ignored: true
        anchors.left: parent.left
        anchors.right: action.visible ? action.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: action.visible ? 12 : 16
        height: Math.min(implicitHeight, bar.height - 24)
        text: Notices.text
        color: AppTheme.onSurface
        font.pixelSize: 14
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    Button {
        id: action
        objectName: "snackBarAction"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: Notices.actionText !== ""
        text: Notices.actionText
        flat: true
        focusPolicy: Qt.TabFocus
        onClicked: Notices.triggerAction()
    }
}
