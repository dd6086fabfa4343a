import QtQuick
import QtQuick.Controls.impl
import Orvane

// A tinted player icon by name (assets/icons/player_<name>.svg).
IconImage {
    property string iconName
    property int size: 24

    source: iconName ? "qrc:/qt/qml/Orvane/assets/icons/player_" + iconName + ".svg" : ""
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: AppTheme.onSurface
}
