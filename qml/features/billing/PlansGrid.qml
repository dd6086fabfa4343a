import QtQuick
import Orvane

// The plans: 3 columns above 900 pixels of width, 2 above 600, else 1; each card's width to
// height ratio is 1.05.
Grid {
    id: grid
    objectName: "PlansGrid"

    property var cards: []
    readonly property real cellWidth: (width - columnSpacing * (columns - 1)) / columns

    signal subscribeRequested(string code)

    columns: BillingView.gridColumns(width)
    columnSpacing: 16
    rowSpacing: 16

    Repeater {
        model: grid.cards
        BillingPlanCard {
            required property var modelData
            objectName: "planCard_" + modelData.code
            width: grid.cellWidth
            height: grid.cellWidth / 1.05
            plan: modelData
            onSubscribeRequested: (code) => grid.subscribeRequested(code)
        }
    }
}
