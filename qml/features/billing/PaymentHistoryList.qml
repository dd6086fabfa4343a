import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Orvane

// The payments in the order received, separated by dividers. Only a pending payment with a pay
// address can be tapped (to finish paying on the web).
Rectangle {
    id: list
    objectName: "PaymentHistoryList"

    // The history query's value; each reload reaches the rows as row edits.
    property var payments

    signal paymentTapped(string payUrl)

    implicitHeight: rowModel.count === 0 ? emptyText.implicitHeight + 40 : column.implicitHeight + 8
    radius: 16
    color: Qt.rgba(1, 1, 1, 0.05)
    border.color: Qt.rgba(1, 1, 1, 0.08)

    PaymentRowListModel {
        id: rowModel
        payments: list.payments
    }

    Text {
        id: emptyText
        objectName: "noPayments"
        textFormat: Text.PlainText
        visible: rowModel.count === 0
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 20
        text: "No payments yet."
        color: AppTheme.textSecondary
        font.pixelSize: 14
    }

    Column {
        id: column
        visible: rowModel.count > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 4

        Repeater {
            model: rowModel
            Column {
                id: entry
                required property int index
                required property string icon
                required property color iconColor
                required property string title
                required property string subtitle
                required property string amountText
                required property bool tappable
                required property string payUrl
                width: column.width

                Rectangle {
                    visible: entry.index > 0
                    x: 20
                    width: parent.width - 40
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.08)
                }
                AbstractButton {
                    id: row
                    objectName: "paymentRow_" + entry.index
                    width: parent.width
                    implicitHeight: 64
                    enabled: entry.tappable
                    hoverEnabled: true
                    focusPolicy: Qt.TabFocus
                    onClicked: list.paymentTapped(entry.payUrl)

                    background: Rectangle {
                        radius: 12
                        color: row.hovered && row.enabled ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 14
                        Rectangle {
                            Layout.leftMargin: 20
                            Layout.preferredWidth: 36
                            Layout.preferredHeight: 36
                            radius: 18
                            color: Qt.rgba(entry.iconColor.r, entry.iconColor.g, entry.iconColor.b,
                                           0.15)
                            IconImage {
                                anchors.centerIn: parent
                                source: "qrc:/qt/qml/Orvane/assets/icons/billing_"
                                        + entry.icon + ".svg"
                                sourceSize: Qt.size(18, 18)
                                color: entry.iconColor
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "paymentTitle"
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: entry.title
                                color: AppTheme.onSurface
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                            Text {
                                objectName: "paymentSubtitle"
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: entry.subtitle
                                color: AppTheme.textSecondary
                                font.pixelSize: 12
                                elide: Text.ElideRight
                            }
                        }
                        Text {
                            objectName: "paymentAmount"
                            textFormat: Text.PlainText
                            Layout.rightMargin: 20
                            text: entry.amountText
                            color: AppTheme.onSurface
                            font.pixelSize: 15
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }
}
