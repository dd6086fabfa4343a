import QtQuick
import QtQuick.Controls.impl
import Orvane

// A tinted SVG icon.
IconImage {
    property int size: 24
    sourceSize: Qt.size(size, size)
    color: AppTheme.onSurface
}
