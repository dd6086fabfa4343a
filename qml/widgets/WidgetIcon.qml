import QtQuick
import QtQuick.Controls.impl
import Orvane

// A tinted icon by asset name (assets/icons/<name>.svg).
IconImage {
    property string name
    property int size: 24

    source: name ? "qrc:/qt/qml/Orvane/assets/icons/" + name + ".svg" : ""
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: AppTheme.onSurface
}
