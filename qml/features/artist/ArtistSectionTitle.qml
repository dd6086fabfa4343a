import QtQuick
import Orvane

// A section title of the artist page.
Text {
    textFormat: Text.PlainText
    Accessible.role: Accessible.Heading
    Accessible.name: text
    color: AppTheme.onSurface
    font.pixelSize: 20
    font.weight: Font.Bold
}
