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
        modal: true
        title: "Remove all downloads?"
        standardButtons: Dialog.Cancel | Dialog.Ok
        Accessible.role: Accessible.Dialog
        Accessible.name: title
        Component.onCompleted: {
            const ok = standardButton(Dialog.Ok)
            if (ok)
                ok.text = "Remove"
        }
        contentItem: Text {
            textFormat: Text.PlainText
            width: 360
            text: "The downloaded music of this account is deleted from this computer. "
                  + "Collections can be downloaded again while your plan includes downloads."
            color: AppTheme.onSurface
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
        onAccepted: {
            if (card.downloads) {
                card.downloads.removeAll()
                Notices.show("All downloads were removed from this computer.")
            }
        }
    }
}
