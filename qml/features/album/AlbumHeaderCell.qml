import QtQuick
import Orvane

// A header cell of the album's track table.
Text {
    textFormat: Text.PlainText
    color: Qt.rgba(1, 1, 1, 0.5)
    font.pixelSize: 12
    font.weight: Font.DemiBold
}
