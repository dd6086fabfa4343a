import QtQuick
import Orvane

// A round image with an icon in its place while there is none (or it fails). The image is cut
// round by painting the colour behind the avatar over its corners (clipping an item only cuts
// it to its square bounds).
Rectangle {
    id: avatar
    property url source
    property string iconName: "person"
    property int size: 56
    // The colour the avatar sits on (opaque), painted over the image's corners.
    property color surfaceColor: AppTheme.surface
    width: size
    height: size
    radius: size / 2
    color: Qt.rgba(1, 1, 1, 0.08)

    StudioImage {
        id: image
        objectName: "avatarImage"
        anchors.fill: parent
        radius: avatar.radius
        source: avatar.source.toString()
        surfaceColor: avatar.surfaceColor
    }
    StudioIcon {
        anchors.centerIn: parent
        visible: !image.loaded
        name: avatar.iconName
        size: avatar.size / 2
        color: AppTheme.textSecondary
    }
}
