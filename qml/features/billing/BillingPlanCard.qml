import QtQuick
import QtQuick.Layouts
import Orvane

// One subscription plan. The current plan's card is highlighted.
Rectangle {
    id: card

    property var plan: ({})

    signal subscribeRequested(string code)

    radius: 16
    border.width: plan.isCurrent === true ? 2 : 1
    border.color: plan.isCurrent === true ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.08)
    color: Qt.rgba(1, 1, 1, 0.05)

    Rectangle {
        anchors.fill: parent
        anchors.margins: card.border.width
        visible: card.plan.isCurrent === true
        radius: card.radius - card.border.width
        gradient: Gradient {
            GradientStop { position: 0; color: "#173322" }
            GradientStop { position: 1; color: "#0B0B0B" }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                objectName: "planName"
                textFormat: Text.PlainText
                Layout.fillWidth: !currentPill.visible
                text: card.plan.name || ""
                color: AppTheme.onSurface
                font.pixelSize: 20
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Rectangle {
                id: currentPill
                objectName: "currentPill"
                visible: card.plan.isCurrent === true
                implicitWidth: pillText.implicitWidth + 16
                implicitHeight: 22
                radius: 11
                color: AppTheme.accentSoft
                Text {
                    id: pillText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: "Current"
                    color: AppTheme.primary
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }
            Item {
                visible: currentPill.visible
                Layout.fillWidth: true
            }
        }
        Text {
            objectName: "planPrice"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: card.plan.priceText || ""
            color: AppTheme.onSurface
            font.pixelSize: 28
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: text !== ""
            text: card.plan.description || ""
            color: AppTheme.textSecondary
            font.pixelSize: 13
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        Item {
            Layout.fillHeight: true
            visible: !card.plan.description
        }
        BillingActionButton {
            objectName: "planButton"
            Layout.fillWidth: true
            text: card.plan.buttonLabel || ""
            enabled: card.plan.buttonEnabled === true
            muted: card.plan.mutedButton === true
            onClicked: card.subscribeRequested(card.plan.code)
        }
    }
}
