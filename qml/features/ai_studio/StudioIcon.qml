import QtQuick
import Orvane

// A tinted studio icon by name (assets/icons/studio_<name>.svg).
Item {
    id: root

    property string name
    property int size: 20
    property color color: AppTheme.onSurface

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    WidgetIcon {
        anchors.fill: parent
        name: root.name ? "studio_" + root.name : ""
        size: root.size
        color: root.color
    }
}
