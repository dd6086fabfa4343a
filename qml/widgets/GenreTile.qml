import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Orvane

// A genre: its icon in the genre's accent, the name, and the description (the caller's when
// not blank, else the genre's own) on a gradient with a glow at the top-right corner.
ItemDelegate {
    id: tile
    objectName: "GenreTile"

    // Tab reaches it; its name says what it opens.
    focusPolicy: Qt.TabFocus
    // A list item for screen readers by its type; none of the style's own drawing.
    background: null
    contentItem: null
    Accessible.name: tile.genre ? tile.genre.name : ""

    property var genre
    property string description: ""

    readonly property var identity: GenreIdentities.identityFor(genre ? genre.name : "")
    readonly property string descriptionText: description.trim() !== ""
                                              ? description.trim()
                                              : genre ? genre.description.trim() : ""

    implicitWidth: 220
    implicitHeight: 132

    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 16
        clip: true
        color: "#161616"
        border.width: 1
        border.color: tile.hovered ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(1, 1, 1, 0.07)

        // The gradient runs from the top-left to the bottom-right corner.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillGradient: LinearGradient {
                    x1: 0; y1: 0
                    x2: panel.width; y2: panel.height
                    GradientStop { position: 0.0; color: tile.identity.gradientStart }
                    GradientStop { position: 0.5; color: tile.identity.gradientMiddle }
                    GradientStop { position: 1.0; color: tile.identity.gradientEnd }
                }
                startX: panel.radius; startY: 0
                PathLine { x: panel.width - panel.radius; y: 0 }
                PathArc { x: panel.width; y: panel.radius; radiusX: panel.radius; radiusY: panel.radius }
                PathLine { x: panel.width; y: panel.height - panel.radius }
                PathArc { x: panel.width - panel.radius; y: panel.height; radiusX: panel.radius; radiusY: panel.radius }
                PathLine { x: panel.radius; y: panel.height }
                PathArc { x: 0; y: panel.height - panel.radius; radiusX: panel.radius; radiusY: panel.radius }
                PathLine { x: 0; y: panel.radius }
                PathArc { x: panel.radius; y: 0; radiusX: panel.radius; radiusY: panel.radius }
            }
        }
        Rectangle {
            width: 96
            height: 96
            radius: 48
            x: parent.width - width / 2
            y: -height / 2
            color: tile.identity.glow
            opacity: 0.45
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 6

            WidgetIcon {
                name: tile.identity.icon
                size: 28
                color: tile.identity.accent
            }
            Item { Layout.fillHeight: true }
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: tile.genre ? tile.genre.name : ""
                color: "white"
                font.pixelSize: 17
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                visible: tile.descriptionText !== ""
                text: tile.descriptionText
                color: AppTheme.textSecondary
                font.pixelSize: 12
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
