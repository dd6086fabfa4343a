import QtQuick
import Orvane

// An image from the network image cache with rounded corners (a circle at half the side): the
// colour behind it is painted over its corners. Nothing shows until the image has loaded;
// callers put their own placeholder under it.
Item {
    id: frame
    property string source
    property real radius: 0
    // The colour the image sits on (opaque).
    property color surfaceColor: AppTheme.surface
    readonly property alias loaded: cover.loaded

    // Square itself: the corners come from the mask above.
    CoverImage {
        id: cover
        anchors.fill: parent
        source: frame.source
        visible: loaded
    }
    RoundMask {
        anchors.fill: parent
        radius: frame.radius
        color: frame.surfaceColor
        visible: cover.loaded && frame.radius > 0
    }
}
