import QtQuick
import Orvane

// Small grey help text, or red when `error` is set; a long error is cut at four lines.
Text {
    property bool error: false
    textFormat: Text.PlainText
    color: error ? "#E5484D" : AppTheme.textSecondary
    font.pixelSize: 12
    wrapMode: Text.Wrap
    maximumLineCount: 4
    elide: Text.ElideRight
}
