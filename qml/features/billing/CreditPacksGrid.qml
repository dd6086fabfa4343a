import QtQuick
import QtQuick.Layouts
import Orvane

// The credit packs, with the plans' column rule and a width to height ratio of 1.6.
Grid {
    id: grid
    objectName: "CreditPacksGrid"

    property var cards: []
    readonly property real cellWidth: (width - columnSpacing * (columns - 1)) / columns

    signal buyRequested(string code)

    columns: BillingView.gridColumns(width)
    columnSpacing: 16
    rowSpacing: 16

    Repeater {
        model: grid.cards
        Rectangle {
            id: pack
            required property var modelData
            objectName: "packCard_" + modelData.code
            width: grid.cellWidth
            height: grid.cellWidth / 1.6
            radius: 16
            color: Qt.rgba(1, 1, 1, 0.05)
            border.color: Qt.rgba(1, 1, 1, 0.08)

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 20
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: pack.modelData.name
                        color: AppTheme.onSurface
                        font.pixelSize: 17
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "packPrice"
                        textFormat: Text.PlainText
                        text: pack.modelData.priceText
                        color: AppTheme.onSurface
                        font.pixelSize: 17
                        font.weight: Font.Bold
                    }
                }
                Text {
                    objectName: "packCredits"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: pack.modelData.creditsText
                    color: AppTheme.primary
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
                Item {
                    Layout.fillHeight: true
                }
                BillingActionButton {
                    objectName: "packButton"
                    Layout.fillWidth: true
                    text: pack.modelData.buttonLabel
                    enabled: pack.modelData.buttonEnabled
                    onClicked: grid.buyRequested(pack.modelData.code)
                }
            }
        }
    }
}
