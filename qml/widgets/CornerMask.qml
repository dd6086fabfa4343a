import QtQuick
import QtQuick.Shapes
import Orvane

// Paints the area outside a rounded rectangle (or circle) in the surface colour, so a square
// image under it shows rounded corners with every scene-graph backend.
Shape {
    id: mask

    property real radius: 0
    property color color: AppTheme.background

    readonly property real r: Math.min(radius, width / 2, height / 2)

    visible: r > 0

    ShapePath {
        fillColor: mask.color
        fillRule: ShapePath.OddEvenFill
        strokeWidth: -1

        // The outer rectangle, slightly larger to cover anti-aliasing at the edge.
        startX: -1; startY: -1
        PathLine { x: mask.width + 1; y: -1 }
        PathLine { x: mask.width + 1; y: mask.height + 1 }
        PathLine { x: -1; y: mask.height + 1 }
        PathLine { x: -1; y: -1 }

        // The rounded hole.
        PathMove { x: mask.r; y: 0 }
        PathLine { x: mask.width - mask.r; y: 0 }
        PathArc { x: mask.width; y: mask.r; radiusX: mask.r; radiusY: mask.r }
        PathLine { x: mask.width; y: mask.height - mask.r }
        PathArc { x: mask.width - mask.r; y: mask.height; radiusX: mask.r; radiusY: mask.r }
        PathLine { x: mask.r; y: mask.height }
        PathArc { x: 0; y: mask.height - mask.r; radiusX: mask.r; radiusY: mask.r }
        PathLine { x: 0; y: mask.r }
        PathArc { x: mask.r; y: 0; radiusX: mask.r; radiusY: mask.r }
    }
}
