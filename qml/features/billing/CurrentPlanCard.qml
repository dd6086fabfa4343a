import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Orvane

// The user's plan: an icon by plan, the title, the subscription line, the credit balance and,
// for an active auto-renewing subscription, the cancel button.
Rectangle {
    id: card
    objectName: "CurrentPlanCard"

    property var view: ({})

    signal cancelRequested()

    implicitHeight: layout.implicitHeight + 48
    radius: 16
    border.color: Qt.rgba(0.11, 0.73, 0.33, 0.45)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#13301E" }
        GradientStop { position: 1; color: "#151515" }
    }

    RowLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 24
        spacing: 18

        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            radius: 26
            color: AppTheme.accentSoft
            IconImage {
                objectName: "planIcon"
                anchors.centerIn: parent
                source: card.view.icon
                        ? "qrc:/qt/qml/Orvane/assets/icons/billing_" + card.view.icon + ".svg"
                        : ""
                sourceSize: Qt.size(28, 28)
                color: AppTheme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: "planTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: card.view.title || ""
                color: AppTheme.onSurface
                font.pixelSize: 22
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Text {
                objectName: "subscriptionLine"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text !== ""
                text: card.view.subscriptionLine || ""
                color: AppTheme.textSecondary
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            OutlinedActionButton {
                objectName: "cancelAutoRenewButton"
                Layout.topMargin: 8
                visible: card.view.showCancel === true
                text: "Cancel auto-renewal"
                onClicked: card.cancelRequested()
            }
        }
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: chipRow.implicitWidth + 28
            implicitHeight: 36
            radius: 18
            color: Qt.rgba(1, 1, 1, 0.08)
            border.color: Qt.rgba(1, 1, 1, 0.12)
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 6
                IconImage {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Orvane/assets/icons/billing_bolt.svg"
                    sourceSize: Qt.size(16, 16)
                    color: AppTheme.primary
                }
                Text {
                    objectName: "creditsChip"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.view.creditsText || ""
                    color: AppTheme.onSurface
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
