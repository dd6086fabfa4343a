import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Orvane

// The signed-in user's plan and credit balance, the plans and credit packs on offer, and the
// payment history. Buying opens the pay page in the external browser; after paying there the
// user refreshes (button or pull-down) to see the new state.
Item {
    id: screen
    objectName: "BillingScreen"

    readonly property alias controller: billing

    BillingController {
        id: billing
        scope: AppScope
        externalLinks: AppScope.externalLinks
    }
    BillingMeQuery {
        id: meQuery
        scope: AppScope
    }
    PlansQuery {
        id: plansQuery
        scope: AppScope
    }
    CreditPacksQuery {
        id: packsQuery
        scope: AppScope
    }
    PaymentsHistoryQuery {
        id: paymentsQuery
        scope: AppScope
        offset: 0
    }

    RowLayout {
        id: titleBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 32
        anchors.rightMargin: 24
        anchors.topMargin: 20
        spacing: 12

        Text {
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: "Subscription & billing"
            color: AppTheme.onSurface
            font.pixelSize: 30
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        ShellIconButton {
            objectName: "refreshButton"
            iconSource: "qrc:/qt/qml/Orvane/assets/icons/billing_refresh.svg"
            tip: "Refresh"
            onClicked: billing.refresh()
        }
    }

    Flickable {
        id: flick
        objectName: "billingList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 12
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        clip: true
        ScrollBar.vertical: PageScrollBar {}

        // Pulled down past the mark and let go: everything reloads.
        readonly property bool pulledFar: contentY < -72
        onDragEnded: if (pulledFar) billing.refresh()

        IconImage {
            anchors.horizontalCenter: parent.horizontalCenter
            y: flick.contentY / 2 - 12
            visible: flick.contentY < -8
            opacity: Math.min(1, -flick.contentY / 72)
            rotation: -flick.contentY * 4
            source: "qrc:/qt/qml/Orvane/assets/icons/billing_refresh.svg"
            sourceSize: Qt.size(24, 24)
            color: flick.pulledFar ? AppTheme.primary : AppTheme.textSecondary
        }

        ColumnLayout {
            id: column
            x: 32
            y: 8
            width: flick.width - 64
            spacing: 16

            Rectangle {
                objectName: "errorBanner"
                Layout.fillWidth: true
                visible: billing.hasError
                implicitHeight: bannerText.implicitHeight + 28
                radius: 12
                color: Qt.rgba(0.9, 0.22, 0.21, 0.16)
                border.color: Qt.rgba(0.9, 0.22, 0.21, 0.5)
                Text {
                    id: bannerText
                    objectName: "errorBannerText"
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    anchors.margins: 14
                    text: billing.error
                    color: "#FF8A80"
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
            }

            // Current plan
            BusyIndicator {
                objectName: "meSpinner"
                Layout.alignment: Qt.AlignHCenter
                visible: meQuery.loading
                running: visible
            }
            ErrorBox {
                objectName: "meError"
                Layout.fillWidth: true
                visible: !meQuery.loading && meQuery.hasError
                message: meQuery.error
            }
            CurrentPlanCard {
                Layout.fillWidth: true
                visible: !meQuery.loading && !meQuery.hasError && meQuery.hasValue
                view: BillingView.currentPlanView(meQuery.value) || ({})
                onCancelRequested: billing.cancelSubscription()
            }

            BillingSectionHeading {
                Layout.topMargin: 16
                text: "Plans"
            }
            BusyIndicator {
                objectName: "plansSpinner"
                Layout.alignment: Qt.AlignHCenter
                visible: plansQuery.loading
                running: visible
            }
            ErrorBox {
                objectName: "plansError"
                Layout.fillWidth: true
                visible: !plansQuery.loading && plansQuery.hasError
                message: plansQuery.error
            }
            PlansGrid {
                Layout.fillWidth: true
                visible: !plansQuery.loading && !plansQuery.hasError && plansQuery.hasValue
                cards: BillingView.planCardViews(plansQuery.value, meQuery.value, billing.busyCode)
                onSubscribeRequested: (code) => billing.subscribe(code)
            }

            BillingSectionHeading {
                Layout.topMargin: 16
                text: "Extra credits"
            }
            ErrorBox {
                objectName: "packsError"
                Layout.fillWidth: true
                visible: !packsQuery.loading && packsQuery.hasError
                message: packsQuery.error
            }
            CreditPacksGrid {
                Layout.fillWidth: true
                visible: !packsQuery.loading && !packsQuery.hasError && cards.length > 0
                cards: BillingView.packCardViews(packsQuery.value, billing.busyCode)
                onBuyRequested: (code) => billing.buyCredits(code)
            }

            BillingSectionHeading {
                Layout.topMargin: 16
                text: "Payment history"
            }
            ErrorBox {
                objectName: "paymentsError"
                Layout.fillWidth: true
                visible: !paymentsQuery.loading && paymentsQuery.hasError
                message: paymentsQuery.error
            }
            PaymentHistoryList {
                Layout.fillWidth: true
                visible: !paymentsQuery.loading && !paymentsQuery.hasError && paymentsQuery.hasValue
                payments: paymentsQuery.value
                onPaymentTapped: (payUrl) => billing.openPayment(payUrl)
            }
        }
    }
}
