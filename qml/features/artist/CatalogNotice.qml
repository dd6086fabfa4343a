import QtQuick
import Orvane

// A catalogue page's handle on the window's one snack bar: show() replaces whatever notice is
// on screen for 4 seconds. It draws nothing itself.
Item {
    objectName: "CatalogNotice"

    function show(message) {
        Notices.show(message, { displayMs: 4000 })
    }

    visible: false
    width: 0
    height: 0
}
