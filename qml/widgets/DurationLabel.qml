import QtQuick
import Orvane

// A track's length in small dimmed text: 03:07, or 1:02:05 from one hour up.
Text {
    property int seconds: 0

    textFormat: Text.PlainText
    text: DurationFormat.label(seconds)
    color: AppTheme.textSecondary
    font.pixelSize: 12
}
