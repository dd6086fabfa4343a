import QtQuick
import QtQuick.Controls
import Orvane

// "Keyboard shortcuts" (F1 or Ctrl+/): the keys of the whole window, from the shell's own
// table. Escape or Close puts it away and the focus goes back where it was.
Dialog {
    id: dialog
    objectName: "keyboardShortcutsDialog"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(600, parent ? parent.width - 48 : 600)
    height: Math.min(list.contentHeight + header.height + 2 * padding + 16,
                     parent ? parent.height - 48 : 560)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    title: "Keyboard shortcuts"
    // The title is drawn below with the close button.
    header: null
    footer: null

    ShellShortcuts { id: table }

    background: Rectangle {
        color: "#0B0B0B"
        radius: 16
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }

    contentItem: Item {
        Item {
            id: header
            width: parent.width
            height: 40

            Text {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: "Keyboard shortcuts"
                color: AppTheme.onSurface
                font.pixelSize: 20
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ShellIconButton {
                objectName: "shortcutsCloseButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconSource: "qrc:/qt/qml/Orvane/assets/icons/player_close.svg"
                iconSize: 20
                tip: "Close"
                onClicked: dialog.close()
            }
        }

        ListView {
            id: list
            objectName: "shortcutsList"
            anchors.top: header.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: table.help
            Accessible.role: Accessible.List
            Accessible.name: "Keyboard shortcuts"
            delegate: Item {
                required property var modelData
                width: list.width
                height: 36
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.keys + ": " + modelData.action

                Text {
                    textFormat: Text.PlainText
                    width: 150
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.keys
                    color: AppTheme.primary
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    Accessible.ignored: true
                }
                Text {
                    textFormat: Text.PlainText
                    x: 160
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.action
                    color: AppTheme.onSurface
                    font.pixelSize: 14
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
        }
    }
}
