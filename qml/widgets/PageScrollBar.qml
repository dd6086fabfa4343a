import QtQuick
import QtQuick.Controls
import Orvane

// The scroll bar of a page, list or dialog, named for screen readers (its value says how far
// the view is scrolled). The keyboard scrolls by moving the focus; Tab passes it by.
ScrollBar {
    Accessible.name: "Scroll"
}
