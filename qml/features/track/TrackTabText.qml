import QtQuick
import Orvane

// A paragraph of the track page's tabs.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: AppTheme.textSecondary
    font.pixelSize: 15
}
