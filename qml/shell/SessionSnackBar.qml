import QtQuick
import Orvane

// A screen's handle on the window's one snack bar: show() replaces whatever notice is on screen
// (NoticeHost draws it); this item itself draws nothing.
Item {
    id: handle

    property int timeoutMs: 4000

    function show(text) {
        Notices.show(text, { displayMs: handle.timeoutMs })
    }
    function hide() { Notices.hide() }

    visible: false
    width: 0
    height: 0
}
