import QtQuick
import QtQuick.Controls.impl
import Orvane

// A tinted player icon by name (assets/icons/player_<name>.svg).
IconImage {
    property string name
    property int size: 24

    source: name ? "qrc:/qt/qml/Orvane/assets/icons/player_" + name + ".svg" : ""
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: AppTheme.onSurface
}
