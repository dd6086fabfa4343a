import QtQuick
import Orvane

// Small grey help text, or red when `error` is set.
Text {
    property bool error: false
    color: error ? "#E5484D" : AppTheme.textSecondary
    font.family: AppTheme.fontFamily
    font.pixelSize: 12
    wrapMode: Text.WordWrap
}
