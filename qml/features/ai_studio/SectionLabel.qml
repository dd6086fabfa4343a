import QtQuick
import Orvane

// A form section's heading.
Text {
    textFormat: Text.PlainText
    Accessible.role: Accessible.Heading
    Accessible.name: text
    color: AppTheme.onSurface
    font.pixelSize: 15
    font.weight: Font.DemiBold
}
