import QtQuick
import Orvane

// A horizontal strip of cards, 16 apart.
ListView {
    orientation: ListView.Horizontal
    spacing: 16
    clip: true
    boundsBehavior: Flickable.StopAtBounds
}
