import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The account's downloads: the space they take, the size limit over every account's downloads
// on this computer, and "Remove all downloads" (after a confirmation).
Rectangle {
    id: card
    objectName: "downloadsCard"

    readonly property var downloads: AppScope.downloads

    implicitHeight: column.implicitHeight + 40
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.05)
    border.color: Qt.rgba(1, 1, 1, 0.08)

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        spacing: 14

        Text {
            textFormat: Text.PlainText
            text: "Downloads"
            color: AppTheme.onSurface
            font.pixelSize: 18
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        MetaRow {
            objectName: "downloadsSpaceRow"
            Layout.fillWidth: true
            label: "Space used"
            value: card.downloads ? DownloadFormat.bytesText(card.downloads.bytesUsed) : ""
        }
        MetaRow {
            objectName: "downloadsCountRow"
            Layout.fillWidth: true
            label: "Collections"
            value: card.downloads ? String(card.downloads.collectionCount) : "0"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Text {
                textFormat: Text.PlainText
                Layout.preferredWidth: 88
                text: "Storage limit"
                color: AppTheme.textSecondary
                font.pixelSize: 12
            }
            ComboBox {
                id: limit
                objectName: "downloadsLimitBox"
                Layout.preferredWidth: 140
                model: DownloadFormat.limitChoices()
                textRole: "text"
                valueRole: "bytes"
                currentIndex: card.downloads ? DownloadFormat.limitChoiceIndex(
                                                   card.downloads.limitBytes) : 0
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.ComboBox
                Accessible.name: "Download storage limit"
                // A label, not the style's read-only text field (an unnamed text entry to
                // screen readers).
                contentItem: Text {
                    textFormat: Text.PlainText
                    leftPadding: 12
                    text: limit.displayText
                    color: AppTheme.onSurface
                    font: limit.font
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                onActivated: index => {
                    if (card.downloads)
                        card.downloads.limitBytes = model[index].bytes
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: "The limit covers the downloads of every account on this computer. Past it, "
                  + "the oldest downloaded collections are removed first."
            color: AppTheme.textSecondary
            font.pixelSize: 12
            wrapMode: Text.WordWrap
        }
        OutlinedActionButton {
            id: removeButton
            objectName: "removeAllDownloadsButton"
            enabled: card.downloads !== null && (card.downloads.collectionCount > 0
                                                 || card.downloads.bytesUsed > 0)
            text: "Remove all downloads"
            iconSource: "qrc:/qt/qml/Orvane/assets/icons/library_delete_outline.svg"
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: "Remove all downloads"
            onClicked: confirm.open()
        }
    }

    Dialog {
        id: confirm
        objectName: "removeAllDownloadsDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 440
        modal: true
        focus: true
        padding: 24
        title: "Remove all downloads?"
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Rectangle {
            radius: 16
            color: AppTheme.surface
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
        header: Text {
            textFormat: Text.PlainText
            leftPadding: 24
            rightPadding: 24
            topPadding: 24
            text: confirm.title
            color: AppTheme.onSurface
            font.pixelSize: 20
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        contentItem: Text {
            textFormat: Text.PlainText
            text: "The downloaded music of this account is deleted from this computer. "
                  + "Collections can be downloaded again while your plan includes downloads."
            color: AppTheme.onSurface
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
        footer: RowLayout {
            spacing: 12
            Item { Layout.fillWidth: true }
            OutlinedActionButton {
                objectName: "removeAllDownloadsCancel"
                Layout.bottomMargin: 24
                text: "Cancel"
                Accessible.name: text
                onClicked: confirm.reject()
            }
            ShellFilledButton {
                objectName: "removeAllDownloadsConfirm"
                Layout.bottomMargin: 24
                Layout.rightMargin: 24
                text: "Remove"
                Accessible.name: "Remove all downloads"
                onClicked: confirm.accept()
            }
        }
        onAccepted: {
            if (card.downloads) {
                card.downloads.removeAll()
                Notices.show("All downloads were removed from this computer.")
            }
        }
    }
}
