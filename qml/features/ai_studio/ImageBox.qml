import QtQuick
import QtQuick.Controls
import Orvane

// A tappable box showing a chosen image, or an icon and a line of text to choose one. The
// image's corners are painted over in the colour behind the box (StudioImage), so a round box
// shows a round image: clipping an item only cuts it to its square bounds. A button for the
// keyboard and screen readers, named by its prompt.
AbstractButton {
    id: box
    property url source
    property string iconName: "image"
    property string prompt
    property bool round: false
    // The colour the box sits on (opaque).
    property color surfaceColor: AppTheme.background
    property real radius: round ? width / 2 : 10

    focusPolicy: Qt.TabFocus
    clip: true
    Accessible.name: prompt !== "" ? prompt : "Choose image"
    Accessible.description: source.toString() !== "" ? "Image chosen" : ""
    background: Rectangle {
        radius: box.radius
        color: Qt.rgba(1, 1, 1, 0.06)
    }
    HoverHandler {
        cursorShape: box.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    StudioImage {
        id: image
        anchors.fill: parent
        radius: box.radius
        source: box.source.toString()
        surfaceColor: box.surfaceColor
    }
    Column {
        anchors.centerIn: parent
        visible: !image.loaded
        spacing: 6
        StudioIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: box.iconName
            size: 28
            color: AppTheme.textSecondary
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            anchors.horizontalCenter: parent.horizontalCenter
            visible: box.prompt !== ""
            text: box.prompt
            color: AppTheme.textSecondary
            font.pixelSize: 12
        }
    }
    // The outline, above the image's painted corners.
    Rectangle {
        anchors.fill: parent
        radius: box.radius
        color: "transparent"
        border.width: 1
        border.color: box.hovered && box.enabled ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.12)
    }
}
