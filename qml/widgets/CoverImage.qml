import QtQuick
import Orvane

// A cover or portrait from the network image cache: a flat grey box while it loads, the
// placeholder icon when there is no image or it fails to load. With a placeholder text (a
// name's initial) the text stands in for the icon, from the start until the image is shown.
Rectangle {
    id: cover

    property string source
    property string placeholderIcon: "widget_music_note"
    property int iconSize: Math.max(16, Math.round(Math.min(width, height) * 0.4))
    property string placeholderText
    property color placeholderTextColor: AppTheme.textSecondary
    property int placeholderTextSize: Math.max(12, Math.round(Math.min(width, height) * 0.4))
    // The box behind a missing image, and behind one that is loading.
    property color placeholderColor: Qt.rgba(1, 1, 1, 0.06)
    property color loadingColor: Qt.rgba(1, 1, 1, 0.08)
    // Some cards show nothing at all while loading or on failure.
    property bool showLoadingBox: true
    property bool showFailure: true
    property int fillMode: Image.PreserveAspectCrop
    // The colour behind the cover, painted over the image's corners to round them.
    property color surfaceColor: AppTheme.background

    readonly property bool loaded: image.status === Image.Ready

    color: {
        if (loaded)
            return "transparent"
        if (image.status === Image.Loading)
            return showLoadingBox ? loadingColor : "transparent"
        return showFailure || source === "" ? placeholderColor : "transparent"
    }
    clip: true

    Image {
        id: image
        anchors.fill: parent
        source: cover.source
        fillMode: cover.fillMode
        asynchronous: true
        cache: true
        sourceSize.width: Math.max(1, Math.round(cover.width * 2))
        visible: status === Image.Ready
    }

    CornerMask {
        anchors.fill: parent
        radius: cover.radius
        color: cover.surfaceColor
        visible: cover.loaded && cover.radius > 0
    }

    WidgetIcon {
        objectName: "coverPlaceholderIcon"
        anchors.centerIn: parent
        name: cover.placeholderIcon
        size: cover.iconSize
        color: Qt.rgba(1, 1, 1, 0.45)
        visible: cover.placeholderText === ""
                 && (cover.source === "" || (image.status === Image.Error && cover.showFailure))
    }

    Text {
        objectName: "coverPlaceholderText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        visible: cover.placeholderText !== "" && !cover.loaded
        text: cover.placeholderText
        color: cover.placeholderTextColor
        font.pixelSize: cover.placeholderTextSize
        font.weight: Font.Bold
    }
}
