import QtQuick
import QtQuick.Controls
import Orvane

// The queue in a dialog: entries in queue order with the current one in bold; remove one or
// clear them all. A dialog titled "Queue" for screen readers; it takes the focus when it opens
// and Escape gives it back.
Dialog {
    id: dialog

    property var controller: null
    readonly property int queueLength: controller ? controller.queueLength : 0

    width: 560
    height: 520
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: "Queue"
    // The title is drawn below with the buttons.
    header: null
    footer: null

    background: Rectangle {
        color: "#0B0B0B"
        radius: 12
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }

    contentItem: Item {
        Item {
            id: header
            width: parent.width
            height: 40

            Text {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: "Queue"
                color: AppTheme.onSurface
                font.pixelSize: 18
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Button {
                    id: clearButton
                    objectName: "queueClearButton"
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    focusPolicy: Qt.TabFocus
                    text: "Clear"
                    icon.source: "qrc:/qt/qml/Orvane/assets/icons/player_clear_all.svg"
                    icon.width: 18
                    icon.height: 18
                    icon.color: enabled ? AppTheme.onSurface : Qt.rgba(1, 1, 1, 0.3)
                    palette.buttonText: enabled ? AppTheme.onSurface : Qt.rgba(1, 1, 1, 0.3)
                    enabled: dialog.queueLength > 0
                    onClicked: dialog.controller && dialog.controller.clearQueue()
                }
                PlayerIconButton {
                    objectName: "queueCloseButton"
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "close"
                    tip: "Close"
                    Accessible.name: "Close queue"
                    onClicked: dialog.close()
                }
            }
        }

        Rectangle {
            id: divider
            anchors.top: header.bottom
            anchors.topMargin: 8
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.12)
        }

        Text {
            objectName: "emptyQueue"
            textFormat: Text.PlainText
            anchors.top: divider.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            visible: dialog.queueLength === 0
            text: "Queue is empty"
            color: AppTheme.textSecondary
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        ListView {
            id: list
            objectName: "queueList"
            anchors.top: divider.bottom
            anchors.topMargin: 4
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            visible: dialog.queueLength > 0
            model: dialog.controller ? dialog.controller.queue : null
            boundsBehavior: Flickable.StopAtBounds
            // Up and Down move between the entries' remove buttons.
            ArrowNavigation.enabled: true
            Accessible.role: Accessible.List
            Accessible.name: "Queue"
            ScrollBar.vertical: PageScrollBar {}
            delegate: QueueItem {
                id: entry
                objectName: "queueItem"
                width: list.width
                current: dialog.controller !== null && index === dialog.controller.currentIndex
                onRemoveRequested: i => dialog.controller.removeFromQueue(i)

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.05)
                    visible: entry.index < dialog.queueLength - 1
                }
            }
        }
    }
}
