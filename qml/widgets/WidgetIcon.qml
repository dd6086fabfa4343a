import QtQuick
import QtQuick.Controls.impl
import Orvane

// A tinted icon by asset name (assets/icons/<name>.svg). A plain Item around the image:
// IconImage's own `name` property is final and cannot carry the asset name.
Item {
    id: root

    property string name
    property int size: 24
    property color color: AppTheme.onSurface

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    IconImage {
        anchors.fill: parent
        source: root.name ? "qrc:/qt/qml/Orvane/assets/icons/" + root.name + ".svg" : ""
        sourceSize: Qt.size(root.size, root.size)
        color: root.color
    }
}
