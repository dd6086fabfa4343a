import QtQuick
import QtQuick.Layouts
import Orvane

// A quiet line above the page while the platform cannot be reached: the page keeps what it
// had loaded and refreshes itself when the platform answers again.
Rectangle {
    id: banner
    objectName: "offlineBanner"

    property Connectivity connectivity: null
    readonly property bool offline: connectivity !== null && !connectivity.online

    visible: offline
    implicitHeight: visible ? row.implicitHeight + 12 : 0
    radius: 8
    color: Qt.rgba(1, 1, 1, 0.06)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        ShellIcon {
            source: "qrc:/qt/qml/Orvane/assets/icons/shell_offline.svg"
            size: 16
            color: AppTheme.textSecondary
            Accessible.ignored: true
        }
        Text {
            id: label
            objectName: "offlineBannerText"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: "You're offline. Showing what was already loaded."
            color: AppTheme.textSecondary
            font.pixelSize: 13
            elide: Text.ElideRight
        }
    }
}
