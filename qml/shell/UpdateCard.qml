import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "Update available": version, notes and the "Update" button, which shows a spinner while
// the installer downloads and comes back if the download fails.
Rectangle {
    id: card
    objectName: "UpdateCard"

    property UpdateCheck check: null
    readonly property bool _downloading: check !== null && check.downloading

    radius: 12
    color: Qt.rgba(1, 1, 1, 0.06)
    border.color: AppTheme.accentSoft
    implicitHeight: row.implicitHeight + 32

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        ShellIcon {
            Layout.alignment: Qt.AlignVCenter
            source: "qrc:/qt/qml/Orvane/assets/icons/shell_update.svg"
            size: 28
            color: AppTheme.primary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "updateTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: "Update available " + (card.check ? card.check.version : "")
                color: AppTheme.onSurface
                font.pixelSize: 16
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Text {
                objectName: "updateNotes"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text !== ""
                text: card.check ? card.check.notes : ""
                color: AppTheme.textSecondary
                font.pixelSize: 13
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        ShellFilledButton {
            objectName: "updateButton"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 110
            text: "Update"
            busy: card._downloading
            enabled: !card._downloading
            onClicked: if (card.check) card.check.install()
        }
    }
}
