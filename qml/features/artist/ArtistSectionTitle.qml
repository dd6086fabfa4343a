import QtQuick
import Orvane

// A section title of the artist page.
Text {
    textFormat: Text.PlainText
    color: AppTheme.onSurface
    font.pixelSize: 20
    font.weight: Font.Bold
}
