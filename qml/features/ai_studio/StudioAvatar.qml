import QtQuick
import Orvane

// A round image with an icon in its place while there is none (or it fails).
Rectangle {
    id: avatar
    property url source
    property string iconName: "person"
    property int size: 56
    width: size
    height: size
    radius: size / 2
    color: Qt.rgba(1, 1, 1, 0.08)
    clip: true

    Image {
        id: image
        anchors.fill: parent
        source: avatar.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: status === Image.Ready
        layer.enabled: false
    }
    StudioIcon {
        anchors.centerIn: parent
        visible: image.status !== Image.Ready
        name: avatar.iconName
        size: avatar.size / 2
        color: AppTheme.textSecondary
    }
}
