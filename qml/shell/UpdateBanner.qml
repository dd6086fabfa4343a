import QtQuick
import Orvane

// The home screen's update slot: the card when the once-per-run check found a newer version;
// nothing while it runs, after a failure or when there is none.
Item {
    id: banner
    objectName: "UpdateBanner"

    property UpdateCheck check: AppScope.updateCheck
    readonly property bool shown: check !== null && !check.loading && check.available

    implicitHeight: shown ? card.implicitHeight : 0
    visible: shown

    Component.onCompleted: if (check) check.ensureChecked()

    UpdateCard {
        id: card
        width: banner.width
        visible: banner.shown
        check: banner.check
    }
}
