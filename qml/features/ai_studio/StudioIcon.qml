import QtQuick
import QtQuick.Controls.impl
import Orvane

// A tinted studio icon by name (assets/icons/studio_<name>.svg).
IconImage {
    property string name
    property int size: 20
    source: name ? "qrc:/qt/qml/Orvane/assets/icons/studio_" + name + ".svg" : ""
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: AppTheme.onSurface
}
