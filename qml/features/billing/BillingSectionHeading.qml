import QtQuick
import Orvane

// The heading above one section of the billing screen.
Text {
    textFormat: Text.PlainText
    Accessible.role: Accessible.Heading
    Accessible.name: text
    color: AppTheme.onSurface
    font.pixelSize: 20
    font.weight: Font.Bold
}
